#pragma once

#include <memory>

#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/printers.h"
#include "platform/sound.h"

namespace xingya::platform {

// The platform services the application uses; the real ones in the program, doubles in tests.
struct Services {
  std::unique_ptr<Sound> sound;
  std::unique_ptr<Messages> messages;
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<Printers> printers;
};

Services real_services();
// Doubles: silent sound that records cues, scripted message boxes, recording desktop, and a
// printer double that renders jobs into images (see fakes.h).
Services fake_services();

}  // namespace xingya::platform
