#pragma once

#include <QWidget>

namespace xingya::app {

// "错误提示", 530x230: error.png from the top-left corner, shown when the sound mixer failed.
class ErrorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ErrorWindow(QWidget* parent = nullptr);

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Shows the window and returns once the user has closed it.
void run_until_closed(ErrorWindow& window);

}  // namespace xingya::app
