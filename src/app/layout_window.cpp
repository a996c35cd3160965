/*
 * Builds the window that edits the eleven layout measures (column widths and row heights) of the
 * saved workbooks and checks each typed value before it is stored. The window takes its places
 * from two constant tables: one of group headings and one of measure slots, each slot pairing a
 * settings key and prefix with the x positions of its value label, entry and button.
 * build_measures makes one value label, entry and button per slot and keeps them as a Measure
 * found again by key. A button sends its key to store, which checks the text with
 * measure_acceptable and then hands it to App. reset_all writes the defaults through App and
 * refreshes every label from them.
 */
#include "app/layout_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "app/app.h"
#include "app/printer_window.h"
#include "app/settings_file.h"
#include "spreadsheet/style.h"

namespace xingya::app {
namespace {

// Fixed window size and the y of each row: group headings, current values, entries and buttons.
constexpr int kWidth = 843;
constexpr int kHeight = 195;
constexpr int kGroupY = 35;
constexpr int kValueY = 61;
constexpr int kEntryY = 89;
constexpr int kButtonY = 115;
// Value labels and entries are at least this many widths of the digit 0 across.
constexpr int kFieldChars = 7;
// Value labels sit 67 pixels apart at the closest.
constexpr int kMaxValueWidth = 66;

// A heading over a run of slots, placed at x on the heading row.
struct Group {
  const char* text;
  int x;
};

constexpr Group kGroups[] = {
    {"< 普 通 题 型 >", 10},          {"< 竖式专用二元>", 160},     {"< 竖式专用三元>", 310},
    {"<  竖   式   转   换  >", 461}, {"< 特 殊 题 型_2列 >", 675},
};

// One measure: its settings key, the prefix shown before its value, and the x of its value label,
// entry and button.
struct Slot {
  const char* key;
  const char* prefix;
  int value_x, entry_x, button_x;
};

// Each slot lies under the heading whose x it follows; the closest value labels (for example 311
// and 378) are 67 pixels apart, which is why kMaxValueWidth is 66.
constexpr Slot kSlots[] = {
    {"putongtixing_column_width", "列宽:", 11, 12, 12},
    {"putongtixing_row_height", "行高:", 80, 81, 82},
    {"shushizhuanyong_column_width_2yuan", "列宽:", 161, 162, 162},
    {"shushizhuanyong_row_height_title_2yuan", "头高:", 229, 230, 230},
    {"shushizhuanyong_column_width_3yuan", "列宽:", 311, 312, 312},
    {"shushizhuanyong_row_height_title_3yuan", "头高:", 378, 379, 379},
    {"shushizhuanhuan_column_width", "列宽:", 461, 463, 463},
    {"shushizhuanhuan_row_height_title", "头高:", 528, 529, 529},
    {"shushizhuanhuan_row_height_timu", "题高:", 596, 597, 597},
    {"teshutixing_2lie_column_width", "列宽:", 694, 697, 697},
    {"teshutixing_2lie_row_height", "行高:", 761, 762, 762},
};

const QString kWhiteOnPurple = QStringLiteral("color: white; background: purple;");
const QString kBlackOnOrange = QStringLiteral("color: black; background: orange;");

// Any key containing "column_width" is a width; every other key is treated as a row height, e.g.
// "shushizhuanhuan_row_height_timu".
bool is_column_width(std::string_view key) {
  return key.find("column_width") != std::string_view::npos;
}

// Width of the digit 0 in the widget's own font, the unit used for the "character" widths below.
int char_width(const QWidget* widget) {
  return QFontMetrics(widget->font()).horizontalAdvance(QLatin1Char('0'));
}

// adjustSize comes first so that width() is the fitted width; e.g. a 301-pixel banner in the
// 843-wide window lands at x = 271.
void centre_at(QWidget* widget, int parent_width, int y) {
  widget->adjustSize();
  widget->move((parent_width - widget->width()) / 2, y);
}

}  // namespace

// The pattern takes "5", "5." and ".5" but not "." or "-1"; among matching texts, "0" and "0.0"
// still fail because the value must be above 0, and any value above the key's limit fails too.
bool measure_acceptable(std::string_view key, const QString& text) {
  // No signs, exponents, blanks or locale digits: the text goes into the workbook as it is.
  static const QRegularExpression kDecimal(QStringLiteral("^(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
  if (!kDecimal.match(text).hasMatch()) return false;
  const double value = text.toDouble();
  // The largest width and height a spreadsheet accepts (characters, points).
  const double limit = is_column_width(key) ? sheet::kMaxColumnWidth : sheet::kMaxRowHeight;
  return value > 0 && value <= limit;
}

// The key picks the message the same way measure_acceptable picks the limit, so the two always
// speak of the same kind of measure.
QString measure_refusal_text(std::string_view key) {
  if (is_column_width(key)) {
    return QStringLiteral("列宽必须是大于0且不超过255的数字，请重新输入！");
  }
  return QStringLiteral("行高必须是大于0且不超过409的数字，请重新输入！");
}

LayoutWindow::LayoutWindow(App& app) : app_(app) {
  setWindowTitle(QStringLiteral("修改列宽和行高"));
  setFixedSize(kWidth, kHeight);

  auto* banner = new QLabel(QStringLiteral(" 若打印正常则不建议修改，修改单位0.1 "), this);
  banner->setStyleSheet(QStringLiteral("color: white; background: red;"));
  centre_at(banner, kWidth, 5);

  for (const Group& group : kGroups) {
    auto* label = new QLabel(QString::fromUtf8(group.text), this);
    label->setStyleSheet(kWhiteOnPurple);
    label->adjustSize();
    label->move(group.x, kGroupY);
  }
  build_measures();

  auto* reset = new QPushButton(QStringLiteral(" 全 部 重 置 "), this);
  reset->setObjectName(QStringLiteral("all_reset"));
  reset->setCursor(Qt::PointingHandCursor);
  reset->setStyleSheet(
      QStringLiteral("QPushButton { color: white; background: red; border: none; padding: 2px; }"));
  reset->adjustSize();
  // Sits 10 pixels above the window's bottom edge, centred like the banner.
  centre_at(reset, kWidth, kHeight - 10 - reset->height());
  connect(reset, &QPushButton::clicked, this, &LayoutWindow::reset_all);
}

void LayoutWindow::build_measures() {
  // Only key, prefix and widget pointers go into each Measure; the buttons find their Measure
  // again by key through find, so no pointer into the vector is kept.
  measures_.reserve(std::size(kSlots));
  for (const Slot& slot : kSlots) {
    Measure measure{slot.key, QString::fromUtf8(slot.prefix)};
    // A key missing from the layout shows the prefix alone.
    const std::string* current = layout_field(app_.layout(), slot.key);
    const QString name = QString::fromUtf8(slot.key);

    measure.value =
        new QLabel(measure.prefix + QString::fromStdString(current ? *current : ""), this);
    measure.value->setObjectName(name + QStringLiteral("_label"));
    measure.value->setStyleSheet(kBlackOnOrange);
    // At least seven digit widths, wider if the text needs it, but capped at kMaxValueWidth so it
    // never overlaps the next slot's label; a longer text is clipped.
    const int wide =
        std::max(kFieldChars * char_width(measure.value), measure.value->sizeHint().width());
    measure.value->setGeometry(slot.value_x, kValueY, std::min(wide, kMaxValueWidth),
                               measure.value->sizeHint().height());

    measure.entry = new QLineEdit(this);
    measure.entry->setObjectName(name + QStringLiteral("_entry"));
    // The extra 8 pixels leave room for the entry's frame around seven digits.
    measure.entry->setFixedWidth(kFieldChars * char_width(measure.entry) + 8);
    measure.entry->move(slot.entry_x, kEntryY);

    auto* button = new QPushButton(QStringLiteral(" 修  改 "), this);
    button->setObjectName(name + QStringLiteral("_set"));
    button->setStyleSheet(
        QStringLiteral("QPushButton { %1 padding: 1px 2px; }").arg(kBlackOnOrange));
    button->adjustSize();
    button->move(slot.button_x, kButtonY);
    // The key is captured by value, so the slot stays bound to its key however measures_ is laid
    // out.
    connect(button, &QPushButton::clicked, this, [this, key = measure.key] { store(key); });

    measures_.push_back(std::move(measure));
  }
}

// Linear search over the eleven measures; nullptr for an unknown key.
LayoutWindow::Measure* LayoutWindow::find(const std::string& key) {
  for (Measure& measure : measures_) {
    if (measure.key == key) return &measure;
  }
  return nullptr;
}

// An unknown key returns false with no warning; a refused text warns and changes nothing.
bool LayoutWindow::store(const std::string& key) {
  Measure* measure = find(key);
  if (!measure) return false;
  // Surrounding blanks are dropped before checking, so " 12.5 " is stored as "12.5".
  const QString text = measure->entry->text().trimmed();
  if (!measure_acceptable(key, text)) {
    app_.services().messages->warning(QStringLiteral("警告提示"), measure_refusal_text(key));
    return false;
  }
  // The label is updated even when the file could not be written, since the new value is kept in
  // memory; the failure is reported after the cue.
  const bool saved = app_.set_layout_measure(key, text.toStdString());
  measure->value->setText(measure->prefix + text);
  app_.play_cue(QStringLiteral("zairutimu.wav"));
  if (!saved) app_.report_unsaved_settings();
  return true;
}

// Entries keep whatever was typed; only the value labels change.
void LayoutWindow::reset_all() {
  const LayoutMeasures defaults = layout_from(default_settings());
  const bool saved = app_.set_layout(defaults);
  for (Measure& measure : measures_) {
    measure.value->setText(measure.prefix +
                           QString::fromStdString(*layout_field(defaults, measure.key)));
  }
  app_.play_cue(QStringLiteral("shuaxin.wav"));
  if (!saved) app_.report_unsaved_settings();
}

void LayoutWindow::closeEvent(QCloseEvent* event) {
  app_.play_cue(QStringLiteral("close.wav"));
  event->accept();
}

// Each call makes a new window, so several layout windows can be open at once.
LayoutWindow* open_layout_window(App& app) {
  app.play_cue(QStringLiteral("open.wav"));
  auto* window = new LayoutWindow(app);
  app.show_window(window);
  return window;
}

// The lambdas hold app by reference, so app must outlive both actions.
void install_settings_windows(App& app) {
  app.set_action("dayingji_set", [&app] { open_printer_window(app); });
  app.set_action("column_width_row_height_set", [&app] { open_layout_window(app); });
}

}  // namespace xingya::app
