// Writes the workbook that spreadsheet_readback.py checks with an independent reader:
// two pages as the writers lay them out, in writer order, with page 1 selected.
#include <filesystem>
#include <iostream>

#include "spreadsheet/error.h"
#include "spreadsheet/workbook.h"

using namespace xingya::sheet;

namespace {

// The same four texts go down A to D from A3, one of them with a line feed. The sheet also gets a
// merged title, a header whose first cell varies, and formats in E, F and row 8 outside the block.
void write_page(Workbook& wb, const std::string& name, const std::string& header_a2) {
  Sheet& s = wb.add_sheet(name);
  s.set_column_width("A:D", "21.4");
  std::vector<std::string> column = {"   8 + 5 = ", "12 - 3 =  ", "第一行\n第二行", "7 x 8 = "};
  for (int col = 0; col < 4; ++col) s.write_down({2, col}, column);
  // Only the block is written at this point, so the used range is A3:D6 and the font and borders
  // stop there.
  s.set_font_size(*s.used_range(), 16.5);
  s.set_borders(*s.used_range(), BorderStyle::Hair);
  s.merge("A1:D1");
  s.set_value({0, 0}, "10以内加法");
  s.set_font_size("A1", 12);
  s.set_horizontal_alignment("A1", HAlign::Center);
  s.write_across({1, 0}, {header_a2, "姓名", "时间", "得分"});
  s.set_horizontal_alignment("A2:D2", HAlign::Center);
  // The title and header have widened the used range to A1:D6, so the rows that row 8 lies outside
  // of all get 24.8.
  s.set_row_height(*s.used_range(), "24.8");
  s.set_column_width("E1", "16.8");
  s.set_column_width("F1", "43");
  s.set_font_size("F3", 22);
  s.set_vertical_alignment("F3", VAlign::Top);
  s.set_value({2, 5}, "竖式");
  s.set_row_height("A8", "15");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: spreadsheet_write_sample <path without .xlsx>\n";
    return 2;
  }
  try {
    // The argument is a path without the .xlsx extension, and only its parent folder is created.
    std::filesystem::path path = argv[1];
    std::filesystem::create_directories(path.parent_path());
    Workbook wb;
    write_page(wb, "口算1", "班级");
    write_page(wb, "口算1_答案", "答案");
    // Removing the default sheet1 first makes last_sheet the answer page written second.
    wb.delete_sheet("sheet1");
    wb.select_sheet(wb.last_sheet().name());
    wb.save(path);
  } catch (const Error& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
