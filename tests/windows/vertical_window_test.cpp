/*
 * Tests the vertical-arithmetic window opened from the main window. The tests check its defaults,
 * that its buttons match vertical_buttons() and the registry, the workbook a button saves, options
 * kept per window, and the layout of its radios and buttons under several application fonts. The
 * fixture wires the actions and finds each new window by comparing the top-level VerticalWindow
 * list before and after the click. Saved workbooks are read back from the output folder by title.
 * VerticalWindowFontTest sets the application font before any window is built and restores it
 * afterwards.
 */
#include "windows/vertical_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <numeric>
#include <set>

#include "../app/app_harness.h"
#include "app/wiring.h"
#include "problems/common/registry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/vertical_sheet.h"
#include "worksheet/wrapped_cells.h"

namespace xingya::windows {
namespace {

using app::test::AppFixture;
using app::test::Harness;

class VerticalWindowTest : public AppFixture {
 protected:
  VerticalWindowTest() {
    mark_started();
    h = std::make_unique<Harness>();
    // The actions are wired here, before any test clicks a main-window button.
    app::install_actions(*h->app);
  }
  ~VerticalWindowTest() override {
    h->app->close_windows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static std::vector<VerticalWindow*> open_windows() {
    std::vector<VerticalWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* v = qobject_cast<VerticalWindow*>(w)) found.push_back(v);
    }
    return found;
  }

  VerticalWindow* open() {
    const auto before = open_windows();
    h->click("b_shushijisuan");
    for (VerticalWindow* w : open_windows()) {
      // Several windows may be open at once, so the new one is the window that was missing from
      // the list taken before the click.
      if (std::find(before.begin(), before.end(), w) == before.end()) return w;
    }
    // ADD_FAILURE is used instead of an assertion because the helper returns a value; callers
    // check the result with ASSERT_NE.
    ADD_FAILURE() << "no new window";
    return nullptr;
  }

  static void click(VerticalWindow* window, const QString& name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    // Inside this void helper, a failed assertion returns only from the helper, and the calling
    // test carries on.
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
  }

  sheet::Workbook saved(const QString& name) {
    return sheet::Workbook::open(output_file(name).toStdString());
  }

  std::unique_ptr<Harness> h;
};

TEST_F(VerticalWindowTest, OpensWithItsDefaultsAndEveryButtonRunsARegisteredType) {
  VerticalWindow* window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("竖式计算"));
  EXPECT_EQ(window->size(), QSize(490, 555));
  EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("var_shuangshuzaishang"))->isChecked());
  EXPECT_TRUE(window->findChild<QRadioButton*>(QStringLiteral("shushimoshi_1"))->isChecked());
  const auto buttons = window->findChildren<QPushButton*>();
  // Every QPushButton child is counted, so the window holds no push buttons besides the listed
  // ones.
  EXPECT_EQ(buttons.size(), kVerticalButtons);
  for (const VerticalButton& spec : vertical_buttons()) {
    auto* button =
        window->findChild<QPushButton*>(QStringLiteral("b_") + QString::fromUtf8(spec.id));
    ASSERT_NE(button, nullptr) << spec.id;
    EXPECT_EQ(button->text(), QString::fromUtf8(spec.label));
    // Each button id must name a registered problem type.
    EXPECT_NE(problems::registry().find(spec.id), nullptr) << spec.id;
  }
}

// The saved sheet: layout, the block's font, wrapping, heights and borders, and the answers.
TEST_F(VerticalWindowTest, AClickWritesTheVerticalSheetAndItsAnswers) {
  // Ticking answers on the main window is what makes the save include the 口算1_答案 sheet.
  h->click("var_daan");
  VerticalWindow* window = open();
  ASSERT_NE(window, nullptr);
  click(window, QStringLiteral("b_in100_2_jia_zhengshishu_shushi"));
  // The file name joins the title, the count of 35 and the display mode of the default radio
  // shushimoshi_1.
  const sheet::Workbook book = saved(QStringLiteral("100以内两位数加整十数35题_算式+竖式"));
  EXPECT_EQ(book.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1"}));
  const sheet::Sheet& question = book.sheet("口算1");
  const sheet::Sheet& answer = book.sheet("口算1_答案");
  EXPECT_EQ(question.value({0, 2}), "100以内两位数加整十数");
  EXPECT_TRUE(question.merges().empty());
  EXPECT_EQ(question.cell({0, 2})->style.horizontal, sheet::HAlign::Center);
  for (int col = 0; col < 4; ++col) {
    EXPECT_EQ(question.cell({1, col})->style.horizontal, sheet::HAlign::Right);
  }
  EXPECT_EQ(question.value({1, 3}), "得分");
  EXPECT_EQ(question.value({1, 4}), "");
  EXPECT_EQ(answer.value({1, 2}), "答案");
  EXPECT_EQ(answer.value({1, 0}), "");
  EXPECT_NEAR(question.column_width(4), 16.0, 0.1);
  EXPECT_DOUBLE_EQ(question.row_height(0), 24.8);
  EXPECT_EQ(question.cell({0, 0}), nullptr);  // no border above the block
  for (const sheet::Sheet* s : {&question, &answer}) {
    // Rows 2 to 8 across columns 0 to 4 give 7 × 5 = 35 cells, one for each question, and row 9
    // holds no cell.
    for (int row = 2; row <= 8; ++row) {
      // Both sheets are compared with the question sheet's row 2, so they share one height.
      EXPECT_EQ(s->row_height(row), question.row_height(2)) << "one scale for both sheets";
      for (int col = 0; col < 5; ++col) {
        const sheet::Cell* cell = s->cell({row, col});
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->value.find('\n'), std::string::npos);
        EXPECT_TRUE(cell->style.wrap);
        EXPECT_EQ(cell->style.font_name, worksheet::kMonospaceFont);
        EXPECT_TRUE(cell->style.fixed_pitch);
        EXPECT_EQ(cell->style.borders.left, sheet::BorderStyle::Hair);
        EXPECT_EQ(cell->style.borders.bottom, sheet::BorderStyle::Hair);
      }
    }
    EXPECT_EQ(s->cell({9, 0}), nullptr);
  }
  // Answer i stands in the cell of question i.
  const std::string q = question.value({4, 3});
  const std::string a = answer.value({4, 3});
  // Only the text before " =" is compared, because the answer fills in what follows it.
  EXPECT_EQ(a.substr(0, a.find(" =")), q.substr(0, q.find(" =")));
}

