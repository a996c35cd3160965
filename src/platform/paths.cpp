/*
 * Finds the output and asset folders, letting environment variables override the built-in
 * locations.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace xingya::platform {
namespace {

// An override from the environment, without a trailing slash; empty when unset.
QString env_dir(const char* name) {
  QString dir = qEnvironmentVariable(name);
  while (dir.size() > 1 && dir.endsWith('/')) dir.chop(1);
  return dir;
}

}  // namespace

QString output_dir() {
  if (const QString dir = env_dir("XINGYA_OUTPUT_DIR"); !dir.isEmpty()) return dir;
  return default_output_dir();
}

QString default_output_dir() {
#ifdef Q_OS_WIN
  return QStringLiteral("C:/数学题");
#else
  return QDir::homePath() + QStringLiteral("/数学题");
#endif
}

QString asset_dir() {
  if (const QString dir = env_dir("XINGYA_ASSET_DIR"); !dir.isEmpty()) return dir;
  return QCoreApplication::applicationDirPath() + QStringLiteral("/系统文件");
}

QString asset(const QString& name) { return asset_dir() + '/' + name; }

}  // namespace xingya::platform
