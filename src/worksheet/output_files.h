#pragma once

#include <QString>
#include <filesystem>

namespace xingya::worksheet {

// A file name made from typed text (a title, a range value) that stays inside the output
// folder, is visible there and reads as it is: format characters (direction marks such as
// U+202E, U+200B, U+FEFF, U+00AD ...) and the line and paragraph separators are dropped, path
// separators and control characters become "_" (on Windows also : * ? " < > |), and a name
// that is empty or starts with a dot gets "_" in front.
QString safe_file_name(const QString& typed);

// The output folder + "/" + the (made safe) file name, without extension: the path shown in
// the status line, saved to and kept as the print target.
QString output_path(const QString& file_name);

// The "文件保存失败" message the save of file_name (no extension) would end with because the
// saved file's name is longer than the output folder takes; empty when it fits. Runs ask with
// the longest name they may give before they draw, so a long title is refused at once rather
// than after every sheet was drawn.
QString file_name_length_error(const QString& file_name);

// The "错误提示" text of a save that failed for `why`: "文件保存失败：" + why.
QString save_failed_text(const QString& why);

// "已生成文件 " + path + the words saying where the output folder is.
QString saved_status_line(const QString& path);

// A QString path as a filesystem path, without loss on any platform.
std::filesystem::path to_fs_path(const QString& path);

}  // namespace xingya::worksheet
