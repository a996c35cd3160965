/*
 * Builds and runs the main window: a toolbar of picture buttons, the option controls, a status
 * pane, an output pane, and reserved areas where the grade tab strip and pages go. Every control
 * is placed at a fixed position inside a fixed-size window, and most buttons only call
 * App::run_action with their action's name, so the work they start lives elsewhere. The option
 * controls feed App's state in two ways: some handlers write to app_.state() at once (question
 * count, text mode, per-type count) and the rest are read on demand through control_options. The
 * four text-mode ticks behave as a group in which at most one is on, and two reminder dialogs can
 * be switched off for good through settings switches. The output pane t2 holds preview pictures
 * and text appended at the end; the line-based helpers work on its text blocks.
 */
#include "app/main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <algorithm>

#include "app/app.h"
#include "app/image_button.h"
#include "app/settings_file.h"
#include "app/version.h"
#include "app/window_icon.h"
#include "platform/paths.h"
#include "worksheet/preview.h"

namespace xingya::app {
namespace {

// Fixed window size; every place below is measured against it.
constexpr int kWidth = 1280;
constexpr int kHeight = 605;

const QString kPlainMode = QStringLiteral("算式");
const QString kStandardFont = QStringLiteral("字号：标准");

// Widths "in characters" are measured in the digit 0, as the original toolkit did.
int char_width(const QFont& font) { return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')); }

// Sizes the widget to its content before moving it, and returns it so creation and placing can be
// one expression.
template <class W>
W* place(W* widget, int x, int y) {
  widget->adjustSize();
  widget->move(x, y);
  return widget;
}

struct ToolbarPicture {
  const char* action;
  int x, y;
  const char* picture;
};

// Toolbar buttons by action name, position and picture file in the asset folder; the last two sit
// lower, beside the output pane.
constexpr ToolbarPicture kToolbar[] = {
    {"game", 0, 0, "game.png"},
    {"ziyouchuti", 35, 0, "ziyouchuti_anniu.png"},
    {"number_fanwei_bidaxiao", 70, 0, "bidaxiao_button.png"},
    {"online_dati", 105, 0, "zaixiandati.png"},
    {"buchonglianxi", 140, 0, "buchonglianxi.png"},
    {"resource", 210, 0, "resource.png"},
    {"taobao", 305, 0, "taobao.png"},
    {"weibo", 340, 0, "weibo.png"},
    {"dayingji_set", 375, 0, "dayingji_set.png"},
    {"column_width_row_height_set", 410, 0, "column_width_row_height_set.png"},
    {"open_shuxueti_file", 445, 0, "open_shuxueti_file_button.png"},
    {"yingyu_guanggao", 480, 0, "yingyu_guanggao_button.png"},
    {"shushijisuan", 663, 30, "shushizhuanyong.png"},
    {"daili", 585, 130, "daili_button.png"},
};

// Returns 0 for an action not in the table.
int toolbar_x(std::string_view action) {
  for (const ToolbarPicture& p : kToolbar)
    if (action == p.action) return p.x;
  return 0;
}

// Qt's choice boxes have a wider arrow and padding than the toolkit the places were made for:
// slimmer ones keep the longest value whole in the room before the control on the right.
void fit_choice_box(QComboBox* box, int chars, int room) {
  box->setStyleSheet(QStringLiteral(
      "QComboBox { padding: 1px 2px 1px 3px; } QComboBox::drop-down { width: 14px; }"));
  // Example: nine characters at 7 pixels each plus 22 for arrow and padding gives 85, under the 90
  // pixels between the font-size box (x 495) and the 代理 button (x 585); a wider font is cut back
  // to the room.
  box->setFixedWidth(std::min(chars * char_width(box->font()) + 22, room));
}

// Two lines: the version with the feature list, then the update time.
QString status_start_text() {
  return QStringLiteral("版本：") + kBanbeng +
         QStringLiteral("     混合出题·竖式计算·一键打印·多张打印·答案功能·自动生成Excel\n") +
         QStringLiteral("更新时间：") + kFabuTime;
}

}  // namespace

MainWindow::MainWindow(App& app, const MainWindowSetup& setup) : app_(app) {
  setWindowTitle(QStringLiteral("星芽口算出题器"));
  setWindowIcon(window_icon());
  setFixedSize(kWidth, kHeight);

  // The tab strip and pages are built elsewhere; their places are reserved here, beneath
  // the controls that overlap the strip's empty right end.
  tab_strip_area_ = new QWidget(this);
  tab_strip_area_->setObjectName(QStringLiteral("tab_strip_area"));
  tab_strip_area_->setGeometry(10, 140, 640, 30);
  tab_page_area_ = new QWidget(this);
  tab_page_area_->setObjectName(QStringLiteral("tab_page_area"));
  tab_page_area_->setGeometry(10, 180, 640, 430);

  build_toolbar();
  build_labels_and_panes(setup);
  build_options(setup);
  build_action_buttons();

  // Lowering the two areas puts them beneath every sibling, so the controls overlapping the tab
  // strip stay clickable.
  tab_page_area_->lower();
  tab_strip_area_->lower();
  // The 竖式计算 picture reaches down to the count label's row; keep the count readable.
  count_label_->raise();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_toolbar() {
  for (const auto& entry : kToolbar) {
    const QPixmap picture(platform::asset(QString::fromUtf8(entry.picture)));
    auto* button = new ImageButton(picture, this);
    button->setObjectName(QStringLiteral("b_") + QString::fromUtf8(entry.action));
    button->move(entry.x, entry.y);
    const std::string action = entry.action;
    // The action name is copied into the lambda because entry points at constant data only for the
    // loop's length in spirit; run_action looks it up by that name.
    connect(button, &QPushButton::clicked, this, [this, action] { app_.run_action(action); });
    // Only this button has a second action, run on a right click.
    if (action == "number_fanwei_bidaxiao") {
      connect(button, &ImageButton::right_clicked, this,
              [this] { app_.run_action("append_bidaxiao_input_fanwei"); });
    }
  }

  auto* office = new QPushButton(QStringLiteral("电脑必须安装wps或office <点击下载>"), this);
  office->setObjectName(QStringLiteral("b_show_download"));
  office->setCursor(Qt::PointingHandCursor);
  office->setStyleSheet(QStringLiteral(
      "QPushButton { color: white; background: red; border: none; padding: 3px 6px; }"));
  place(office, 550, 0);
  connect(office, &QPushButton::clicked, this, [this] { app_.run_action("show_download"); });
}

void MainWindow::build_labels_and_panes(const MainWindowSetup& setup) {
  place(new QLabel(QStringLiteral("当前打印机："), this), 0, 30);
  printer_value_ = new QLabel(setup.printer_text, this);
  printer_value_->setObjectName(QStringLiteral("var_dangqian_default_printer"));
  place(printer_value_, 73, 30);
  place(new QLabel(QStringLiteral("|"), this), 368, 55);

  auto* title_label = new QLabel(QStringLiteral("标题: "), this);
  title_label->setFont(QFont(QStringLiteral("Arial"), 12));
  title_label->setStyleSheet(QStringLiteral("color: black; background: orange;"));
  place(title_label, 915, 5);

  // The label is the state's count prefix followed by 0 until a count is set.
  count_label_ = new QLabel(app_.state().ti_shu + QStringLiteral("0"), this);
  count_label_->setObjectName(QStringLiteral("var_l5"));
  count_label_->setFont(QFont(QStringLiteral("微软雅黑"), 10));
  count_label_->setStyleSheet(QStringLiteral("color: gray;"));
  // A filled background hides the toolbar picture that lies under this label.
  count_label_->setAutoFillBackground(true);
  place(count_label_, 660, 59);

  const QFont pane_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QFontMetrics metrics(pane_font);
  constexpr int kFrame = 8;

  t1_ = new QTextEdit(this);
  t1_->setObjectName(QStringLiteral("t1"));
  t1_->setFont(pane_font);
  t1_->setReadOnly(true);
  t1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Ninety digit widths by three lines, plus the frame; with no scroll bar, a longer message is
  // simply cut off.
  t1_->setGeometry(12, 85, 90 * char_width(pane_font) + kFrame, 3 * metrics.lineSpacing() + kFrame);
  t1_->setPlainText(status_start_text());

  t2_ = new QTextEdit(this);
  t2_->setObjectName(QStringLiteral("t2"));
  t2_->setFont(pane_font);
  t2_->setReadOnly(true);
  t2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // 85 characters by 39 lines, kept inside the window.
  const int width = std::min(85 * char_width(pane_font) + kFrame + 16, kWidth - 663);
  // Height likewise stops 4 pixels above the window's bottom edge.
  const int height = std::min(39 * metrics.lineSpacing() + kFrame, kHeight - 84 - 4);
  t2_->setGeometry(663, 84, width, height);
  // The window's edge cuts the pane short of 85 characters; give up the document margin where
  // needed so that a whole preview picture still fits beside the scroll bar, or the sheet's
  // last column would be cut off behind a horizontal scroll bar.
  t2_->ensurePolished();
  const int room = width - 2 * t2_->frameWidth() -
                   t2_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t2_);
  constexpr int kTextMargin = 4;
  // Half of the spare room, kept between 0 and 4; e.g. if room were 600 and the preview 594 wide,
  // the margin would be 3, and with no spare room it is 0.
  t2_->document()->setDocumentMargin(
      std::clamp((room - worksheet::kPreviewWidth) / 2, 0, kTextMargin));
}

// Every tick box shares this setup; the initial state is set before placing.
QCheckBox* MainWindow::add_check(const char* name, const QString& text, int x, int y,
                                 bool checked) {
  auto* box = new QCheckBox(text, this);
  box->setObjectName(QString::fromUtf8(name));
  box->setCursor(Qt::PointingHandCursor);
  box->setChecked(checked);
  place(box, x, y);
  return box;
}

void MainWindow::build_options(const MainWindowSetup& setup) {
  {
    // Restored from the settings file; nothing may react to the restore itself.
    jingyin_ = add_check("var_jingyin", QStringLiteral("静音"), 447, 55, false);
    print_preview_ = add_check("var_print_preview", QStringLiteral("打印预览"), 491, 154, false);
    const QSignalBlocker block_mute(jingyin_);
    const QSignalBlocker block_preview(print_preview_);
    jingyin_->setChecked(setup.mute);
    print_preview_->setChecked(setup.print_preview);
  }
  connect(jingyin_, &QCheckBox::clicked, this, &MainWindow::on_jingyin);
  connect(print_preview_, &QCheckBox::clicked, this, &MainWindow::on_print_preview);

  zihao_ = new QComboBox(this);
  zihao_->setObjectName(QStringLiteral("zihao_xialakuang"));
  // Editable for typing, but NoInsert and no completer mean typed text never becomes a new item.
  zihao_->setEditable(true);
  zihao_->setInsertPolicy(QComboBox::NoInsert);
  zihao_->setCompleter(nullptr);
  zihao_->addItems({kStandardFont, QStringLiteral("字号：中号"), QStringLiteral("字号：大号")});
  zihao_->setCursor(Qt::PointingHandCursor);
  place(zihao_, 495, 131);
  fit_choice_box(zihao_, 9, toolbar_x("daili") - zihao_->x());
  connect(zihao_, &QComboBox::activated, this, &MainWindow::on_font_size_chosen);

  pages_ = new QButtonGroup(this);
  // Each radio's id is its sheet count, so checkedId in control_options gives the count directly;
  // the 1-sheet choice starts checked.
  const std::pair<int, int> sheets[] = {{1, 7},    {2, 55},   {3, 103},  {5, 151},
                                        {10, 199}, {20, 252}, {100, 305}};
  for (const auto& [count, x] : sheets) {
    auto* radio = new QRadioButton(QString::number(count) + QStringLiteral("张"), this);
    radio->setObjectName(QStringLiteral("pages_%1").arg(count));
    radio->setCursor(Qt::PointingHandCursor);
    radio->setChecked(count == 1);
    pages_->addButton(radio, count);
    place(radio, x, 55);
  }
  connect(pages_, &QButtonGroup::idClicked, this, [this] { app_.play_cue("select.wav"); });

  const auto voice_select = [this] { app_.play_cue("select.wav"); };
  chuti_50_ = add_check("var_chuti_50", QStringLiteral("50 题"), 388, 33, false);
  // The question count is written to state at once: 50 when ticked, 100 otherwise.
  connect(chuti_50_, &QCheckBox::clicked, this, [this](bool checked) {
    app_.state().tishu = checked ? 50 : 100;
    app_.play_cue("select.wav");
  });
  chu0_ = add_check("var_chu0", QStringLiteral("除 '0'"), 388, 55, true);
  connect(chu0_, &QCheckBox::clicked, this, voice_select);
  daan_ = add_check("var_daan", QStringLiteral("答案"), 335, 33, false);
  connect(daan_, &QCheckBox::clicked, this, voice_select);
  excel_ = add_check("var_excel_xianshi", QStringLiteral("显示Excel"), 498, 55, false);
  connect(excel_, &QCheckBox::clicked, this, voice_select);
  biankuang_ = add_check("var_xianshi_biankuang", QStringLiteral("显示边框"), 580, 55, true);
  connect(biankuang_, &QCheckBox::clicked, this, voice_select);

  tiankong_ = add_check("var_tiankong_moshi", QStringLiteral("填空"), 447, 33, false);
  suanshi_tiankong_ =
      add_check("var_suanshi_tiankong", QStringLiteral("算式+填空"), 498, 33, false);
  tian_yunsuanfu_ = add_check("var_tian_yunsuanfu", QStringLiteral("填运算符"), 580, 33, false);
  tian_yunsuanfu_->setStyleSheet(QStringLiteral("color: black;"));
  // These three and 竖式转换 are exclusive but may all be off, which a radio group could not do, so
  // on_text_mode and on_shushi untick the others by hand.
  for (QCheckBox* box : {tiankong_, suanshi_tiankong_, tian_yunsuanfu_}) {
    connect(box, &QCheckBox::clicked, this,
            [this, box](bool checked) { on_text_mode(box, checked); });
  }
  shushi_ = add_check("var_shushi", QStringLiteral("竖式转换"), 915, 55, false);
  shushi_->setStyleSheet(QStringLiteral("color: black; background: orange;"));
  connect(shushi_, &QCheckBox::clicked, this, &MainWindow::on_shushi);
  daluan_ = add_check("var_daluantimu", QStringLiteral("打乱"), 996, 55, false);
  daluan_->setStyleSheet(QStringLiteral("color: black; background: orange;"));
  connect(daluan_, &QCheckBox::clicked, this, [this] { app_.play_cue("select_2.wav"); });

  nandu_ = new QComboBox(this);
  nandu_->setObjectName(QStringLiteral("tian_yunsuanfunandu_xialakuang"));
  nandu_->addItems({QStringLiteral("运算符难度：低"), QStringLiteral("运算符难度：高")});
  nandu_->setCursor(Qt::PointingHandCursor);
  place(nandu_, 803, 59);
  // Example: the room up to 竖式转换 is 915 - 803 = 112 pixels, enough for twelve 7-pixel characters
  // plus 22.
  fit_choice_box(nandu_, 12, shushi_->x() - nandu_->x());

  per_type_ = new QButtonGroup(this);
  // Radio ids are counts again; the one equal to the state's current per-type count starts
  // checked.
  const std::pair<int, int> counts[] = {{5, 820},  {10, 866},  {20, 918},
                                        {30, 970}, {50, 1021}, {100, 1072}};
  for (const auto& [count, x] : counts) {
    auto* radio = new QRadioButton(QString::number(count) + QStringLiteral("题"), this);
    radio->setObjectName(QStringLiteral("super_tishu_%1").arg(count));
    radio->setCursor(Qt::PointingHandCursor);
    radio->setChecked(count == app_.state().chaojichuti_number);
    per_type_->addButton(radio, count);
    place(radio, x, 30);
  }
  connect(per_type_, &QButtonGroup::idClicked, this, &MainWindow::on_per_type_count);

  biaoti_ = new QLineEdit(QStringLiteral("超级出题"), this);
  biaoti_->setObjectName(QStringLiteral("var_biaoti_chaojichuti"));
  biaoti_->setFont(QFont(QStringLiteral("Arial"), 13));
  biaoti_->setStyleSheet(QStringLiteral("background: white;"));
  // Twenty-six digit widths plus 8 pixels of frame.
  biaoti_->setFixedWidth(26 * char_width(biaoti_->font()) + 8);
  // As tall as its text, so it stays clear of the per-type count row below it.
  biaoti_->setFixedHeight(QFontMetrics(biaoti_->font()).height() + 4);
  place(biaoti_, 964, 6);
}

void MainWindow::add_action_button(const char* action, const QString& text, const QString& style,
                                   int x, int y, int lines) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QStringLiteral("b_") + QString::fromUtf8(action));
  button->setCursor(Qt::PointingHandCursor);
  // The style is inserted into one QPushButton rule together with shared padding.
  button->setStyleSheet(QStringLiteral("QPushButton { %1 padding: 2px 6px; }").arg(style));
  button->adjustSize();
  const int line_height = QFontMetrics(button->font()).lineSpacing();
  // Height grows with the line count: two lines at a 17-pixel spacing give 44 pixels.
  button->setFixedHeight(lines * line_height + 10);
  button->move(x, y);
  // Object name and action follow the toolbar's "b_" + action rule, so the same names reach
  // run_action.
  const std::string name = action;
  connect(button, &QPushButton::clicked, this, [this, name] { app_.run_action(name); });
}

