#pragma once

#include <QFont>
#include <functional>

namespace xingya::windows {

// 黑体 at the given size, or its metric stand-ins where it is not installed.
QFont heiti(int points);

// The application font at the largest point size, from its own down to `smallest`, at which
// `fits` holds; at `smallest` when none does.
QFont largest_fitting_font(int smallest, const std::function<bool(const QFont&)>& fits);

}  // namespace xingya::windows
