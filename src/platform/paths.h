#pragma once

#include <QString>

namespace xingya::platform {

// The output folder: C:/数学题 on Windows, ~/数学题 elsewhere; XINGYA_OUTPUT_DIR overrides it
// (every test sets it). No trailing slash.
QString output_dir();
// The output folder when XINGYA_OUTPUT_DIR is not set.
QString default_output_dir();

// The asset folder 系统文件 beside the executable; XINGYA_ASSET_DIR overrides it.
QString asset_dir();

// Full path of a file of the asset folder, e.g. asset("open.wav").
QString asset(const QString& name);

}  // namespace xingya::platform