void MainWindow::build_action_buttons() {
  add_action_button("daying", QStringLiteral("开 始 打 印"),
                    QStringLiteral("color: white; background: green; border: 1px solid gray;"),
                    1207, 35, 2);
  add_action_button("super_chuti_start", QStringLiteral("超 级 出 题"),
                    QStringLiteral("color: black; background: orange; border: 1px solid gray;"),
                    1132, 35, 2);
  add_action_button("chaojichuti_chexiao", QStringLiteral("撤 销"),
                    QStringLiteral("color: black; background: orange; border: 1px solid black;"),
                    1092, 54, 1);
  add_action_button("chaojichuti_qingkong", QStringLiteral("清 空"),
                    QStringLiteral("color: red; background: orange; border: 1px solid black;"),
                    1052, 54, 1);
}

void MainWindow::set_status(const QString& text) { t1_->setPlainText(text); }

void MainWindow::append_status_line(const QString& line) { t1_->append(line); }

QString MainWindow::status_text() const { return t1_->toPlainText(); }

void MainWindow::clear_output() { t2_->clear(); }

void MainWindow::insert_output_image(const QImage& image) {
  QTextCursor cursor(t2_->document());
  // Insertion is always at the document's end, regardless of the visible cursor or selection.
  cursor.movePosition(QTextCursor::End);
  cursor.insertImage(image);
}