// Each window reads its own options; 填空 of the main window wins over the radios.
TEST_F(VerticalWindowTest, SeveralWindowsEachWithItsOwnOptions) {
  VerticalWindow* first = open();
  VerticalWindow* second = open();
  ASSERT_TRUE(first && second);
  // Only the first window switches to radio 3, so it saves 仅算式 while the second keeps the default
  // and saves 算式+竖式.
  click(first, QStringLiteral("shushimoshi_3"));
  click(first, QStringLiteral("b_in100_2_jia_2_jia_2_bujinwei_shushi"));
  click(second, QStringLiteral("b_in100_2_jia_2_jia_2_bujinwei_shushi"));
  const QString title = QStringLiteral("100以内2位数+2位数+2位数(不进位)30题_");
  const sheet::Workbook only = saved(title + QStringLiteral("仅算式"));
  // With 仅算式 the cell holds exactly seven line breaks.
  EXPECT_EQ(std::count(only.sheet("口算1").value({2, 0}).begin(),
                       only.sheet("口算1").value({2, 0}).end(), '\n'),
            7);
  EXPECT_NO_THROW(saved(title + QStringLiteral("算式+竖式")));
  // The second window saved last, so its file becomes the print target.
  EXPECT_EQ(h->app->print_target(), output_file(title + QStringLiteral("算式+竖式")));

  // 填空 on the main window now makes the first window save 竖式填空, even though its radio 3 is still
  // checked.
  h->click("var_tiankong_moshi");
  click(first, QStringLiteral("b_in100_2_jia_2_jia_2_bujinwei_shushi"));
  const sheet::Workbook fill = saved(title + QStringLiteral("竖式填空"));
  const std::string cell = fill.sheet("口算1").value({7, 4});
  // A fill-in cell shows exactly two underscores as its blanks.
  EXPECT_EQ(std::count(cell.begin(), cell.end(), '_'), 2) << cell;
  EXPECT_NEAR(fill.sheet("口算1").column_width(0), 16.8, 0.1);  // whole pixels on save
}

// The window's grid: a cell is as wide as its column's widest button with its margins, as high
// as its row's highest, and each button stands centred in its cell. Margins (each side) by
// column and row: the left column's row 0 10 across and 5 up and down, its other even rows 5 up
// and down; the right column's even rows 20 across.
// The desktop's font, as the application font while a window opens; empty: Qt's own.
struct DesktopFont {
  const char* family;
  int points;
};

// Googletest uses this to print the parameter in test names and failures; an empty family prints
// as "default".
void PrintTo(const DesktopFont& f, std::ostream* os) {
  *os << (*f.family ? f.family : "default") << " " << f.points;
}

class VerticalWindowFontTest : public VerticalWindowTest,
                               public ::testing::WithParamInterface<DesktopFont> {
 protected:
  VerticalWindowFontTest() {
    // The base fixture and desktop_font_ are already set up when this body runs, so the saved font
    // is the one from before this change.
    if (*GetParam().family) QApplication::setFont(QFont(GetParam().family, GetParam().points));
  }
  // Restoring the font keeps later tests from inheriting this font.
  ~VerticalWindowFontTest() override { QApplication::setFont(desktop_font_); }

 private:
  QFont desktop_font_ = QApplication::font();
};

