#pragma once

#include <QIcon>

namespace xingya::app {

// The main window's 32x32 icon, decoded from bytes built into the program.
QIcon window_icon();

}  // namespace xingya::app
