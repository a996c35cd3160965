#pragma once

#include <QString>
#include <QWidget>

#include "problems/common/options.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace xingya::app {

class App;

// What start-up restores into the window before it is shown.
struct MainWindowSetup {
  bool mute = false;           // 静音, from the settings file
  bool print_preview = false;  // 打印预览, from the settings file
  QString printer_text;        // the default printer's name, or the "no default printer" text
};

// "星芽口算出题器": toolbar, option set, status and output panes, and the places of the grade tab
// strip and pages. Every control sits at a fixed position; controls are named after their
// variables (var_jingyin, t1, t2, ...) and toolbar buttons "b_" + their action's name.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  MainWindow(App& app, const MainWindowSetup& setup);
  ~MainWindow() override;

  // Status pane t1: one message at a time.
  void set_status(const QString& text);
  void append_status_line(const QString& line);  // a new line under the current message
  QString status_text() const;

  // Output pane t2: pictures and text, added at the end.
  void clear_output();
  void insert_output_image(const QImage& image);
  void insert_output_text(const QString& text);
  void append_output_line(const QString& line);  // the text and a line break
  int output_line_count() const;
  // Deletes from the start of `line` (1-based) to the end; the line break before it stays.
  void delete_output_from_line(int line);
  QString output_text() const;
  int output_image_count() const;

  // Count label var_l5 ("题数：0" at start).
  void set_count_label(const QString& text);
  QString count_label_text() const;

  // Printer value label beside "当前打印机：".
  void set_printer_name(const QString& name);
  QString printer_name() const;

  bool mute() const;
  bool print_preview() const;
  // The option controls (sheets, ticks, font size, difficulty, title, 静音, 打印预览).
  Options control_options() const;

  // The grade tab strip goes in tab_strip_area() (640x30 at 10,140; keep its buttons left of
  // x=480, where 打印预览 and the font-size choice sit on top of it) and the pages in
  // tab_page_area() (640x430 at 10,180).
  QWidget* tab_strip_area() const { return tab_strip_area_; }
  QWidget* tab_page_area() const { return tab_page_area_; }

  QTextEdit* status_pane() const { return t1_; }
  QTextEdit* output_pane() const { return t2_; }

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_toolbar();
  void build_labels_and_panes(const MainWindowSetup& setup);
  void build_options(const MainWindowSetup& setup);
  void build_action_buttons();

  QCheckBox* add_check(const char* name, const QString& text, int x, int y, bool checked);
  void add_action_button(const char* action, const QString& text, const QString& style, int x,
                         int y, int lines);

  void on_text_mode(QCheckBox* box, bool checked);
  void on_shushi(bool checked);
  void on_font_size_chosen();
  void on_per_type_count(int count);
  void on_jingyin(bool checked);
  void on_print_preview(bool checked);
  void untick_text_modes(QCheckBox* except = nullptr);

  App& app_;
  QWidget* tab_strip_area_ = nullptr;
  QWidget* tab_page_area_ = nullptr;
  QTextEdit* t1_ = nullptr;
  QTextEdit* t2_ = nullptr;
  QLabel* printer_value_ = nullptr;
  QLabel* count_label_ = nullptr;
  QButtonGroup* pages_ = nullptr;
  QButtonGroup* per_type_ = nullptr;
  QCheckBox* chuti_50_ = nullptr;
  QCheckBox* chu0_ = nullptr;
  QCheckBox* daan_ = nullptr;
  QCheckBox* excel_ = nullptr;
  QCheckBox* biankuang_ = nullptr;
  QCheckBox* tiankong_ = nullptr;
  QCheckBox* suanshi_tiankong_ = nullptr;
  QCheckBox* tian_yunsuanfu_ = nullptr;
  QCheckBox* shushi_ = nullptr;
  QCheckBox* daluan_ = nullptr;
  QCheckBox* jingyin_ = nullptr;
  QCheckBox* print_preview_ = nullptr;
  QComboBox* zihao_ = nullptr;
  QComboBox* nandu_ = nullptr;
  QLineEdit* biaoti_ = nullptr;
};

}  // namespace xingya::app
