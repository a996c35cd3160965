#include "problems/practice/bidaxiao.h"

#include <string>

namespace xingya::problems {
namespace {

constexpr const char* kRangeKey = "number_a_bidaxiao";
// Within ten thousand is second-grade work; five digits still leave a line of two numbers short,
// and the draw costs the same for every N.
constexpr std::int64_t kLargestRange = 99'999;

std::string_view sign(std::int64_t a, std::int64_t b) {
  if (a > b) return ">";
  if (a < b) return "<";
  return "=";
}

// "a 〇 b " and "a > b ", each with its trailing blank.
ProblemPair comparison(std::int64_t a, std::int64_t b) {
  const std::string left = std::to_string(a) + " ";
  const std::string right = " " + std::to_string(b) + " ";
  return {left + "〇" + right, left + std::string(sign(a, b)) + right};
}

// Every draw is a problem, equal numbers included: there is no test to fail.
std::optional<Wording> compare(BlockContext& context) {
  const std::int64_t a = context.random.uniform(1, context.range());
  const std::int64_t b = context.random.uniform(1, context.range());
  return [a, b](const FormContext&) { return comparison(a, b); };
}

}  // namespace

void register_bidaxiao(Registry& registry) {
  TypeEntry entry;
  entry.id = "bidaxiao";
  entry.title = fixed_title("比大小");
  entry.blocks = {compare};
  entry.ranges = {{kRangeKey, "20", [](const Options&) { return std::int64_t{1}; }, kLargestRange}};
  entry.variants = VariantForms::Single;
  entry.list_log = ListLog::CountOnly;
  registry.add(std::move(entry));
}

}  // namespace xingya::problems
