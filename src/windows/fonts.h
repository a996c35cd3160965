#pragma once

#include <QFont>
#include <functional>
#include <optional>

namespace xingya::windows {

// 黑体 at the given size, or its metric stand-ins where it is not installed.
QFont heiti(int points);

// The application font at the largest point size, from its own down to `smallest`, at which
// `fits` holds; none when no size does.
std::optional<QFont> find_fitting_font(int smallest, const std::function<bool(const QFont&)>& fits);

// As find_fitting_font, but at `smallest` when no size fits.
QFont largest_fitting_font(int smallest, const std::function<bool(const QFont&)>& fits);

}  // namespace xingya::windows