void MainWindow::insert_output_text(const QString& text) {
  QTextCursor cursor(t2_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
}

void MainWindow::append_output_line(const QString& line) {
  insert_output_text(line + QLatin1Char('\n'));
}

// An empty document still counts one block, and each append_output_line leaves an empty block
// after it, so two appended lines give 3.
int MainWindow::output_line_count() const { return t2_->document()->blockCount(); }

void MainWindow::delete_output_from_line(int line) {
  const QTextBlock block = t2_->document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  QTextCursor cursor(t2_->document());
  cursor.setPosition(block.position());
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

QString MainWindow::output_text() const { return t2_->toPlainText(); }

// Counts text fragments whose format is an image format, block by block.
int MainWindow::output_image_count() const {
  int count = 0;
  for (QTextBlock block = t2_->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().isImageFormat()) ++count;
    }
  }
  return count;
}

void MainWindow::set_count_label(const QString& text) {
  count_label_->setText(text);
  count_label_->adjustSize();
}

QString MainWindow::count_label_text() const { return count_label_->text(); }

void MainWindow::set_printer_name(const QString& name) {
  printer_value_->setText(name);
  printer_value_->adjustSize();
}

QString MainWindow::printer_name() const { return printer_value_->text(); }

bool MainWindow::mute() const { return jingyin_->isChecked(); }

