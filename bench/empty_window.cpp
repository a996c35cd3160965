// The start-up bench's baseline: an empty window the size of the main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("星芽口算出题器"));
  window.resize(1280, 605);
  window.show();
  return app.exec();
}
