/*
 * Gives tests stretched waits and two scoped environment overrides. Each override's constructor
 * records the variable's value and whether it was set, then points it at a new temporary folder;
 * the destructor puts the old value back or unsets it. The asset override first copies a source
 * tree into a subfolder, so tests write to their own copy.
 */
#include "support/test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace xingya::test {
namespace {

// Copies files only, through every subdirectory, making each parent folder first; empty folders
// are not recreated.
void copy_tree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString src = it.next();
    const QString dst = to + "/" + QDir(from).relativeFilePath(src);
    QDir().mkpath(QFileInfo(dst).path());
    QFile::copy(src, dst);
  }
}

}  // namespace

int scaled_ms(int ms) {
  bool ok = false;
  const int scale = qEnvironmentVariableIntValue("XINGYA_TEST_TIME_SCALE", &ok);
  // A scale of 3 turns 200 into 600; an unset, unparsable, 0 or 1 value leaves ms as it is.
  return ok && scale > 1 ? ms * scale : ms;
}

TempOutputDir::TempOutputDir()
    : previous_(qgetenv("XINGYA_OUTPUT_DIR")),
      had_previous_(qEnvironmentVariableIsSet("XINGYA_OUTPUT_DIR")) {
  qputenv("XINGYA_OUTPUT_DIR", dir_.path().toUtf8());
}

TempOutputDir::~TempOutputDir() {
  if (had_previous_)
    qputenv("XINGYA_OUTPUT_DIR", previous_);
  else
    qunsetenv("XINGYA_OUTPUT_DIR");
}

TempAssetDir::TempAssetDir()
    : previous_(qgetenv("XINGYA_ASSET_DIR")),
      had_previous_(qEnvironmentVariableIsSet("XINGYA_ASSET_DIR")) {
  const QString source =
      qEnvironmentVariable("XINGYA_ASSET_SOURCE", QStringLiteral(XINGYA_DEFAULT_ASSET_SOURCE));
  copy_tree(source, path());
  qputenv("XINGYA_ASSET_DIR", path().toUtf8());
}

TempAssetDir::~TempAssetDir() {
  if (had_previous_)
    qputenv("XINGYA_ASSET_DIR", previous_);
  else
    qunsetenv("XINGYA_ASSET_DIR");
}

QString TempAssetDir::path() const { return dir_.filePath(QStringLiteral("系统文件")); }
QString TempAssetDir::file(const QString& name) const { return path() + "/" + name; }

}  // namespace xingya::test
