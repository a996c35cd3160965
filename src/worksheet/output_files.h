#pragma once

#include <QString>
#include <filesystem>

namespace xingya::worksheet {

// A file name made from typed text (a title, a range value) that stays inside the output
// folder, is visible there and reads as it is: direction marks (U+202E ...) are dropped, path
// separators and control characters become "_" (on Windows also : * ? " < > |), and a name
// that is empty or starts with a dot gets "_" in front.
QString safe_file_name(const QString& typed);

// The output folder + "/" + the (made safe) file name, without extension: the path shown in
// the status line, saved to and kept as the print target.
QString output_path(const QString& file_name);

// "已生成文件 " + path + the words saying where the output folder is.
QString saved_status_line(const QString& path);

// A QString path as a filesystem path, without loss on any platform.
std::filesystem::path to_fs_path(const QString& path);

}  // namespace xingya::worksheet
