#include <QApplication>
#include <QDir>

#include "app/app.h"
#include "app/main_window.h"
#include "app/wiring.h"
#include "platform/qt_translations.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  xingya::platform::install_qt_translations();
  // Relative paths (the asset folder 系统文件) resolve from the program's own folder.
  QDir::setCurrent(QCoreApplication::applicationDirPath());

  xingya::app::App app(xingya::platform::real_services());
  if (!app.start()) return 1;
  xingya::app::install_actions(app);
  QObject::connect(&app.window(), &xingya::app::MainWindow::closed, &qapp, &QApplication::quit);
  app.window().show();
  return qapp.exec();
}
