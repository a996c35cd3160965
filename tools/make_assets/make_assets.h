#pragma once

#include <QString>
#include <string>

#include "asset_table.h"

namespace xingya::assets {

// Each writer returns an empty text on success, else a message naming what failed.
QString write_picture(const AssetSpec& spec, const QString& path);
QString write_icon(const AssetSpec& spec, const QString& path);
QString write_sound(const AssetSpec& spec, const QString& path);
QString write_template(const AssetSpec& spec, const QString& path);

// The CJK family the pictures use; empty until check_cjk_font() found it.
QString cjk_family();
// Picks the Noto CJK family; false (with the reason in `why`) when none is installed, so that no
// picture with empty boxes for characters is ever written.
bool check_cjk_font(QString& why);

}  // namespace xingya::assets
