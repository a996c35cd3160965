/*
 * The quiz's fixed type table and the helpers a round uses to prepare its options, read what a
 * child types and score the answers. quiz_types hands out the constant table, each label paired
 * with the variant name a round runs. read_typed_number relies on strip_blanks and take_digit to
 * accept ASCII or full-width digits with ASCII blanks and ideographic spaces around them. Its
 * result goes to is_right_answer, and accuracy_percent rounds the share of right answers. There is
 * no shared mutable state: each function reads only its arguments and the constant table.
 */
#include "problems/practice/quiz.h"

#include <cmath>

namespace xingya::problems {
namespace {

// Entries appear in quiz_types in this order. The array's size comes from kQuizTypeCount, so
// adding or removing a line means changing that count too: extra initializers fail to compile, and
// missing ones leave entries with an empty label and variant.
constexpr std::array<QuizType, kQuizTypeCount> kQuizTypes = {{
    {"10以内-加法", "super_in10_jia_4"},
    {"10以内-减法", "super_in10_jian_4"},
    {"10以内-加法减法混合", "super_in10_jia_and_jian_4"},
    {"10以内-连续加法", "super_in10_lianjia_4"},
    {"10以内-连续减法", "super_in10_lianjian_4"},
    {"10以内-连续加法连续减法混合", "super_in10_lianjia_and_lianjian_4"},
    {"10以内-连续加法连续减法融合", "super_in10_lianjia_and_lianjian_ronghe_4"},
    {"20以内-不进位加法", "super_in20_bujinweijia_4"},
    {"20以内-不退位减法", "super_in20_butuiweijian_4"},
    {"20以内-不进位加法不退位减法混合", "super_in20_bujinweijia_and_butuiweijian_4"},
    {"20以内-进位加法", "super_in20_jinweijia_4"},
    {"20以内-退位减法", "super_in20_tuiweijian_4"},
    {"20以内-进位加法退位减法混合", "super_in20_jinweijia_and_tuiweijian_4"},
    {"20以内-加法", "super_in20_jia_4"},
    {"20以内-减法", "super_in20_jian_4"},
    {"20以内-加法减法混合", "super_in20_jia_and_jian_4"},
    {"20以内-连续加法", "super_in20_lianjia_4"},
    {"20以内-连续减法", "super_in20_lianjian_4"},
    {"20以内-连续加法连续减法混合", "super_in20_lianjia_and_lianjian_4"},
    {"20以内-连续加法连续减法融合", "super_in20_lianjia_and_lianjian_ronghe_4"},
    {"100以内 2位数+1位数(进位)", "super_in100_2_jia_1_jinwei_4"},
    {"100以内 2位数-1位数(退位)", "super_in100_2_jian_1_tuiwei_4"},
    {"100以内 2位数+2位数(进位)", "super_in100_2_jia_2_jinwei_4"},
    {"100以内 2位数-2位数(退位)", "super_in100_2_jian_2_tuiwei_4"},
    {"2位数+-1位数2位数(进退位混合)", "super_in100_2_jiajian_1_2_jintuiwei_hunhe_4"},
    {"100以内-加法减法混合", "super_in100_jia_and_jian_4"},
    {"100以内-连续加法", "super_in100_lianjia_4"},
    {"100以内-连续减法", "super_in100_lianjian_4"},
    {"100以内-连续加法连续减法混合", "super_in100_lianjia_and_lianjian_4"},
    {"100以内-连续加法连续减法融合", "super_in100_lianjia_and_lianjian_ronghe_4"},
    {"表内乘法", "super_chenfa_intable_4_online"},
    {"表内除法", "super_chufa_intable_4_online"},
    {"表内乘法除法混合", "super_chenfa_chufa_intable_4"},
    {"表内连续乘法", "super_lianchenfa_intable_4"},
    {"表内连续除法", "super_lianchufa_intable_4"},
    {"表内连续乘法连续除法混合", "super_lianchenfa_lianchufa_intable_4"},
    {"表内连续乘法连续除法融合", "super_lianchenfa_lianchufa_ronghe_intable_4"},
    {"表内乘法与加法减法混合（A）", "super_chenfa_jia_jian_A_4"},
    {"表内乘法与加法减法混合（B）", "super_chenfa_jia_jian_B_4"},
    {"表内除法与加法减法混合（A）", "super_chufa_jia_jian_A_4"},
    {"表内除法与加法减法混合（B）", "super_chufa_jia_jian_B_4"},
    {"表内乘法除法与加法减法混合(A)", "super_chenfa_chufa_jia_jian_A_4"},
    {"表内乘法除法与加法减法混合(B)", "super_chenfa_chufa_jia_jian_B_4"},
    {"1000以内 整百数加法减法混合", "super_in1000_zhengbai_jiajian_4"},
    {"1000以内 3位数+2位数(不进位)", "super_in1000_3jia2_bujinwei_4"},
    {"1000以内 3位数+2位数(进1位)", "super_in1000_3jia2_jin_1_wei_4"},
    {"1000以内 3位数+2位数(进2位)", "super_in1000_3jia2_jin_2_wei_4"},
    {"1000以内 3位数-2位数(不退位)", "super_in1000_3jian2_butuiwei_4"},
    {"1000以内 3位数-2位数(退1位)", "super_in1000_3jian2_tui_1_wei_4"},
    {"1000以内 3位数-2位数(退2位)", "super_in1000_3jian2_tui_2_wei_4"},
    {"1000以内 3位数+ -2位数(混合)", "super_in1000_3jiajian2_hunhe_4"},
    {"1000以内 3位数+3位数(不进位)", "super_in1000_3jia3_bujinwei_4"},
    {"1000以内 3位数+3位数(进1位)", "super_in1000_3jia3_jin_1_wei_4"},
    {"1000以内 3位数+3位数(进2位)", "super_in1000_3jia3_jin_2_wei_4"},
    {"1000以内 3位数-3位数(不退位)", "super_in1000_3jian3_butuiwei_4"},
    {"1000以内 3位数-3位数(退1位)", "super_in1000_3jian3_tui_1_wei_4"},
    {"1000以内 3位数-3位数(退2位)", "super_in1000_3jian3_tui_2_wei_4"},
    {"1000以内 3位数+ -3位数(混合)", "super_in1000_3jiajian3_hunhe_4"},
    {"1000以内 3位数+3位数+3位数", "super_in1000_3_jia_3_jia_3_4"},
    {"1000以内 3位数-3位数-3位数", "super_in1000_3_jian_3_jian_3_4"},
    {"1000以内 3位数连续加法减法混合", "super_in1000_3weishu_lianxu_jia_jian_hunhe_4"},
    {"1000以内 3位数连续加法减法融合", "super_in1000_3weishu_lianxu_jia_jian_ronghe_4"},
    {"整百整千加法减法混合(无进退位)", "super_zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei_4"},
    {"整百整千加法减法混合(含进退位)", "super_zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei_4"},
    {"2位数 x 1位数 (整十数)", "super_chenfa_2_x_1_zhengshishu_4"},
    {"2位数 x 1位数 (不进位)", "super_chenfa_2_x_1_bujinwei_4"},
    {"2位数 x 1位数 (1次进位)", "super_chenfa_2_x_1_jinwei_x1_4"},
    {"2位数 x 1位数 (2次进位)", "super_chenfa_2_x_1_jinwei_x2_4"},
    {"2位数 x 1位数 (综合)", "super_chenfa_2_x_1_zonghe_4"},
    {"3位数 x 1位数 (整百数)", "super_chenfa_3_x_1_zhengbaishu_4"},
    {"3位数 x 1位数 (不进位)", "super_chenfa_3_x_1_bujinwei_4"},
    {"3位数 x 1位数 (1次进位)", "super_chenfa_3_x_1_jinwei_x1_4"},
    {"3位数 x 1位数 (2次进位)", "super_chenfa_3_x_1_jinwei_x2_4"},
    {"3位数 x 1位数 (3次进位)", "super_chenfa_3_x_1_jinwei_x3_4"},
    {"3位数 x 1位数 (含0)", "super_chenfa_3_x_1_han_0_4"},
    {"3位数 x 1位数 (综合)", "super_chenfa_3_x_1_zonghe_4"},
    {"2位数3位数 x 1位数 (混合)", "super_chenfa_23_x_1_hunhe_4"},
    {"2位数 x 1位数 x 1位数", "super_chenfa_2_x_1_x_1_4"},
    {"3位数 x 1位数 x 1位数", "super_chenfa_3_x_1_x_1_4"},
    {"2位数3位数 x 1位数 x 1位数-混合", "super_chenfa_23_x_1_x_1_hunhe_4"},
    {"2位数3位数 ÷ 1位数(整十、整百)", "super_chufa_23_chu_1_zhengshizhengbai_4"},
}};

// Only these six ASCII blanks count; the test works on single bytes, so no locale is consulted.
bool is_ascii_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000
constexpr std::string_view kFullWidthDigitLead = "\xEF\xBC";    // U+FF10..U+FF19: EF BC 90..99

// Blanks are peeled from each end one at a time, in any mix of ASCII blanks and U+3000, so a text
// that is all blanks comes back empty. Blanks between digits are kept and make take_digit fail
// later.
std::string_view strip_blanks(std::string_view text) {
  for (;;) {
    if (!text.empty() && is_ascii_blank(text.front())) {
      text.remove_prefix(1);
    } else if (text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
    } else {
      break;
    }
  }
  for (;;) {
    if (!text.empty() && is_ascii_blank(text.back())) {
      text.remove_suffix(1);
    } else if (text.ends_with(kIdeographicSpace)) {
      text.remove_suffix(kIdeographicSpace.size());
    } else {
      break;
    }
  }
  return text;
}

// The next digit of text (ASCII or full-width), consumed; -1 when none starts there.
int take_digit(std::string_view& text) {
  if (text.empty()) return -1;
  if (text.front() >= '0' && text.front() <= '9') {
    const int digit = text.front() - '0';
    text.remove_prefix(1);
    return digit;
  }
  // Each full-width digit is three UTF-8 bytes; full-width 7 is EF BC 97, giving 0x97 - 0x90 = 7.
  // Other EF BC sequences, such as full-width letters, fall through to -1.
  if (text.size() >= 3 && text.starts_with(kFullWidthDigitLead)) {
    const auto third = static_cast<unsigned char>(text[2]);
    if (third >= 0x90 && third <= 0x99) {
      text.remove_prefix(3);
      return third - 0x90;
    }
  }
  return -1;
}

}  // namespace

const std::array<QuizType, kQuizTypeCount>& quiz_types() { return kQuizTypes; }

// For each range the type declares, a key that is absent or holds an empty text gets the rule's
// preset, and a value already typed is kept. Because base is a by-value parameter, the caller's
// own Options stays unchanged.
Options quiz_options(Options base, const TypeEntry& entry, int count) {
  base.per_type_count = count;
  for (const RangeRule& rule : entry.ranges) {
    auto it = base.ranges.find(rule.key);
    if (it == base.ranges.end() || it->second.empty()) base.ranges[rule.key] = rule.preset;
  }
  return base;
}

TypedNumber read_typed_number(std::string_view text) {
  text = strip_blanks(text);
  bool negative = false;
  // Only one sign is taken, so "--5" and "- 5" leave a non-digit in front and read as NotANumber.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A bare sign, or a text that was only blanks, is NotANumber rather than zero.
  if (text.empty()) return {};
  std::int64_t value = 0;
  bool too_large = false;
  // Digits are still checked after an overflow, so "99999999999999999999x" is NotANumber, not
  // TooLarge. Once too_large is set, value is no longer updated.
  while (!text.empty()) {
    const int digit = take_digit(text);
    if (digit < 0) return {};
    // Accumulated as a negative number, so the smallest 64-bit value still fits.
    if (!too_large && (__builtin_mul_overflow(value, 10, &value) ||
                       __builtin_sub_overflow(value, digit, &value))) {
      too_large = true;
    }
  }
  if (too_large) return {TypedNumber::Kind::TooLarge, 0};
  if (!negative) {
    // 9223372036854775808 only fits as a negative value; typed without a minus it is TooLarge.
    if (value == INT64_MIN) return {TypedNumber::Kind::TooLarge, 0};
    value = -value;
  }
  return {TypedNumber::Kind::Whole, value};
}

// NotANumber and TooLarge are never right, whatever the question's value.
bool is_right_answer(const TypedNumber& answer, const Value& expected) {
  return answer.kind == TypedNumber::Kind::Whole && expected.equals_whole(answer.value);
}

// For example, 3 questions with 1 wrong gives 66.67, whose fraction is above one half, so the
// result is 67. A count of zero gives 100.
int accuracy_percent(int count, int wrong) {
  if (count <= 0) return 100;
  const double exact = static_cast<double>(count - wrong) / count * 100;
  const double below = std::floor(exact);
  const double rest = exact - below;
  double rounded = rest > 0.5 ? below + 1 : below;
  // An exact half rounds up only from an odd floor: 3 right of 8 is 37.5, which becomes 38, while
  // 1 right of 8 is 12.5, which stays 12.
  if (rest == 0.5 && std::fmod(below, 2.0) != 0.0) rounded = below + 1;
  return static_cast<int>(rounded);
}

std::string accuracy_text(int count, int wrong) {
  return std::to_string(accuracy_percent(count, wrong)) + "%";
}

}  // namespace xingya::problems
