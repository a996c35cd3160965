// Writes the workbooks that worksheet_readback.py checks with an independent reader. Runs only
// as the set-up of that check, which names the folder in XINGYA_READBACK_DIR.
#include <gtest/gtest.h>

#include <QDir>

#include "problems/common/registry.h"
#include "support/test_env.h"
#include "worksheet/fake_host.h"
#include "worksheet/finish.h"
#include "worksheet/single_type_run.h"
#include "worksheet/template_sheet.h"
#include "worksheet/test_pages.h"

namespace xingya::worksheet {
namespace {

// Points the output folder at the read-back folder for one test.
class OutputDirOverride {
 public:
  explicit OutputDirOverride(const QByteArray& dir) : previous_(qgetenv("XINGYA_OUTPUT_DIR")) {
    qputenv("XINGYA_OUTPUT_DIR", dir);
  }
  ~OutputDirOverride() { qputenv("XINGYA_OUTPUT_DIR", previous_); }

 private:
  QByteArray previous_;
};

TEST(WorksheetReadback, WritesTheWorkbooksToCheck) {
  const QByteArray dir = qgetenv("XINGYA_READBACK_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set-up of the openpyxl read-back test only";
  ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(dir)));
  OutputDirOverride output(dir);
  xingya::test::FakeHost host;

  Options two_pages;
  two_pages.pages = 2;
  two_pages.answers = true;
  two_pages.font_size = "字号：中号";
  two_pages.print_preview = true;
  sheet::Workbook wb = new_workbook();
  xingya::test::write_pages(wb, two_pages.pages, two_pages);
  ASSERT_TRUE(finish_workbook(wb, "two_pages", two_pages, host));

  Options fifty = two_pages;
  fifty.pages = 1;
  fifty.fifty = true;
  fifty.font_size = "字号：大号";
  sheet::Workbook trimmed = new_workbook();
  xingya::test::write_pages(trimmed, fifty.pages, fifty);
  ASSERT_TRUE(finish_workbook(trimmed, "fifty", fifty, host));

  // Two template pages, copied from the template's own sheet with its page setup.
  xingya::test::TempAssetDir assets;
  Options pages = two_pages;
  problems::Random random(15);
  BuiltWorkbook built = build_single_type(*problems::registry().find("coushifa_A"), pages, random);
  ASSERT_TRUE(built.ok()) << built.error;
  ASSERT_TRUE(finish_workbook(built.workbook, "template", pages, host));

  EXPECT_TRUE(host.errors.isEmpty());
}

}  // namespace
}  // namespace xingya::worksheet
