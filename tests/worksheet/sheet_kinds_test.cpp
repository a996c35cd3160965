#include "worksheet/sheet_kinds.h"

#include <gtest/gtest.h>

#include <QDir>

#include "fake_host.h"
#include "problems/common/registry.h"
#include "spreadsheet/workbook.h"
#include "support/test_env.h"
#include "worksheet/output_files.h"
#include "worksheet/single_type_run.h"

namespace xingya::worksheet {
namespace {

using problems::SheetLayout;
using problems::TypeEntry;

// A type of a family still to come: numbered items, so every cell shows which item it holds.
TypeEntry numbered(std::string id, SheetLayout layout) {
  TypeEntry entry;
  entry.id = std::move(id);
  entry.title = problems::fixed_title("换算");
  entry.layout = layout;
  entry.variants = problems::VariantForms::None;
  auto counter = std::make_shared<int>(0);
  entry.blocks = {[counter](problems::BlockContext&) -> std::optional<problems::Wording> {
    const std::string n = std::to_string(++*counter);
    return [n](const problems::FormContext&) { return problems::ProblemPair{"q" + n, "a" + n}; };
  }};
  return entry;
}

class SheetKindsTest : public ::testing::Test {
 protected:
  QStringList saved_files() const {
    return QDir(out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
  }

  xingya::test::TempAssetDir assets;
  xingya::test::TempOutputDir out;
  test::FakeHost host;
  problems::Random random{5};
  Options options;
};

// Registered with the three-column kind and nothing else, a type draws 75 items per page, says
// 75 in its file name and status line, and keeps them all while "50 题" is ticked.
TEST_F(SheetKindsTest, AThreeColumnTypeHolds75ItemsWhatever50Says) {
  problems::Registry local;
  local.add(numbered("g_kg_test", SheetLayout::ThreeColumn));
  const TypeEntry& entry = *local.find("g_kg_test");
  EXPECT_EQ(entry.per_page, 75u);
  options.fifty = true;
  options.answers = true;
  options.pages = 2;
  ASSERT_TRUE(run_single_type(entry, options, random, host)) << host.errors.join("").toStdString();

  const QString path = output_path(QStringLiteral("换算75题"));
  ASSERT_EQ(saved_files(), QStringList{QStringLiteral("换算75题.xlsx")});
  EXPECT_EQ(host.status, QStringList{saved_status_line(path)});
  const sheet::Workbook book = sheet::Workbook::open(to_fs_path(path));
  EXPECT_EQ(book.sheet_names(),
            (std::vector<std::string>{"口算2_答案", "口算2", "口算1_答案", "口算1"}));
  for (int page = 1; page <= 2; ++page) {
    const sheet::Sheet& q = book.sheet("口算" + std::to_string(page));
    const sheet::Sheet& a = book.sheet("口算" + std::to_string(page) + "_答案");
    EXPECT_EQ(q.used_range(), sheet::Range("A1:C27"));
    const int first = (page - 1) * 75;
    for (int i = 0; i < 75; ++i) {
      const sheet::CellRef ref{2 + i % 25, i / 25};
      EXPECT_EQ(q.value(ref), "q" + std::to_string(first + i + 1));
      EXPECT_EQ(a.value(ref), "a" + std::to_string(first + i + 1));
    }
  }
}

// Every kind a type may name has its page writer; the standard kind, unlike the others, names
// its file by `tishu`.
TEST_F(SheetKindsTest, EveryKindHasAWriterAndTheStandardKindSaysTishu) {
  for (SheetLayout layout :
       {SheetLayout::Standard, SheetLayout::ThreeColumn, SheetLayout::ThreeColumnOrdering,
        SheetLayout::Template, SheetLayout::Fraction, SheetLayout::Vertical35,
        SheetLayout::Vertical30, SheetLayout::TwoColumn, SheetLayout::TwentyFour}) {
    EXPECT_NE(sheet_kind(layout).write_page, nullptr) << static_cast<int>(layout);
  }
  problems::Registry local;
  local.add(numbered("standard_test", SheetLayout::Standard));

  options.fifty = true;
  const BuiltWorkbook built = build_single_type(*local.find("standard_test"), options, random);
  ASSERT_TRUE(built.ok());
  EXPECT_EQ(built.file_name, "换算50题");
  EXPECT_TRUE(built.workbook.sheet("口算1").value({20, 3}).empty());  // trimmed
}

// Leading zeros and blanks keep a range value valid however many there are, and the value
// goes into the title: a name no file can have is refused before anything is drawn, while a
// value the type refuses still says so first.
TEST_F(SheetKindsTest, ATitleTooLongForTheFileNameIsRefusedBeforeDrawing) {
  const TypeEntry& entry = *problems::registry().find("in10_jia");
  const std::pair<std::string, std::string> cases[] = {
      {std::string(300, '0') + "9", ""},
      {std::string(300, 'x'), "输入错误，请重新输入！"},
  };
  for (const auto& [value, error] : cases) {
    SCOPED_TRACE(error);
    options.ranges["number_a_in10_jia"] = value;
    const BuiltWorkbook built = build_single_type(entry, options, random);
    const std::string too_long =
        file_name_length_error(QString::fromStdString(entry.title(options) + "100题"))
            .toStdString();
    EXPECT_EQ(built.error, error.empty() ? too_long : error);
    EXPECT_TRUE(built.error.ends_with(error.empty() ? "文件名太长" : error));
    EXPECT_EQ(built.workbook.sheet_names(), std::vector<std::string>{"Sheet1"});
  }
  problems::Random fresh{5};
  EXPECT_EQ(random.uniform(0, 1'000'000), fresh.uniform(0, 1'000'000)) << "nothing was drawn";
  EXPECT_TRUE(saved_files().isEmpty());
}

}  // namespace
}  // namespace xingya::worksheet
