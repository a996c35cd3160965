#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace xingya::platform {

QTranslator* install_qt_translations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // qt_zh_CN gathers the Qt modules' catalogues (qtbase among them).
  if (!translator->load(QStringLiteral("qt_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace xingya::platform
