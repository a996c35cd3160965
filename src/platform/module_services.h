#pragma once

#include <QString>
#include <memory>

#include "platform/printers.h"
#include "platform/sound.h"

namespace xingya::platform {

// Sound (SDL2_mixer) and the printers (CUPS, Qt's printing) bring some seventy shared libraries
// that the window does not need in order to show. They live in modules of their own,
// libxingya_sound.so and libxingya_printing.so in `folder`, each loaded on its first use, from
// whichever thread uses it first. A module that cannot be loaded behaves as a machine without
// the device: the mixer does not open, the spooler has no printers and printing fails with a
// message.
std::unique_ptr<Sound> module_sound(const QString& folder);
std::unique_ptr<Printers> module_printers(const QString& folder);

}  // namespace xingya::platform
