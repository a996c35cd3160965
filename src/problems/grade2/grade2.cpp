/*
 * Fills the 二年级 tab in three groups: the table types, the within-1000 carry and borrow types, and
 * the three-digit chains. The table group builds fact, remainder, chain and pass blocks from
 * tables.h. Entries that mix blocks get a selector that returns a bit mask over their block list,
 * which is how multiplication is drawn less often than division. The two quiz entries reuse ids
 * from the first group, and quiz_entry appends "_online" to keep them apart.
 */
#include "problems/grade2/grade2.h"

#include <utility>

#include "problems/common/chains.h"
#include "problems/grade2/tables.h"
#include "problems/grade2/within1000.h"

namespace xingya::problems::grade2 {
namespace {

constexpr std::int64_t kTable = 9;

// The sheet names a bound of 9 as the whole table, by its value, so "09" is 表内 too; the list
// log compares the text, so only "9" is.
TypeEntry table_range_entry(std::string id, std::string label, std::string key,
                            std::string table_title, std::string suffix, Block block) {
  // The empty title given here is replaced on the next line by a title that reads the range value.
  TypeEntry e = fixed_type(std::move(id), std::move(label), "", {std::move(block)});
  e.title = [key, table_title, suffix](const Options& options) {
    const std::string text = options.range(key);
    // The value decides: "9" and "09" both parse to 9 and give the table title, while "5" gives
    // "5" plus the suffix.
    return parse_range_value(text) == kTable ? table_title : text + suffix;
  };
  e.list_title = [key, table_title, suffix](const Options& options) {
    const std::string text = options.range(key);
    // The text decides, so "09" gives "09" plus the suffix here, although the sheet title names it
    // 表内.
    return text == "9" ? table_title : text + suffix;
  };
  // A new range starts at "9", the whole table, and the smallest bound accepted is 1.
  RangeRule rule{.key = std::move(key),
                 .preset = "9",
                 .minimum = [](const Options&) -> std::int64_t { return 1; }};
  e.ranges.push_back(std::move(rule));
  return e;
}

// Drawn by the online quiz only: the whole table whatever the range value says.
TypeEntry quiz_entry(std::string id, std::string title, Block block) {
  TypeEntry e = fixed_type("", "", std::move(title), {std::move(block)});
  e.variants = VariantForms::Single;
  // The variant name is built before the id is moved into e.id, so the name still holds the bare
  // id. Reversing these two lines would read a moved-from string.
  e.single_variant_name = "super_" + id + "_4_online";
  e.id = std::move(id) + "_online";
  return e;
}

// One pass in six is a multiplication chain, the others a division chain.
std::uint64_t one_in_six_multiplies(BlockContext& context) {
  // Bit 0 picks block 0, the multiplication chain, and bit 1 picks block 1, the division chain. A
  // draw of 1 out of 1..6 happens one time in six.
  return context.random.uniform(1, 6) == 1 ? 0b01 : 0b10;
}

// One pass in four is a multiplication pass (blocks 0-3), the others a division pass (4-7).
std::uint64_t one_in_four_multiplies(BlockContext& context) {
  // joined() places the multiplication pass first, so 0x0F covers its four blocks and 0xF0 covers
  // the four division blocks that follow.
  return context.random.uniform(1, 4) == 1 ? 0x0F : 0xF0;
}

void register_table_types(Registry& registry) {
  // multiplication_fact() without a fixed bound reads this type's range value, so a bound of 5
  // keeps both factors within 1..5.
  registry.add(table_range_entry("chenfa_intable", "表内-乘法", "number_a_biaoneichengfa",
                                 "表内乘法", "以内的乘法", multiplication_fact()));
  registry.add(table_range_entry("chufa_intable", "表内-除法", "number_a_biaoneichufa", "表内除法",
                                 "以内的除法", division_fact()));
  registry.add(fixed_type("chufa_yushu_intable", "表内-除法(余数)", "表内除法(余数)",
                          {remainder_division_block(RemainderQuestion::Marked)}));
  TypeEntry bare =
      fixed_type("chufa_yushu_daanwufuzhu_intable", "表内-除法(余数，无辅助标点)",
                 "表内除法(余数，无辅助标点)", {remainder_division_block(RemainderQuestion::Bare)});
  bare.list_title = fixed_title("表内除法(余数，答案无辅助标点)");
  registry.add(std::move(bare));
  // These two blocks are fixed at 9, so this mix ignores the range values of the two types above.
  registry.add(fixed_type("chenfa_chufa_intable", "表内-乘法除法混合", "表内乘法除法混合",
                          {multiplication_fact(kTable), division_fact(kTable)}));

  registry.add(
      fixed_type("lianchenfa_intable", "表内-连续乘法", "表内连续乘法", {multiplication_chain()}));
  registry.add(
      fixed_type("lianchufa_intable", "表内-连续除法", "表内连续除法", {division_chain()}));
  TypeEntry mixed_chains =
      fixed_type("lianchenfa_lianchufa_intable", "表内-连续乘法连续除法混合",
                 "表内连续乘法连续除法混合", {multiplication_chain(), division_chain()});
  // Without this selector the two chains would be drawn under the entry's default block choice.
  mixed_chains.selector = one_in_six_multiplies;
  registry.add(std::move(mixed_chains));
  registry.add(fixed_type("lianchenfa_lianchufa_ronghe_intable", "表内-连续乘法连续除法融合",
                          "表内连续乘法连续除法融合",
                          {divide_then_multiply(), multiply_then_divide()}));

  // A and B differ only in c_high: with 9 every added or subtracted number is 1..9, and with 99 it
  // is 1..99.
  registry.add(fixed_type("chenfa_jia_jian_A", "表内乘法与加法减法混合（A）",
                          "表内乘法与加法减法混合（A）", multiplication_pass(9)));
  registry.add(fixed_type("chenfa_jia_jian_B", "表内乘法与加法减法混合（B）",
                          "表内乘法与加法减法混合（B）", multiplication_pass(99)));
  registry.add(fixed_type("chufa_jia_jian_A", "表内除法与加法减法混合（A）",
                          "表内除法与加法减法混合（A）", division_pass(9)));
  registry.add(fixed_type("chufa_jia_jian_B", "表内除法与加法减法混合（B）",
                          "表内除法与加法减法混合（B）", division_pass(99)));
  // The titles take ASCII brackets, the buttons full-width ones.
  for (const auto& [letter, c_high] : {std::pair{"A", 9}, std::pair{"B", 99}}) {
    const std::string l(letter);
    // Each pass has four blocks, so the joined list has eight, which is what the 0x0F and 0xF0
    // masks below assume.
    TypeEntry e =
        fixed_type("chenfa_chufa_jia_jian_" + l, "表内乘法除法与加法减法混合（" + l + "）",
                   "表内乘法除法与加法减法混合(" + l + ")",
                   joined({multiplication_pass(c_high), division_pass(c_high)}));
    e.selector = one_in_four_multiplies;
    registry.add(std::move(e));
  }

  // Quiz variants always use the 1..9 table, whatever the range value of the type they share an id
  // with.
  registry.add(quiz_entry("chenfa_intable", "表内乘法", multiplication_fact(kTable)));
  registry.add(quiz_entry("chufa_intable", "表内除法", division_fact(kTable)));
}

// Three-digit numbers, every step within 0..1000, in the compact chain forms.
const ChainBounds kChains1000{100, 1000};
const ChainShape kThreeDigits{999, compact_chain};

void register_chains_within1000(Registry& registry) {
  registry.add(fixed_type("in1000_3_jia_3_jia_3", "1000以内 3位数+3位数+3位数",
                          "1000以内 3位数+3位数+3位数",
                          {chain_addition(kChains1000, kThreeDigits)}));
  registry.add(fixed_type("in1000_3_jian_3_jian_3", "1000以内 3位数-3位数-3位数",
                          "1000以内 3位数-3位数-3位数",
                          {chain_subtraction(kChains1000, kThreeDigits)}));
  registry.add(fixed_type(
      "in1000_3weishu_lianxu_jia_jian_hunhe", "1000以内 3位数连续加法减法混合",
      "1000以内 3位数连续加法减法混合",
      {chain_addition(kChains1000, kThreeDigits), chain_subtraction(kChains1000, kThreeDigits)}));
  registry.add(fixed_type("in1000_3weishu_lianxu_jia_jian_ronghe", "1000以内 3位数连续加法减法融合",
                          "1000以内 3位数连续加法减法融合",
                          {add_then_subtract(kChains1000, kThreeDigits),
                           subtract_then_add(kChains1000, kThreeDigits)}));
}

}  // namespace

void register_grade2(Registry& registry) {
  // The groups share one registry and are added in this order.
  register_table_types(registry);
  register_within1000(registry);
  register_chains_within1000(registry);
}

}  // namespace xingya::problems::grade2
