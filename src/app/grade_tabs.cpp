/*
 * Builds the main window's grade tab strip and its five coloured grade pages, all in one font that
 * shrinks until a 27-character type button fits a third of the page. install_grade_tabs removes
 * what an earlier call built and registers the range dialogs. It then builds the strip, whose
 * buttons run show_<page> actions, creates each page and fills it from type_pages(). Last it
 * registers those show actions, which let show_page hide every page but the chosen one.
 * bind_clicks binds each type button either to a range dialog's opener or to the generator and
 * list-builder callbacks of TypeCommands.
 */
#include "app/grade_tabs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QMouseEvent>
#include <algorithm>
#include <string>

#include "app/app.h"
#include "app/main_window.h"
#include "app/range_dialog.h"

namespace xingya::app {
namespace {

constexpr int kPageWidth = 640;
constexpr int kPageHeight = 430;
constexpr int kStripHeight = 30;
constexpr int kTypeButtonChars = 27;
constexpr int kTabButtonChars = 12;
constexpr int kButtonPadding = 6;  // frame and inner margin of a text button
constexpr int kSmallestPoints = 6;
constexpr int kEvenRowMargin = 5;
constexpr int kMiddleColumnMargin = 20;
const QString kStripName = QStringLiteral("grade_tab_strip");

struct TabSpec {
  const char* text;
  const char* foreground;
  const char* background;
  bool text_wide;  // as wide as its text, else 12 characters
  int margin;      // left and right
  const char* page;
};

constexpr TabSpec kTabs[] = {
    {"一年级", "black", "white", false, 0, "fm_class_1"},
    {"二年级", "white", "green", false, 20, "fm_class_2"},
    {"三年级上册", "white", "purple", true, 0, "fm_class_3"},
    {"下册", "white", "purple", true, 3, "fm_class_3_xia"},
    {"四年级", "black", "orange", false, 20, "fm_class_4"},
};

// Index for index with kGradePages; the two third-grade pages share purple, like their tabs.
constexpr const char* kPageColours[] = {"white", "green", "purple", "purple", "orange"};

// Widths "in characters" count the digit 0.
int chars_wide(const QWidget* widget, int chars) {
  // Example: if a '0' is 7 pixels wide, 27 characters give 27*7+6 = 195 pixels.
  return chars * QFontMetrics(widget->font()).horizontalAdvance(QLatin1Char('0')) + kButtonPadding;
}

// (640 - 2*20) / 3 = 200 pixels per column.
int column_width() { return (kPageWidth - 2 * kMiddleColumnMargin) / 3; }

// The application font, a point or two smaller where needed, so that three buttons 27
// characters wide and the five tabs fit their places.
QFont grade_font() {
  QFont font = QApplication::font();
  // A font set in pixels reports a point size of -1, so 9 points is the starting guess then.
  int points = font.pointSize() > 0 ? font.pointSize() : 9;
  // Steps down from the starting size and stops at the first size where a 27-character button fits
  // the 200-pixel column, or at 6 points whether or not it fits.
  for (; points > kSmallestPoints; --points) {
    font.setPointSize(points);
    const int zero = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
    if (kTypeButtonChars * zero + kButtonPadding <= column_width()) break;
  }
  // When no size fits, the loop ends with points at 6 but the font still at 7, so the smallest
  // size is set here.
  font.setPointSize(points);
  return font;
}

// Skips the three-character prefix: "fm_class_3_xia" gives "show_class_3_xia".
std::string show_action(const char* page) { return "show_" + std::string(page + 3); }

void remove_earlier(QWidget* area) {
  // Only direct children are listed, because deleting one also deletes its descendants.
  for (QWidget* child : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    delete child;
  }
}

void show_page(App& app, QWidget* page_area, const char* page) {
  // Pages are found by object name, and a name with no widget is skipped; the matching page is
  // shown and the others hidden.
  for (const char* name : kGradePages) {
    if (QWidget* w =
            page_area->findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly)) {
      w->setVisible(std::string_view(name) == page);
    }
  }
  app.play_cue(QStringLiteral("page.wav"));
}

void build_strip(App& app, QWidget* strip_area) {
  auto* strip = new QWidget(strip_area);
  strip->setObjectName(kStripName);
  strip->setFont(grade_font());
  strip->setGeometry(0, 0, kPageWidth, kStripHeight);
  int x = 0;
  for (const TabSpec& tab : kTabs) {
    auto* button = new QPushButton(QString::fromUtf8(tab.text), strip);
    const std::string action = show_action(tab.page);
    button->setObjectName(QStringLiteral("b_") + QString::fromStdString(action));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; }")
                              .arg(QLatin1String(tab.foreground), QLatin1String(tab.background)));
    const int text_width = QFontMetrics(button->font()).horizontalAdvance(button->text());
    // Tabs marked text_wide (三年级上册, 下册) are as wide as their text; the others take a fixed 12
    // characters.
    const int width =
        tab.text_wide ? text_width + kButtonPadding : chars_wide(button, kTabButtonChars);
    // Capped at the strip's height and centred vertically in it.
    const int height = std::min(button->sizeHint().height(), kStripHeight);
    button->setGeometry(x + tab.margin, (kStripHeight - height) / 2, width, height);
    // The next tab starts after this one's width and both of its margins; e.g. a 90-pixel tab with
    // margin 20 moves x on by 130.
    x += width + 2 * tab.margin;
    QObject::connect(button, &QPushButton::clicked, strip,
                     [&app, action] { app.run_action(action); });
  }
  // Installed after the window was shown, a new child stays hidden until told otherwise.
  strip->show();
}

