#include "worksheet/preview.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>
#include <vector>

#include "problems/common/registry.h"
#include "support/test_env.h"
#include "worksheet/mixed_sheet.h"
#include "worksheet/sheet_renderer.h"
#include "worksheet/single_type_run.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/test_pages.h"

namespace xingya::worksheet {
namespace {

bool dark(const QImage& image, int x, int y, int threshold) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
         qGray(image.pixel(x, y)) < threshold;
}

// The share of the dark pixels of `a` (grey below 128) that have a pixel of `b` darker than
// `threshold` at most one pixel away.
double dark_share_near(const QImage& a, const QImage& b, int threshold) {
  long long dark_pixels = 0;
  long long near = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!dark(a, x, y, 128)) continue;
      ++dark_pixels;
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) found = dark(b, x + dx, y + dy, threshold);
      if (found) ++near;
    }
  }
  return dark_pixels == 0 ? 1.0 : static_cast<double>(near) / dark_pixels;
}

// The picture every preview used to be: the whole used range drawn at 96 dpi, scaled smoothly.
QImage scaled_whole_picture(const sheet::Sheet& sheet) {
  return preview_picture(render_sheet(sheet));
}

std::vector<std::string> vertical_lines(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back(std::to_string(10 + i % 90) + "\n+ 23\n————");
  return lines;
}

class PreviewTest : public testing::Test {
 protected:
  xingya::test::TempAssetDir assets_;
  xingya::test::TempOutputDir out_;
};

// Every kind's page, a mixed sheet of a few types and a vertical-conversion sheet keep the
// picture they always had.
TEST_F(PreviewTest, OrdinarySheetsShowAsTheyAlwaysDid) {
  std::set<problems::SheetLayout> kinds;
  for (const problems::TypeEntry& entry : problems::registry().entries()) {
    if (!kinds.insert(entry.layout).second) continue;
    SCOPED_TRACE(entry.id);
    Options options;
    options.borders = true;
    options.answers = true;
    for (const auto& rule : entry.ranges) options.ranges[rule.key] = rule.preset;
    problems::Random random(3);
    BuiltWorkbook built = build_single_type(entry, options, random);
    ASSERT_TRUE(built.ok()) << built.error;
    const sheet::Sheet& page = built.workbook.sheet("口算1");
    EXPECT_EQ(sheet_preview(page), scaled_whole_picture(page));
  }
  EXPECT_EQ(kinds.size(), 9u);

  sheet::Workbook wb = new_workbook();
  Options options;
  options.borders = true;
  write_mixed_page(wb, 1, {test::numbered_lines(200), test::numbered_lines(200)}, options);
  options.shushi = true;
  write_mixed_page(wb, 2, {vertical_lines(30), vertical_lines(30)}, options);
  for (const char* name : {"口算1", "口算2"}) {
    EXPECT_EQ(sheet_preview(wb.sheet(name)), scaled_whole_picture(wb.sheet(name))) << name;
  }
}

// Past a few pages the sheet is drawn at the preview's scale: the same size, the same ink within
// a pixel, only crisper than drawing it whole and scaling it down.
TEST_F(PreviewTest, ALongSheetIsDrawnAtItsFinalScaleAsTheScaledPictureShowsIt) {
  for (bool shushi : {false, true}) {
    SCOPED_TRACE(shushi);
    sheet::Workbook wb = new_workbook();
    Options options;
    options.borders = true;
    options.shushi = shushi;
    const std::vector<std::string> lines = shushi ? vertical_lines(200) : test::numbered_lines(600);
    write_mixed_page(wb, 1, {lines, lines}, options);
    const sheet::Sheet& sheet = wb.sheet("口算1");
    const QImage scaled = scaled_whole_picture(sheet);
    ASSERT_GT(static_cast<long long>(render_sheet(sheet).width()) * render_sheet(sheet).height(),
              kSmoothScaledPixels);

    const QImage preview = sheet_preview(sheet);
    ASSERT_EQ(preview.size(), scaled.size());

    EXPECT_GT(dark_share_near(scaled, preview, 128), 0.99);
    EXPECT_GT(dark_share_near(preview, scaled, 224), 0.99);
  }
}

TEST_F(PreviewTest, AHugeSheetShowsItsTopDownToTheLastWholeRowThatFits) {
  sheet::Workbook wb = new_workbook();
  Options options;
  options.borders = true;
  options.shushi = true;
  // 4,000 rows of 108 points: drawn whole, some 1.4 GB before any scaling.
  const std::vector<std::string> lines = vertical_lines(20'000);
  const sheet::Sheet& sheet = write_vertical_conversion_sheet(wb, 1, "口算", lines, options);

  const QImage preview = sheet_preview(sheet);
  ASSERT_EQ(preview.width(), kPreviewWidth);
  const double row_pixels = 108.0 * 4 / 3 * kPreviewWidth / 586;
  EXPECT_LE(preview.height(), kMaxPreviewHeight);
  EXPECT_GT(preview.height(), kMaxPreviewHeight - row_pixels);
  // It ends on the bottom border of a row, not halfway through one.
  const auto ruled = [&preview](int y) {
    int ink = 0;
    for (int x = 0; x < preview.width(); ++x) ink += dark(preview, x, y, 128);
    return ink > preview.width() * 9 / 10;
  };
  EXPECT_TRUE(ruled(preview.height() - 1) || ruled(preview.height() - 2));
}

// Columns of width 0 leave the sheet one pixel wide, so that even its first row, enlarged to
// 600 pixels wide, would be taller than any preview: it is cut at the bottom.
TEST_F(PreviewTest, ASheetOfNoWidthIsCutToTheTallestPreview) {
  sheet::Workbook wb = new_workbook();
  Options options;
  options.layout.putongtixing_column_width = "0";
  const sheet::Sheet& sheet =
      write_standard_sheet(wb, 1, "口算", test::numbered_lines(100), options);
  EXPECT_EQ(sheet_preview(sheet).size(), QSize(kPreviewWidth, kMaxPreviewHeight));
}

}  // namespace
}  // namespace xingya::worksheet
