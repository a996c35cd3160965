#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "problems/common/random.h"
#include "spreadsheet/workbook.h"

namespace xingya::worksheet {

class WriterHost;

// The three-column sheet, for items too wide for four columns: columns A to C, 28 wide, under
// a merged title (A1:C1) and a merged, spaced header line (A2:C2). Its ordering form holds 60
// two-line items in columns of 20 on taller rows. Used by 按规律填数字 and 按大小排列, and by
// the gram, kilogram, kilometre and tonne types.

inline constexpr std::string_view kThreeColumnHeader =
    "    班级                 姓名                 时间                 得分    ";
inline constexpr std::string_view kThreeColumnAnswerHeader = "答案";
inline constexpr double kThreeColumnWidth = 28.0;
inline constexpr double kThreeColumnRowHeight = 24.8;
inline constexpr double kOrderingItemRowHeight = 32.0;

enum class ThreeColumnForm { Plain, Ordering };

// Adds a sheet named `name` before the active sheet and fills it: the lines in three columns
// from A3 (the first two take a third each, the last the rest), the font-size choice and, with
// 显示边框, hairline borders on the item block only; the ordering form then sets the item rows
// to 32 high. Then the title (size 12, centred) and the header line (centred), each in its
// merged row, a refused merge ignored. Rows 1 and 2, and on the plain form every item row, get
// 24.8. Throws sheet::Error when the spreadsheet refuses a step.
sheet::Sheet& write_three_column_sheet(sheet::Workbook& workbook, const std::string& name,
                                       const std::string& title, std::string_view header,
                                       const std::vector<std::string>& lines,
                                       const Options& options, ThreeColumnForm form);

// One page: the question sheet "口算<page>" and, with 答案, its answer sheet "口算<page>_答案"
// (placed right before it) with "答案" in A2.
void write_three_column_page(sheet::Workbook& workbook, int page, const std::string& title,
                             const std::vector<problems::ProblemPair>& items,
                             const Options& options, ThreeColumnForm form = ThreeColumnForm::Plain);

// A drawn and written workbook, not yet finished: the default sheet "Sheet1" (or a template's
// sheet) is still in it, to be deleted by the finish.
struct BuiltWorkbook {
  sheet::Workbook workbook;
  std::string file_name;  // title + items per page + "题", as typed: the finish makes it safe
  std::string error;      // the "错误提示" text of a refused run; then nothing was written

  bool ok() const { return error.empty(); }
};

// 按规律填数字: Options::pages pages of 75 number patterns, file "按规律填数字(四种规律)75题".
BuiltWorkbook build_anguilvtianshuzi(const Options& options, problems::Random& random);

// 按大小排列: the range values number_a_andaxiaopailie and number_b_andaxiaopailie are checked
// first; a refused range gives kInputError and writes nothing. Else Options::pages pages of 60
// items on the ordering form, file "按大小排列60题". Emptying the mixed-sheet list is the
// caller's, before this runs, refused or not.
BuiltWorkbook build_andaxiaopailie(const Options& options, problems::Random& random);

// Shows a refusal (or a step the spreadsheet refused while writing) in an "错误提示" box, or
// finishes the workbook: status line, print target, save, preview, cue. True when saved.
bool finish_built_workbook(BuiltWorkbook& built, const Options& options, WriterHost& host);

// The generators of the two buttons, from the drawing to the saved workbook. The caller has
// emptied the mixed-sheet list. A refused 按大小排列 range shows "输入错误，请重新输入！" and
// writes nothing.
bool run_anguilvtianshuzi(const Options& options, problems::Random& random, WriterHost& host);
bool run_andaxiaopailie(const Options& options, problems::Random& random, WriterHost& host);

}  // namespace xingya::worksheet
