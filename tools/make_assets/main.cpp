// make_assets [folder]: writes every file of the asset folder 系统文件 (pictures, icons, cues,
// template workbooks) into `folder`, by default the assets/ folder of the source tree. The output
// is the same byte for byte on every run with the same fonts and libraries.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "asset_table.h"
#include "make_assets.h"

#ifndef XINGYA_DEFAULT_ASSET_DIR
#define XINGYA_DEFAULT_ASSET_DIR "assets"
#endif

namespace {

using xingya::assets::AssetKind;
using xingya::assets::AssetSpec;

QString write_one(const AssetSpec& spec, const QString& path) {
  switch (spec.kind) {
    case AssetKind::Button:
    case AssetKind::Picture:
      return xingya::assets::write_picture(spec, path);
    case AssetKind::Icon:
      return xingya::assets::write_icon(spec, path);
    case AssetKind::Cue:
    case AssetKind::Music:
      return xingya::assets::write_sound(spec, path);
    case AssetKind::Workbook:
      return xingya::assets::write_template(spec, path);
  }
  return QStringLiteral("unknown kind");
}

int usage() {
  std::fprintf(stderr, "usage: make_assets [output-folder]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Pictures are drawn off screen; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QStringList args = app.arguments();
  if (args.size() > 2) return usage();
  if (args.size() == 2 && args[1].startsWith('-')) return usage();
  const QString out_dir = args.size() == 2 ? args[1] : QString::fromUtf8(XINGYA_DEFAULT_ASSET_DIR);

  QString why;
  if (!xingya::assets::check_cjk_font(why)) {
    std::fprintf(stderr, "make_assets: %s\n", qPrintable(why));
    return 1;
  }

  if (!QDir().mkpath(out_dir)) {
    std::fprintf(stderr, "make_assets: cannot create the folder %s\n", qPrintable(out_dir));
    return 1;
  }

  int failures = 0;
  int written = 0;
  for (const AssetSpec& spec : xingya::assets::asset_table()) {
    const QString path = QDir(out_dir).filePath(QString::fromUtf8(spec.name));
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
      std::fprintf(stderr, "make_assets: cannot create the folder of %s\n", qPrintable(path));
      ++failures;
      continue;
    }
    const QString error = write_one(spec, path);
    if (!error.isEmpty()) {
      std::fprintf(stderr, "make_assets: %s: %s\n", spec.name, qPrintable(error));
      ++failures;
      continue;
    }
    ++written;
  }
  std::printf("make_assets: %d files written to %s (font %s)\n", written,
              qPrintable(QDir(out_dir).absolutePath()), qPrintable(xingya::assets::cjk_family()));
  return failures == 0 ? 0 : 1;
}