bool MainWindow::print_preview() const { return print_preview_->isChecked(); }

Options MainWindow::control_options() const {
  Options o;
  o.pages = pages_->checkedId();
  o.chu0 = chu0_->isChecked();
  o.fifty = chuti_50_->isChecked();
  o.answers = daan_->isChecked();
  o.show_excel = excel_->isChecked();
  o.borders = biankuang_->isChecked();
  o.tiankong = tiankong_->isChecked();
  o.suanshi_tiankong = suanshi_tiankong_->isChecked();
  o.tian_yunsuanfu = tian_yunsuanfu_->isChecked();
  o.shushi = shushi_->isChecked();
  o.daluan = daluan_->isChecked();
  o.font_size = zihao_->currentText().toStdString();
  // Index 1 is the second item, 运算符难度：高; anything else is Low.
  o.difficulty = nandu_->currentIndex() == 1 ? OperatorDifficulty::High : OperatorDifficulty::Low;
  o.mixed_title = biaoti_->text().toStdString();
  o.mute = mute();
  o.print_preview = print_preview();
  return o;
}

// Unticking through setChecked does not emit clicked, so the other boxes' handlers do not run.
void MainWindow::untick_text_modes(QCheckBox* except) {
  for (QCheckBox* box : {tiankong_, suanshi_tiankong_, tian_yunsuanfu_, shushi_}) {
    if (box != except) box->setChecked(false);
  }
}

