// The fraction, gram and kilogram, and kilometre and tonne buttons as a user drives them: each
// writes its workbook named by its fixed page size, also with "50 题" ticked.

#include <QDir>
#include <QTest>

#include "app/wiring.h"
#include "main_window_fixture.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"

namespace xingya::app::test {
namespace {

// Each case presses a button on its tab with "50 题" ticked, then checks the workbook's name, the
// print target, the status line, the sheet order and the count of filled problem cells.
class MeasuresEndToEndTest : public MainWindowFixture {
 protected:
  MeasuresEndToEndTest() : MainWindowFixture(20250302) {}
};

TEST_F(MeasuresEndToEndTest, TheButtonsWriteWorkbooksOf56And75) {
  struct Case {
    const char* tab;
    const char* button;
    const char* file;  // without extension
    int columns;
    int last_row;  // 0-based
  };
  // last_row is 0-based, so the count below scans sheet rows 2 to last_row + 1, four cells each.
  // For the fraction pages that is rows 2 to 16, 15 rows and 60 cells holding 56 problems. For the
  // three-column pages it is rows 2 to 27, 26 rows × 3 columns = 78 slots holding 75.
  const Case cases[] = {
      {"b_show_class_3", "b_in10_fenshu_bidaxiao", "10以内分数比大小56题", 4, 15},
      {"b_show_class_3", "b_in10_fenshu_jia_jian", "10以内分数加减法56题", 4, 15},
      {"b_show_class_3", "b_in10_fenshu_bidaxiao_and_jiajian_hunhe",
       "10以内分数比大小与加减法混合56题", 4, 15},
      {"b_show_class_3", "b_g_kg_huansuan", "克与千克的换算75题", 3, 26},
      {"b_show_class_3", "b_g_kg_bidaxiao", "克与千克的比大小75题", 3, 26},
      {"b_show_class_3", "b_g_kg_huansuan_and_bidaxiao_hunhe", "克与千克的换算与比大小混合75题", 3,
       26},
      {"b_show_class_3_xia", "b_qianmi_dun_huansuan", "千米和吨的换算75题", 3, 26},
  };
  // Every workbook below is expected to hold an answer sheet named "口算1_答案" ahead of "口算1".
  click("var_daan");
  click("var_chuti_50");  // names and fills these pages all the same
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    click(c.tab);
    click(c.button);
    const QString name = QString::fromUtf8(c.file);
    // ASSERT ends this case when the file is missing, and the message lists every workbook that
    // was found.
    ASSERT_TRUE(workbooks().contains(name + QStringLiteral(".xlsx")))
        << workbooks().join(' ').toStdString();
    EXPECT_EQ(h->app->print_target(), output_file(name));
    EXPECT_EQ(h->window().status_text(), worksheet::saved_status_line(output_file(name)));
    const sheet::Workbook saved = sheet::Workbook::open(worksheet::to_fs_path(output_file(name)));
    ASSERT_EQ(saved.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1"}));
    // Both sheets must carry the same number of filled cells.
    for (const char* sheet_name : {"口算1", "口算1_答案"}) {
      const sheet::Sheet& sheet = saved.sheet(sheet_name);
      int filled = 0;
      for (int row = 2; row <= c.last_row + 1; ++row) {
        for (int col = 0; col < 4; ++col) filled += !sheet.value({row, col}).empty();
      }
      // The column count picks the expected total: 4 columns give 56 and 3 columns give 75.
      EXPECT_EQ(filled, c.columns == 4 ? 56 : 75) << sheet_name;
    }
  }
  // Each case writes a file of its own name, so the folder holds exactly seven workbooks and no
  // extra files.
  EXPECT_EQ(workbooks().size(), std::size(cases));
  // None of the seven runs raised a message box.
  EXPECT_TRUE(h->messages->shown.empty());
}

}  // namespace
}  // namespace xingya::app::test
