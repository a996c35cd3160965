#include "platform/qt_desktop.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace xingya::platform {
namespace {

bool open_local(const QString& path) {
  if (path.isEmpty()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

}  // namespace

bool QtDesktop::open_folder(const QString& path) {
  if (!QFileInfo(path).isDir()) return false;
  return open_local(path);
}

bool QtDesktop::open_file(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  return open_local(path);
}

bool QtDesktop::open_url(const QString& url) {
  // Only web pages: an address must not turn into a local file or another program's scheme.
  const QUrl web(url, QUrl::StrictMode);
  const QString scheme = web.scheme().toLower();
  if (!web.isValid() || (scheme != "http" && scheme != "https")) {
    qWarning() << "desktop: not a web address:" << url;
    return false;
  }
  return QDesktopServices::openUrl(web);
}

}  // namespace xingya::platform
