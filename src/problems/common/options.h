#pragma once

#include <map>
#include <string>

namespace xingya {

// How a problem line is shown. The numbers are the variant suffixes (super_<id>_1 .. _4).
enum class TextMode { Tiankong = 1, SuanshiTiankong = 2, TianYunsuanfu = 3, Plain = 4 };

// 运算符难度：低 removes one operator of a three-operand problem in 填运算符, 高 removes both.
enum class OperatorDifficulty { Low, High };

// The eleven layout measures, kept as the text the settings file holds.
struct LayoutMeasures {
  std::string putongtixing_column_width = "21.4";
  std::string putongtixing_row_height = "24.8";
  std::string shushizhuanyong_column_width_2yuan = "16";
  std::string shushizhuanyong_row_height_title_2yuan = "24.8";
  std::string shushizhuanyong_column_width_3yuan = "16.8";
  std::string shushizhuanyong_row_height_title_3yuan = "21";
  std::string shushizhuanhuan_column_width = "16";
  std::string shushizhuanhuan_row_height_title = "21";
  std::string shushizhuanhuan_row_height_timu = "108";
  std::string teshutixing_2lie_column_width = "43";
  std::string teshutixing_2lie_row_height = "24.8";
};

// A snapshot of the main window's option set (and the range values and layout measures), taken
// when an action starts. Generators and writers read only this, never widgets or globals.
struct Options {
  int pages = 1;                  // 1, 2, 3, 5, 10, 20 or 100
  bool chu0 = true;               // 除 '0'
  bool fifty = false;             // 50 题
  bool answers = false;           // 答案
  bool show_excel = false;        // 显示Excel
  bool borders = true;            // 显示边框
  bool tiankong = false;          // 填空
  bool suanshi_tiankong = false;  // 算式+填空
  bool tian_yunsuanfu = false;    // 填运算符
  bool shushi = false;            // 竖式转换
  bool daluan = false;            // 打乱
  std::string font_size = "字号：标准";
  OperatorDifficulty difficulty = OperatorDifficulty::Low;
  int per_type_count = 20;  // chaojichuti_number
  std::string mixed_title = "超级出题";
  bool mute = false;           // 静音
  bool print_preview = false;  // 打印预览
  // The options of the 竖式计算 window whose button runs a type; the main window has none.
  int shushi_moshi = 1;            // 1 算式+竖式, 2 仅竖式, 3 仅算式
  bool shuangshu_zaishang = true;  // 双数在上

  // Range values by their names (number_a_in10_jia, ...), as typed; missing means empty.
  std::map<std::string, std::string> ranges;
  LayoutMeasures layout;

  // 50 or 100: the problems-per-sheet figure of file names and status lines.
  int tishu() const { return fifty ? 50 : 100; }

  // The text mode the ticks select: 填空 wins over 算式+填空, which wins over 填运算符.
  TextMode text_mode() const {
    if (tiankong) return TextMode::Tiankong;
    if (suanshi_tiankong) return TextMode::SuanshiTiankong;
    if (tian_yunsuanfu) return TextMode::TianYunsuanfu;
    return TextMode::Plain;
  }

  std::string range(const std::string& name) const {
    auto it = ranges.find(name);
    return it == ranges.end() ? std::string() : it->second;
  }
};

}  // namespace xingya
