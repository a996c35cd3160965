#include "app/error_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "platform/paths.h"

namespace xingya::app {

ErrorWindow::ErrorWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("错误提示"));
  setWindowIcon(QIcon(platform::asset(QStringLiteral("error.ico"))));
  setFixedSize(530, 230);
  auto* canvas = new QLabel(this);
  canvas->setGeometry(0, 0, 530, 230);
  canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QPixmap picture(platform::asset(QStringLiteral("error.png")));
  if (picture.isNull()) {
    // Without its picture the window would be blank; say what happened instead.
    canvas->setAlignment(Qt::AlignCenter);
    canvas->setText(QStringLiteral("无法打开声音设备，本次运行将没有声音。"));
  } else {
    canvas->setPixmap(picture);
  }
}

void ErrorWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

void run_until_closed(ErrorWindow& window) {
  // Closing the only window must not end the program: start-up goes on afterwards.
  const bool quit_on_last = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(false);
  QEventLoop loop;
  QObject::connect(&window, &ErrorWindow::closed, &loop, &QEventLoop::quit);
  window.show();
  loop.exec();
  window.hide();
  QApplication::setQuitOnLastWindowClosed(quit_on_last);
}

}  // namespace xingya::app
