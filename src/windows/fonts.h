#pragma once

#include <QFont>

namespace xingya::windows {

// 黑体 at the given size, or its metric stand-ins where it is not installed.
QFont heiti(int points);

}  // namespace xingya::windows
