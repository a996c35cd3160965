#pragma once

#include <QString>
#include <QTemporaryDir>

namespace xingya::test {

// A wait of `ms` milliseconds stretched by XINGYA_TEST_TIME_SCALE, which the sanitizer build's
// test environment raises: waits on a printer or LibreOffice must not fail there only because
// our side of the work is slower.
int scaled_ms(int ms);

// Points the output folder (XINGYA_OUTPUT_DIR) at a fresh temporary folder for the lifetime of
// the object and restores the previous value afterwards.
class TempOutputDir {
 public:
  TempOutputDir();
  ~TempOutputDir();
  TempOutputDir(const TempOutputDir&) = delete;
  TempOutputDir& operator=(const TempOutputDir&) = delete;

  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
  bool had_previous_ = false;
};

// A private copy of the asset folder 系统文件 (the settings file is written there), pointed to
// by XINGYA_ASSET_DIR for the lifetime of the object.
class TempAssetDir {
 public:
  TempAssetDir();
  ~TempAssetDir();
  TempAssetDir(const TempAssetDir&) = delete;
  TempAssetDir& operator=(const TempAssetDir&) = delete;

  QString path() const;
  QString file(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
  bool had_previous_ = false;
};

}  // namespace xingya::test
