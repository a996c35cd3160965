/*
 * Checks the on-screen preview size, how a sheet is drawn to a picture, and how a sheet's used
 * block or print area is cut into A4 pages. The drawing tests read pixels back through dark and
 * ink_columns, so each claim is about where ink lands. The layout tests compare page ranges,
 * scales and origins worked out from column widths in pixels and row heights in points.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "support/test_env.h"
#include "worksheet/output_files.h"
#include "worksheet/preview.h"
#include "worksheet/print_layout.h"
#include "worksheet/sheet_renderer.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/test_pages.h"

namespace xingya::worksheet {
namespace {

// A pixel counts as ink only when its grey level is below the midpoint 128, so faint antialiased
// edges are ignored.
bool dark(QRgb pixel) { return qGray(pixel) < 128; }

// Leftmost and rightmost column with a dark pixel between rows top and bottom.
std::optional<std::pair<int, int>> ink_columns(const QImage& image, int top, int bottom) {
  // Stays empty when no dark pixel is found, so a blank band can be told apart from ink at column
  // 0.
  std::optional<std::pair<int, int>> ink;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!dark(image.pixel(x, y))) continue;
      if (!ink) ink = {x, x};
      ink->first = std::min(ink->first, x);
      ink->second = std::max(ink->second, x);
    }
  return ink;
}

TEST(Preview, ScalesToSixHundredWideWithTheFlooredHeight) {
  // Width always becomes 600 and height scales by 600 / width, floored: 1000 * 600 / 1234 is
  // 486.2, giving 486. A zero-width picture gets an empty QSize.
  const std::pair<QSize, QSize> cases[] = {
      {{1234, 1000}, {600, 486}}, {{300, 450}, {600, 900}}, {{1500, 2000}, {600, 800}},
      {{600, 7}, {600, 7}},       {{0, 100}, {}},
  };
  for (const auto& [picture, shown] : cases)
    EXPECT_EQ(preview_size(picture), shown) << picture.width();

  QImage picture(300, 450, QImage::Format_RGB32);
  picture.fill(Qt::white);
  EXPECT_EQ(preview_picture(picture).size(), QSize(600, 900));
}

TEST(Renderer, ColumnWidthsBecomePixelsAsTheSpreadsheetStoresThem) {
  // 21.4, the width the standard sheets use, is stored as 155 pixels; a zero width stays zero.
  const std::pair<double, int> cases[] = {{21.4, 155}, {8.43, 64}, {16, 117},
                                          {43, 306},   {0.5, 6},   {0, 0}};
  for (const auto& [width, pixels] : cases) EXPECT_EQ(column_pixels(width), pixels) << width;
}

TEST(Renderer, DrawsTheUsedRangeWithBordersOnlyOnTheProblemBlock) {
  sheet::Workbook wb = new_workbook();
  Options options;
  const sheet::Sheet& s =
      write_standard_sheet(wb, 1, "10以内加法", test::numbered_lines(100), options);
  const QImage image = render_sheet(s);

  // 4 columns of 155 pixels; 27 rows of 24.8 points; one more pixel for the far borders.
  EXPECT_EQ(image.size(), QSize(621, 894));
  // Two rows of 24.8 points are 66.1 pixels, rounded to 66; two more pixels put the samples inside
  // the problem block.
  const int block_top = qRound(2 * 24.8 * 4 / 3) + 2;
  // Samples every seventh pixel down the outer left edge, the line between columns A and B at 155,
  // and the far edge at 620.
  for (int y = block_top; y < image.height() - 1; y += 7) {
    EXPECT_TRUE(dark(image.pixel(0, y))) << y;
    EXPECT_TRUE(dark(image.pixel(155, y))) << y;
    EXPECT_TRUE(dark(image.pixel(620, y))) << y;
  }
  // Above the block, stopping short of its top line, the outer edges stay light: the title and
  // header rows have no border.
  for (int y = 0; y < block_top - 3; ++y) {
    EXPECT_FALSE(dark(image.pixel(0, y))) << y;
    EXPECT_FALSE(dark(image.pixel(620, y))) << y;
  }
  // The merged title is centred over A1:D1.
  const auto title = ink_columns(image, 2, qRound(24.8 * 4 / 3) - 1);
  ASSERT_TRUE(title);
  // The 620-pixel table's middle is 310; the midpoint of the title's ink may be off by up to 4
  // pixels.
  EXPECT_NEAR((title->first + title->second) / 2.0, 310, 4);
  EXPECT_GT(title->second - title->first, 40) << "Chinese glyphs, not empty boxes of nothing";
}

TEST(Renderer, KeepsLeadingBlanks) {
  sheet::Workbook wb;
  sheet::Sheet& s = wb.sheet(0);
  s.set_column_width("A:A", "30");
  s.set_value({0, 0}, "8 + 5 = ");
  s.set_value({1, 0}, "   8 + 5 = ");
  const QImage image = render_sheet(s);
  // Neither row has a set height, so the top half of the picture holds the plain row and the
  // bottom half the padded one.
  const auto plain = ink_columns(image, 0, image.height() / 2);
  const auto blanks = ink_columns(image, image.height() / 2, image.height());
  ASSERT_TRUE(plain && blanks);
  // Three leading spaces must push the first ink more than 5 pixels to the right of the plain
  // row's.
  EXPECT_GT(blanks->first, plain->first + 5);
}

TEST(Renderer, ReopenedWorkbookDrawsLikeTheSavedOne) {
  xingya::test::TempOutputDir out;
  sheet::Workbook wb = new_workbook();
  Options options;
  options.font_size = "字号：中号";
  options.layout.putongtixing_column_width = "19.7";
  test::write_pages(wb, 1, options);
  wb.save(to_fs_path(out.file("w")));
  const sheet::Workbook saved = sheet::Workbook::open(to_fs_path(out.file("w")));
  // QImage equality compares every pixel, so a font size or column width lost by saving and
  // reopening shows here.
  EXPECT_EQ(render_sheet(saved.sheet("口算1")), render_sheet(wb.sheet("口算1")));
}

TEST(PrintLayout, CutsRowsAndColumnsToA4DownThenOver) {
  sheet::Workbook wb;
  sheet::Sheet& s = wb.sheet(0);
  // Six columns of 155 pixels (116.25 points): four fit the 494 points between the margins.
  // Sixty rows of 24.8 points: 29 fit the 734 points between the margins.
  s.set_column_width("A:F", "21.4");
  s.set_value({0, 0}, "x");
  s.set_value({59, 5}, "x");
  s.set_row_height("1:60", "24.8");
  const SheetGeometry geometry(s, *print_block(s));
  // Pages run down A:D first, then down E:F; 29, 29 and 2 rows make three bands in each.
  const std::vector<sheet::Range> expected = {"A1:D29", "A30:D58", "A59:D60",
                                              "E1:F29", "E30:F58", "E59:F60"};
  EXPECT_EQ(page_blocks(geometry, printable_size(sheet::PageSetup())), expected);
}

// A sheet prints by its own page setup: margins, centring, print area and fitting.
TEST(PrintLayout, FollowsTheSheetsOwnPageSetup) {
  sheet::Workbook wb;
  sheet::Sheet& s = wb.sheet(0);
  s.set_column_width("A:F", "21.4");  // 6 x 116.25 points: too wide for one page
  s.set_value({0, 0}, "x");
  s.set_value({59, 5}, "x");
  s.set_row_height("1:60", "24.8");  // 1488 points: two pages and a bit
  struct Case {
    const char* what;
    sheet::PageSetup setup;
    double scale;
    int pages;
  };
  sheet::PageSetup narrow;
  // Half-inch margins and a print area of A1:D20 fit one page at scale 1.
  narrow.margins = {0.5, 0.5, 0.5, 0.5};
  narrow.center_horizontally = true;
  narrow.print_area = sheet::Range("A1:D20");
  sheet::PageSetup one_page;
  one_page.fit_to_page = true;
  sheet::PageSetup one_wide = one_page;
  // A fit height of 0 leaves the height free: only the width is fitted, and the 1488 points of
  // rows still take two pages.
  one_wide.fit_height = 0;
  const double room_width = kPageWidth - 1.4 * 72;
  const Case cases[] = {
      {"area, margins, centred", narrow, 1, 1},
      {"fit to one page", one_page, (kPageHeight - 1.5 * 72) / (60 * 24.8), 1},
      {"one page wide", one_wide, room_width / (6 * 116.25), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.set_page_setup(c.setup);
    const auto print = sheet_print(s);
    ASSERT_TRUE(print);
    EXPECT_NEAR(print->scale, c.scale, 1e-6);
    EXPECT_EQ(print->pages.size(), static_cast<std::size_t>(c.pages));
  }
  s.set_page_setup(narrow);
  const auto print = sheet_print(s);
  EXPECT_EQ(print->pages.front(), sheet::Range("A1:D20"));
  const QPointF origin = page_origin(narrow, *print, print->pages.front());
  // Centred: the 36-point left margin plus half of what remains after four columns of 116.25
  // points at scale 1.
  EXPECT_NEAR(origin.x(), 36 + (kPageWidth - 72 - 4 * 116.25) / 2, 1e-6);
  EXPECT_NEAR(origin.y(), 36, 1e-6);
}

TEST(PrintLayout, StandardSheetFitsOnePageAndEmptySheetsPrintNothing) {
  sheet::Workbook wb = new_workbook();
  Options options;
  options.answers = true;
  test::write_pages(wb, 2, options);
  // Two pages with answers make four one-page sheets; the empty Sheet1 adds none.
  EXPECT_EQ(page_count(wb), 4) << "Sheet1 is still there, empty";
}

}  // namespace
}  // namespace xingya::worksheet