void MainWindow::on_text_mode(QCheckBox* box, bool checked) {
  app_.play_cue_unmuted("select.wav");
  // Unticking the current mode leaves no mode ticked and returns the state to plain 算式.
  if (!checked) {
    untick_text_modes();
    app_.state().shuxing = kPlainMode;
    return;
  }
  untick_text_modes(box);
  // The ticked box's own text (填空, 算式+填空 or 填运算符) becomes the mode.
  app_.state().shuxing = box->text();
}

void MainWindow::on_shushi(bool checked) {
  app_.play_cue_unmuted("select_2.wav");
  if (!checked) {
    untick_text_modes();
    app_.state().shuxing = kPlainMode;
    return;
  }
  untick_text_modes(shushi_);
  // Unlike the other modes, ticking 竖式转换 still leaves the text mode at 算式.
  app_.state().shuxing = kPlainMode;
  // The reminder is shown only while its switch is on; answering no turns the switch off, so it
  // never asks again.
  if (!app_.switch_on(kChaojichutiTixingKey)) return;
  const QString indent(18, QLatin1Char(' '));
  const QString text = QStringLiteral("友情提醒：转换题数<=30：打印1张\n") + indent +
                       QStringLiteral("转换题数>30：打印>1张\n\n") + indent +
                       QStringLiteral("是否下次继续提醒？");
  if (!app_.services().messages->ask_yes_no(QStringLiteral("友情提醒"), text)) {
    app_.set_switch(kChaojichutiTixingKey, 0);
  }
}

