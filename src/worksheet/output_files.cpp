#include "worksheet/output_files.h"

#include <QDir>
#include <string>

#include "platform/paths.h"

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

// Marks that make a name read in another order than its characters stand (U+202E shows
// "abc\u202Efdp.xlsx" as "abcxslx.pdf"); they are dropped rather than replaced.
bool direction_control(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
         (u >= 0x2066 && u <= 0x2069);
}

}  // namespace

QString safe_file_name(const QString& typed) {
  QString name = typed;
  name.removeIf(direction_control);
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
