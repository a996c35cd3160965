#include "problems/grade1/within10.h"

#include <utility>

#include "problems/common/chains.h"
#include "problems/common/two_number_blocks.h"

namespace xingya::problems::grade1 {
namespace {

std::int64_t floor_of(const Options& options) { return options.chu0 ? 1 : 0; }

// Chains draw three numbers and keep every step within the limit.
const ChainBounds kChains{std::nullopt, 10};

// With the floor f every addend is at least f, so a sum needs N >= 2f; subtraction draws
// from f..N, which is empty below f.
RangeRule range_rule(std::string key, bool addition_only) {
  RangeRule rule;
  rule.key = std::move(key);
  rule.preset = "10";
  if (addition_only) {
    rule.minimum = [](const Options& o) { return 2 * floor_of(o); };
  } else {
    rule.minimum = floor_of;
  }
  return rule;
}

TypeEntry entry(std::string id, std::string label, TitleFunction title, std::vector<Block> blocks) {
  TypeEntry e;
  e.id = std::move(id);
  e.label = std::move(label);
  e.title = std::move(title);
  e.blocks = std::move(blocks);
  e.reads_chu0 = true;
  return e;
}

TypeEntry range_entry(std::string id, std::string label, std::string suffix,
                      std::vector<Block> blocks, bool addition_only) {
  std::string key = "number_a_" + id;
  TypeEntry e = entry(std::move(id), std::move(label), range_title(key, std::move(suffix)),
                      std::move(blocks));
  e.ranges.push_back(range_rule(std::move(key), addition_only));
  return e;
}

}  // namespace

void register_within10(Registry& registry) {
  // Operands up to 9 only, so sums stop at 18 whatever N is.
  const Block addition = sum_within({kFloor, 9}, kRange);
  // Both numbers up to N, the difference never above 10.
  const Block subtraction = difference_within({kFloor, kRange}, 10);
  registry.add(range_entry("in10_jia", "10以内-加法", "以内加法", {addition}, true));
  registry.add(range_entry("in10_jian", "10以内-减法", "以内减法", {subtraction}, false));
  registry.add(range_entry("in10_jia_and_jian", "10以内-加法减法混合", "以内加法减法混合",
                           {addition, subtraction}, false));
  registry.add(entry("in10_lianjia", "10以内-连续加法", fixed_title("10以内连续加法"),
                     {chain_addition(kChains)}));
  registry.add(entry("in10_lianjian", "10以内-连续减法", fixed_title("10以内连续减法"),
                     {chain_subtraction(kChains)}));
  registry.add(entry("in10_lianjia_and_lianjian", "10以内-连续加法连续减法混合",
                     fixed_title("10以内连续加法连续减法混合"),
                     {chain_addition(kChains), chain_subtraction(kChains)}));
  registry.add(entry("in10_lianjia_and_lianjian_ronghe", "10以内-连续加法连续减法融合",
                     fixed_title("10以内连续加法连续减法融合"),
                     {add_then_subtract(kChains), subtract_then_add(kChains)}));
}

}  // namespace xingya::problems::grade1