void MainWindow::on_font_size_chosen() {
  // Typed text that matches one of the values is activated too, with the edit still marked as
  // typed; only a choice from the list may ask.
  if (zihao_->lineEdit()->isModified()) return;
  if (zihao_->currentText() == kStandardFont) return;
  if (!app_.switch_on(kZihaoTixingKey)) return;
  const QString text =
      QStringLiteral("友情提醒：建议选用标准字号，否则部分题型会超出打印范围！\n\n") +
      QString(93, QLatin1Char(' ')) + QStringLiteral("是否下次继续提醒？");
  if (!app_.services().messages->ask_yes_no(QStringLiteral("友情提醒"), text)) {
    app_.set_switch(kZihaoTixingKey, 0);
  }
}

void MainWindow::on_per_type_count(int count) {
  AppState& state = app_.state();
  // While super-question types are loaded the count may not change: the radio for the stored count
  // is ticked again (if one of the six matches) and a warning is shown.
  if (!state.super_chuti_list.empty()) {
    if (auto* kept = per_type_->button(state.chaojichuti_number)) kept->setChecked(true);
    app_.services().messages->warning(QStringLiteral("警告提示"),
                                      QStringLiteral("超级出题加载题型期间，禁止更改出题数量！"));
    return;
  }
  app_.play_cue("select.wav");
  state.chaojichuti_number = count;
}

void MainWindow::on_jingyin(bool checked) {
  // The cue plays only when sound is being turned back on, before the switch is saved.
  if (!checked) app_.play_cue("select.wav");
  app_.set_switch(kJingyinKey, checked ? 1 : 0);
}

void MainWindow::on_print_preview(bool checked) {
  app_.play_cue_unmuted("select.wav");
  app_.set_switch(kPrintPreviewKey, checked ? 1 : 0);
  // Turning preview on is confirmed with a note about slower question making; turning it off says
  // nothing.
  if (checked) {
    app_.services().messages->info(QStringLiteral("信息提示"),
                                   QStringLiteral("注意：勾选\"打印预览\"功能会降低出题速度！"));
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Other windows are closed before the close is accepted and closed() is emitted.
  app_.close_windows();
  event->accept();
  emit closed();
}

}  // namespace xingya::app
