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

bool only_dots(const QString& name) {
  for (QChar c : name)
    if (c != '.') return false;
  return true;
}

}  // namespace

QString safe_file_name(const QString& typed) {
  QString name = typed;
  for (QChar& c : name)
    if (unsafe(c)) c = '_';
  // "", "." and ".." would name the folder itself or its parent.
  if (only_dots(name)) name.prepend('_');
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
