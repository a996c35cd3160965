/*
 * Exercises Workbook's sheet list: the new workbook's single Sheet1, where added and copied sheets
 * are inserted and which sheet becomes active, case-insensitive name lookup, copy naming with
 * numbered suffixes, and deletion rules. Each test checks the resulting order through
 * sheet_names() and the active sheet.
 */
#include "spreadsheet/workbook.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "spreadsheet/error.h"

namespace xingya::sheet {
namespace {

using ::testing::ElementsAre;

TEST(Workbook, NewWorkbookHoldsActiveSheet1) {
  Workbook wb;
  EXPECT_THAT(wb.sheet_names(), ElementsAre("Sheet1"));
  EXPECT_EQ(wb.active_sheet().name(), "Sheet1");
}

TEST(Workbook, AddedSheetGoesBeforeTheActiveOneAndBecomesActive) {
  Workbook wb;
  // Each add goes before the active sheet and becomes active, so the order grows leftward: [口算1,
  // Sheet1], then [口算2, 口算1, Sheet1].
  wb.add_sheet("口算1");
  wb.add_sheet("口算2");
  Sheet& third = wb.add_sheet("口算3");
  EXPECT_THAT(wb.sheet_names(), ElementsAre("口算3", "口算2", "口算1", "Sheet1"));
  EXPECT_EQ(&wb.active_sheet(), &third);

  wb.select_sheet("口算1");
  // With no name given, the next free default name, Sheet2, is used and placed before the selected
  // 口算1.
  wb.add_sheet();
  EXPECT_THAT(wb.sheet_names(), ElementsAre("口算3", "口算2", "Sheet2", "口算1", "Sheet1"));
  EXPECT_EQ(wb.active_sheet().name(), "Sheet2");
}

// Two pages with answers, as the writers build them: pages last-first, each answer sheet
// before its question sheet, then the default sheet deleted and the last sheet selected.
TEST(Workbook, WriterSequenceGivesPagesLastFirst) {
  Workbook wb;
  for (int page = 1; page <= 2; ++page) {
    std::string name = "口算" + std::to_string(page);
    wb.add_sheet(name);
    wb.add_sheet(name + "_答案");
  }
  // Lower-case "sheet1" still finds Sheet1, since lookup ignores case.
  wb.delete_sheet("sheet1");
  wb.select_sheet(wb.last_sheet().name());
  // Page 1 gives [口算1_答案, 口算1]; page 2's question sheet lands before the active 口算1_答案, and its
  // answer sheet lands before that.
  EXPECT_THAT(wb.sheet_names(), ElementsAre("口算2_答案", "口算2", "口算1_答案", "口算1"));
  EXPECT_EQ(wb.active_sheet().name(), "口算1");
}

TEST(Workbook, NamesMatchWithoutCase) {
  Workbook wb;
  wb.add_sheet("Page");
  EXPECT_EQ(&wb.sheet("sheet1"), &wb.sheet("SHEET1"));
  EXPECT_EQ(wb.find_sheet("pAGE"), &wb.sheet("Page"));
  EXPECT_EQ(wb.find_sheet("Sheet2"), nullptr);
  EXPECT_THROW(wb.sheet("Sheet2"), Error);
  EXPECT_THROW(wb.add_sheet("PAGE"), Error);
  EXPECT_THROW(wb.rename_sheet("Page", "SHEET1"), Error);
  wb.rename_sheet("Page", "PAGE");  // its own name in another case is fine
  EXPECT_EQ(wb.sheet(0).name(), "PAGE");
}

TEST(Workbook, CopyIsNamedLikeTheApplicationAndPlacedBeforeTheGivenSheet) {
  Workbook wb;
  wb.sheet("Sheet1").set_value({2, 0}, "8 + 5 = ");
  wb.sheet("Sheet1").merge("A1:D1");
  Sheet& copy = wb.copy_sheet("sheet1", "Sheet1");
  EXPECT_EQ(copy.name(), "Sheet1 (2)");
  EXPECT_EQ(copy.value({2, 0}), "8 + 5 = ");
  EXPECT_EQ(copy.merges().size(), 1u);
  EXPECT_EQ(&wb.active_sheet(), &copy);

  // The suffix takes the next unused number; copying "Sheet1 (2)" numbers from its base name,
  // giving (4), not "Sheet1 (2) (2)".
  EXPECT_EQ(wb.copy_sheet("Sheet1", "Sheet1").name(), "Sheet1 (3)");
  EXPECT_EQ(wb.copy_sheet("Sheet1 (2)", "Sheet1").name(), "Sheet1 (4)");

  // Copying a 31-character name shortens it so the suffix fits.
  std::string long_name(31, 'x');
  wb.add_sheet(long_name);
  // 27 characters plus the 4-character " (2)" keep the copy at the 31-character limit.
  EXPECT_EQ(wb.copy_sheet(long_name, long_name).name(), std::string(27, 'x') + " (2)");
}

TEST(Workbook, TemplatePagesStandInPageOrder) {
  Workbook wb;
  for (int page = 1; page <= 3; ++page) {
    Sheet& copy = wb.copy_sheet("Sheet1", "Sheet1");
    // The previous copy was renamed, so (2) is free again; each copy lands before Sheet1, after
    // the earlier pages.
    ASSERT_EQ(copy.name(), "Sheet1 (2)");
    wb.rename_sheet(copy.name(), "口算" + std::to_string(page));
  }
  wb.delete_sheet("sheet1");
  EXPECT_THAT(wb.sheet_names(), ElementsAre("口算1", "口算2", "口算3"));
}

TEST(Workbook, DeletingKeepsAnActiveSheetAndNeverTheLastOne) {
  Workbook wb;
  wb.add_sheet("a");  // a Sheet1
  wb.add_sheet("b");  // b a Sheet1, b active
  // The deleted active sheet hands activity to its neighbour a.
  wb.delete_sheet("B");
  EXPECT_EQ(wb.active_sheet().name(), "a");
  wb.select_sheet("Sheet1");
  wb.delete_sheet("Sheet1");
  EXPECT_EQ(wb.active_sheet().name(), "a");
  // Deleting the only remaining sheet is refused, as is an unknown name.
  EXPECT_THROW(wb.delete_sheet("a"), Error);
  EXPECT_THROW(wb.delete_sheet("nope"), Error);
  EXPECT_THAT(wb.sheet_names(), ElementsAre("a"));
}

TEST(Workbook, RefusesNamesTheApplicationRefuses) {
  Workbook wb;
  for (std::string bad :
       {std::string(), std::string(32, 'x'), std::string("a/b"), std::string("a:b"),
        std::string("[x]"), std::string("'x"), std::string("x'"), std::string("a?b")}) {
    EXPECT_THROW(wb.add_sheet(bad), Error) << bad;
    EXPECT_THROW(wb.rename_sheet("Sheet1", bad), Error) << bad;
  }
  EXPECT_THAT(wb.sheet_names(), ElementsAre("Sheet1"));
  // 31 characters counted as characters, not bytes.
  wb.add_sheet("口算口算口算口算口算口算口算口算口算口算口算口算口算口算_答案");
  EXPECT_EQ(wb.sheet_count(), 2u);
}

}  // namespace
}  // namespace xingya::sheet