// Carlito's digits are narrow beside the Chinese drawn in its fallback: thirty of them hold no
// label at any size, so the buttons take the widest label's width.
INSTANTIATE_TEST_SUITE_P(Fonts, VerticalWindowFontTest,
                         ::testing::Values(DesktopFont{"", 0}, DesktopFont{"Carlito", 9},
                                           DesktopFont{"Carlito", 11}, DesktopFont{"Carlito", 12},
                                           DesktopFont{"DejaVu Sans", 10}));

// The display radios stand in a row at y 30, at their places where the labels fit; a wider font
// pushes each along so no circle covers the label before it.
TEST_P(VerticalWindowFontTest, TheRadiosKeepTheirLabelsWhole) {
  VerticalWindow* window = open();
  ASSERT_NE(window, nullptr);
  // The exact x places are checked only with Qt's own font, because another font moves the radios
  // along.
  const std::array<int, 3> places = {4, 89, 153};
  std::array<QRect, 3> rects;
  for (int i = 0; i < 3; ++i) {
    auto* radio = window->findChild<QRadioButton*>(QStringLiteral("shushimoshi_%1").arg(i + 1));
    ASSERT_NE(radio, nullptr);
    rects[i] = QRect(radio->pos(), radio->sizeHint());
    SCOPED_TRACE(radio->text().toStdString());
    EXPECT_EQ(rects[i].y(), 30);
    EXPECT_TRUE(window->rect().contains(rects[i])) << rects[i].right();
    if (!*GetParam().family) {
      EXPECT_EQ(rects[i].x(), places[i]);
    }
    if (i > 0) {
      // Each radio must start at or after the right edge of the one before it, measured as x plus
      // its size-hint width.
      EXPECT_LE(rects[i - 1].x() + rects[i - 1].width(), rects[i].x());
    }
  }
}

TEST_P(VerticalWindowFontTest, TheButtonsStandWholeInTwoStraightColumnsWhereTheGridPutsThem) {
  constexpr int kFrameY = 60;
  VerticalWindow* window = open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->size(), QSize(490, 555));
  // Margins are per side and get doubled below; for example, a 200×30 button in the left column's
  // row 0 takes a 220×40 cell.
  const auto margins = [](int column, int row) {
    if (column == 1) return QSize(row % 2 == 0 ? 20 : 0, 0);
    return QSize(row == 0 ? 10 : 0, row % 2 == 0 ? 5 : 0);
  };
  std::vector<QPushButton*> buttons;
  for (const VerticalButton& spec : vertical_buttons()) {
    buttons.push_back(
        window->findChild<QPushButton*>(QStringLiteral("b_") + QString::fromUtf8(spec.id)));
    ASSERT_NE(buttons.back(), nullptr) << spec.id;
  }
  std::array<int, 2> column_width{};
  std::array<int, kVerticalRows> row_height{};
  for (int i = 0; i < kVerticalButtons; ++i) {
    // Buttons fill the grid column by column, so the first kVerticalRows buttons form the left
    // column.
    const int column = i / kVerticalRows;
    const int row = i % kVerticalRows;
    const QSize cell = buttons[i]->size() + 2 * margins(column, row);
    column_width[column] = std::max(column_width[column], cell.width());
    row_height[row] = std::max(row_height[row], cell.height());
  }

  std::set<int> left_x;
  std::set<int> right_x;
  for (int i = 0; i < kVerticalButtons; ++i) {
    QPushButton* button = buttons[i];
    SCOPED_TRACE(button->text().toStdString());
    const int column = i / kVerticalRows;
    const int row = i % kVerticalRows;
    // A cell's x is 0 or the left column's width, and its y is kFrameY plus the heights of the
    // rows above it.
    const QPoint cell(column == 0 ? 0 : column_width[0],
                      kFrameY + std::accumulate(row_height.begin(), row_height.begin() + row, 0));
    // Integer halving rounds down; for example, a 255-wide button in a 300-wide column sits 22
    // pixels in.
    const QPoint centred = cell + QPoint((column_width[column] - button->width()) / 2,
                                         (row_height[row] - button->height()) / 2);
    const QRect rect(button->mapTo(window, QPoint(0, 0)), button->size());
    EXPECT_EQ(rect.topLeft(), centred);
    EXPECT_TRUE(window->rect().contains(rect)) << rect.right() << "," << rect.bottom();
    // childAt at the centre returning the button shows that nothing covers it.
    EXPECT_EQ(window->childAt(rect.center()), button);
    (column == 0 ? left_x : right_x).insert(rect.x());

    const QFontMetrics metrics(button->font());
    // The button must be at least thirty widths of the digit zero wide.
    EXPECT_GE(button->width(), 30 * metrics.horizontalAdvance(QLatin1Char('0')));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect label =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The whole label must fit inside the style's contents rectangle.
    EXPECT_LE(metrics.horizontalAdvance(button->text()), label.width());
  }
  // Each column keeps a single x, so its buttons stand in a straight line.
  EXPECT_EQ(left_x.size(), 1u);
  EXPECT_EQ(right_x.size(), 1u);
}

}  // namespace
}  // namespace xingya::windows
