// Template workbooks of the make-ten (凑十法), break-ten (破十法) and level-ten (平十法) sheets.
// The program copies "Sheet1" once per page and writes the title into row 1, the header into
// row 2 and four problems into each of rows 3, 5, ... 15. Rows 4, 6, ... 16 are ours: under every
// problem they show the split of the method (a small tree with two boxes) and its two steps.
// A tip on row 17 reminds the child of the method in one line.

#include <xlsxwriter.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <string>

#include "make_assets.h"

namespace xingya::assets {
namespace {

struct Method {
  const char* name;
  // Working-cell text: tree and boxes placed under the number that is split (the problem texts of
  // 凑十法(B) and 破十法 start with blanks to leave room for the left branch), then the two steps.
  const char* working;
  const char* tip;
};

// Both cell kinds use one font size, so the blanks before the tree line up with the problem text.
constexpr double kFontSize = 13;
constexpr double kColumnWidth = 21.4;
constexpr double kHeadRowHeight = 24.8;
constexpr double kProblemRowHeight = 26;
constexpr double kWorkingRowHeight = 72;
constexpr double kTipRowHeight = 22;
constexpr int kFirstProblemRow = 2;  // zero-based: row 3
constexpr int kProblemRows = 7;
constexpr int kColumns = 4;

const Method* method_for(const std::string& name) {
  static const std::array<Method, 4> methods = {{
      {"凑十法(A).xlsx", "      / \\\n    □ □\n凑十：□+□=10\n再加：10+□=□",
       "凑十法：拆第二个数，先和第一个数凑成十，再加剩下的数。"},
      {"凑十法(B).xlsx", "  / \\\n□ □\n凑十：□+□=10\n再加：10+□=□",
       "凑十法：拆第一个数，先和第二个数凑成十，再加剩下的数。"},
      {"破十法.xlsx", "  / \\\n10 □\n破十：10-□=□\n再加：□+□=□",
       "破十法：把十几拆成十和几，用十减去减数，再加上几。"},
      {"平十法.xlsx", "        / \\\n      □ □\n先减：□-□=10\n再减：10-□=□",
       "平十法：拆减数，先减去几个一得到十，再用十减去剩下的数。"},
  }};
  for (const Method& m : methods) {
    if (name == m.name) return &m;
  }
  return nullptr;
}

// A fixed creation date keeps the file's bytes the same from run to run.
std::time_t fixed_creation_time() {
  std::tm tm{};
  tm.tm_year = 2021 - 1900;
  tm.tm_mon = 4;
  tm.tm_mday = 17;
  tm.tm_hour = 12;
  return timegm(&tm);
}

QString lxw_message(const char* what, lxw_error err) {
  return QStringLiteral("%1: %2").arg(what, lxw_strerror(err));
}

QString fill_sheet(lxw_workbook* wb, lxw_worksheet* ws, const Method& m) {
  lxw_format* problem = workbook_add_format(wb);
  format_set_font_size(problem, kFontSize);
  format_set_align(problem, LXW_ALIGN_VERTICAL_CENTER);

  lxw_format* working = workbook_add_format(wb);
  format_set_font_size(working, kFontSize);
  format_set_font_color(working, 0x505050);
  format_set_text_wrap(working);
  format_set_align(working, LXW_ALIGN_VERTICAL_TOP);

  lxw_format* tip = workbook_add_format(wb);
  format_set_font_size(tip, 11);
  format_set_font_color(tip, 0x1F6F3F);
  format_set_align(tip, LXW_ALIGN_CENTER);
  format_set_align(tip, LXW_ALIGN_VERTICAL_CENTER);

  worksheet_set_paper(ws, 9);  // A4
  worksheet_set_portrait(ws);
  worksheet_set_margins(ws, 0.5, 0.5, 0.5, 0.5);
  worksheet_center_horizontally(ws);

  if (lxw_error err = worksheet_set_column(ws, 0, kColumns - 1, kColumnWidth, nullptr)) {
    return lxw_message("column width", err);
  }
  worksheet_set_row(ws, 0, kHeadRowHeight, nullptr);
  worksheet_set_row(ws, 1, kHeadRowHeight, nullptr);
  for (int i = 0; i < kProblemRows; ++i) {
    const lxw_row_t problem_row = kFirstProblemRow + 2 * i;
    const lxw_row_t working_row = problem_row + 1;
    worksheet_set_row(ws, problem_row, kProblemRowHeight, nullptr);
    worksheet_set_row(ws, working_row, kWorkingRowHeight, nullptr);
    for (lxw_col_t col = 0; col < kColumns; ++col) {
      // The problem cells stay empty but formatted: the program writes the problems into them.
      if (lxw_error err = worksheet_write_blank(ws, problem_row, col, problem)) {
        return lxw_message("problem cell", err);
      }
      if (lxw_error err = worksheet_write_string(ws, working_row, col, m.working, working)) {
        return lxw_message("working cell", err);
      }
    }
  }
  const lxw_row_t tip_row = kFirstProblemRow + 2 * kProblemRows;
  worksheet_set_row(ws, tip_row, kTipRowHeight, nullptr);
  if (lxw_error err = worksheet_merge_range(ws, tip_row, 0, tip_row, kColumns - 1, m.tip, tip)) {
    return lxw_message("tip row", err);
  }
  return {};
}

}  // namespace

QString write_template(const AssetSpec& spec, const QString& path) {
  const Method* m = method_for(spec.name);
  if (!m) return QStringLiteral("no template is made for %1").arg(spec.name);

  // libxlsxwriter writes straight to its path; write beside and rename so a failure never leaves
  // half a workbook under the real name.
  const QString temp_path = path + QStringLiteral(".part");
  const QByteArray temp_name = temp_path.toUtf8();
  lxw_workbook* wb = workbook_new(temp_name.constData());
  if (!wb) return QStringLiteral("cannot create %1").arg(temp_path);

  lxw_doc_properties props{};
  props.title = const_cast<char*>(spec.label);
  props.created = fixed_creation_time();
  workbook_set_properties(wb, &props);

  lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
  QString error = ws ? fill_sheet(wb, ws, *m) : QStringLiteral("cannot add Sheet1");
  const lxw_error closed = workbook_close(wb);
  if (error.isEmpty() && closed != LXW_NO_ERROR) error = lxw_message("save", closed);
  if (error.isEmpty() && std::rename(temp_name.constData(), path.toUtf8().constData()) != 0) {
    error = QStringLiteral("cannot rename %1").arg(temp_path);
  }
  if (!error.isEmpty()) std::remove(temp_name.constData());
  return error;
}

}  // namespace xingya::assets