QFrame* make_page(QWidget* page_area, int index) {
  auto* page = new QFrame(page_area);
  // The object name is how show_page finds the page.
  page->setObjectName(QString::fromUtf8(kGradePages[index]));
  page->setGeometry(0, 0, kPageWidth, kPageHeight);
  // Without this the palette's Window colour would not paint the frame's background.
  page->setAutoFillBackground(true);
  QPalette palette = page->palette();
  palette.setColor(QPalette::Window, QColor(QString::fromUtf8(kPageColours[index])));
  page->setPalette(palette);
  return page;
}

void bind_clicks(App& app, TypeButton* button, const TypeButtonSpec& spec,
                 const TypeCommands& commands) {
  // A spec whose dialog name find_range_dialog does not know falls through to the generator
  // binding below.
  const RangeDialogSpec* dialog = spec.dialog ? find_range_dialog(spec.dialog) : nullptr;
  if (dialog) {
    QObject::connect(button, &QPushButton::clicked, button,
                     [&app, dialog] { app.run_action(dialog->name); });
    if (dialog->twin_opener) {
      QObject::connect(button, &TypeButton::right_pressed, button,
                       [&app, dialog] { app.run_action(dialog->twin_opener); });
    }
    return;
  }
  const std::string command = spec.command;
  // The callbacks are copied into the lambdas; an empty callback makes the click do nothing.
  QObject::connect(button, &QPushButton::clicked, button, [run = commands.run_single, command] {
    if (run) run(command);
  });
  // Without a builder, a right press on this button does nothing.
  if (!spec.builder) return;
  const std::string builder = spec.builder;
  QObject::connect(button, &TypeButton::right_pressed, button, [append = commands.append, builder] {
    if (append) append(builder);
  });
}

// 12 rows by 3 columns, filled column by column; even rows (counting from 1) keep 5 pixels
// above and below, the middle column 20 pixels left and right.
void fill_page(App& app, QFrame* page, TypePage buttons, const TypeCommands& commands) {
  // One line high, 27 characters wide, but never wider than three columns and their margins
  // leave on the page.
  page->setFont(grade_font());
  // An unparented probe measures the page font's button height without adding a widget to the
  // page.
  TypeButton probe(QStringLiteral("0"));
  probe.setFont(page->font());
  const int height = probe.sizeHint().height();
  // Example: a 195-pixel result stays 195, while a wider one is cut to the 200-pixel column.
  const int width = std::min(chars_wide(&probe, kTypeButtonChars), column_width());
  std::vector<TypeButton*> made;
  for (const TypeButtonSpec& spec : buttons) {
    auto* button = new TypeButton(QString::fromUtf8(spec.label), page);
    button->setObjectName(QStringLiteral("b_") + QString::fromUtf8(spec.command));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(width, height);
    bind_clicks(app, button, spec, commands);
    made.push_back(button);
  }
  for (int i = 0; i < static_cast<int>(made.size()); ++i) {
    const int row = i % kGridRows;
    // Example with height 24: row 3, the fourth row, gives 3*24 + 10 + 5 = 87, and row 2 gives 48
    // + 10 = 58.
    const int column = i / kGridRows;
    // Every even row (counting from 1) above adds its two margins; an even row starts after
    // its own top margin.
    const int y =
        row * height + (row / 2) * 2 * kEvenRowMargin + (row % 2 == 1 ? kEvenRowMargin : 0);
    // Column 1 starts one margin in and column 2 two margins in; with width 195, x is 0, 215 and
    // 430.
    const int x = column * width + (column >= 1 ? kMiddleColumnMargin : 0) +
                  (column >= 2 ? kMiddleColumnMargin : 0);
    made[i]->move(x, y);
  }
}

}  // namespace

void TypeButton::mousePressEvent(QMouseEvent* event) {
  // The base handler is skipped, so a right press neither presses the button nor leads to a
  // clicked signal.
  if (event->button() == Qt::RightButton) {
    emit right_pressed();
    event->accept();
    return;
  }
  QPushButton::mousePressEvent(event);
}

void bind_type_button(App& app, TypeButton* button, const TypeButtonSpec& spec,
                      const TypeCommands& commands) {
  bind_clicks(app, button, spec, commands);
}

void install_grade_tabs(App& app, TypeCommands commands) {
  QWidget* strip_area = app.window().tab_strip_area();
  QWidget* page_area = app.window().tab_page_area();
  // Removing earlier children lets a repeated call replace the strip and pages instead of stacking
  // new ones on top.
  remove_earlier(strip_area);
  remove_earlier(page_area);
  // Registers each range dialog's opener action, which the type buttons bound below run by name.
  install_range_dialogs(app, commands);

  build_strip(app, strip_area);
  const auto pages = type_pages();
  for (int i = 0; i < static_cast<int>(kGradePages.size()); ++i) {
    QFrame* page = make_page(page_area, i);
    // A page that type_pages() does not supply stays empty, but it still exists for show_page.
    if (i < static_cast<int>(pages.size())) fill_page(app, page, pages[i], commands);
    page->setVisible(i == 0);
  }
  for (const char* page : kGradePages) {
    // page points into the constant kGradePages array, so the pointer stays valid; page_area is
    // held as a plain pointer and must outlive the action.
    app.set_action(show_action(page), [&app, page_area, page] { show_page(app, page_area, page); });
  }
}

}  // namespace xingya::app
