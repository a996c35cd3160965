#pragma once

#include <QStringList>

namespace xingya::platform {

// File names, inside the asset folder, of the pictures the main window loads while it starts:
// the toolbar pictures, the welcome picture and the pictures of the resources page.
QStringList main_window_pictures();

// Those of `names` that are not a file in the asset folder, in the order given.
QStringList missing_assets(const QStringList& names);

}  // namespace xingya::platform
