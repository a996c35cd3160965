#include "worksheet/output_files.h"

#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <climits>
#include <string>

#include "platform/paths.h"
#include "spreadsheet/workbook.h"
#include "spreadsheet/xlsx_writer.h"

namespace xingya::worksheet {

namespace {

bool unsafe(QChar c) {
  if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) return true;
#ifdef Q_OS_WIN
  return QStringLiteral(":*?\"<>|").contains(c);
#else
  return false;
#endif
}

// Characters that do not show as themselves: format characters (category Cf) such as the
// direction marks (U+202E shows "abc\u202Efdp.xlsx" as "abcxslx.pdf"), the zero-width space,
// the byte-order mark or the soft hyphen, and the line and paragraph separators, which some file
// managers break the name at. They are dropped rather than replaced. The zero-width joiner and
// non-joiner stay: they shape the letters or emoji beside them.
bool invisible(char32_t c) {
  if (c == 0x200C || c == 0x200D) return false;
  return QChar::category(c) == QChar::Other_Format || c == 0x2028 || c == 0x2029;
}

}  // namespace

QString safe_file_name(const QString& typed) {
  // Whole code points, so format characters beyond the first plane (the tag characters) go too.
  std::u32string points = typed.toStdU32String();
  std::erase_if(points, invisible);
  QString name = QString::fromStdU32String(points);
  for (QChar& c : name)
    if (unsafe(c)) c = '_';
  // "" would name the folder itself, "." and ".." too or its parent, and any other leading dot
  // hides the file from file managers.
  if (name.isEmpty() || name.startsWith('.')) name.prepend('_');
  return name;
}

QString output_path(const QString& file_name) {
  return platform::output_dir() + '/' + safe_file_name(file_name);
}

QString file_name_length_error(const QString& file_name) {
  const QString path = output_path(file_name);
  const std::filesystem::path file = sheet::workbook_file(to_fs_path(path));
  // A folder not made yet takes what the system's names take.
  long limit = ::pathconf(to_fs_path(platform::output_dir()).c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = NAME_MAX;
  if (file.filename().native().size() <= static_cast<std::size_t>(limit)) return {};
  // The words of the save's own refusal.
  return save_failed_text(QString::fromStdString(sheet::save_failure(file, ENAMETOOLONG)));
}

QString save_failed_text(const QString& why) { return QStringLiteral("文件保存失败：") + why; }

QString saved_status_line(const QString& path) {
#ifdef Q_OS_WIN
  QString where = QStringLiteral(" (保存在C盘数学题文件夹内)");
#else
  QString where = QStringLiteral(" (保存在主目录数学题文件夹内)");
#endif
  // With XINGYA_OUTPUT_DIR the files go elsewhere; the line names that folder instead.
  if (const QString folder = platform::output_dir(); folder != platform::default_output_dir()) {
    where =
        QStringLiteral(" (保存在") + QDir::toNativeSeparators(folder) + QStringLiteral("文件夹内)");
  }
  return QStringLiteral("已生成文件 ") + path + where;
}

std::filesystem::path to_fs_path(const QString& path) {
  const QByteArray utf8 = path.toUtf8();
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()), utf8.size()));
}

}  // namespace xingya::worksheet
