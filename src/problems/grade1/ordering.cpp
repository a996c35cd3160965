/*
 * Reads and checks the two typed bounds of the ordering type, draws five distinct numbers per
 * item, and registers the type. read_ordering_value serves both as the range rules' parser and
 * inside read_ordering_range. The block takes the already checked numbers from the context, so
 * ordering_pair sees a range that passed the check and throws only when handed one that did not.
 */
#include "problems/grade1/ordering.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "problems/common/range_value.h"
#include "problems/common/utf8.h"

namespace xingya::problems::grade1 {
namespace {

// Characters, not bytes: the entry is three characters wide whatever is typed into it.
constexpr std::size_t kMaxEntryChars = 3;

// The separator goes only between numbers, so one number gives no separator and an empty list
// gives an empty string.
std::string join(const std::vector<std::int64_t>& numbers, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out.append(separator);
    out.append(std::to_string(numbers[i]));
  }
  return out;
}

}  // namespace

std::optional<std::int64_t> read_ordering_value(std::string_view text) {
  const auto decoded = decode_utf8(text);
  // The length limit counts code points before trimming, so blanks count too: " 12 " is four
  // characters and refused.
  if (!decoded || decoded->size() > kMaxEntryChars) return std::nullopt;
  std::u32string_view value = trim_white_space({decoded->data(), decoded->size()});
  const bool negative = value.starts_with(U'-');
  // At most one leading sign is removed; a second one is left for read_digits.
  if (negative || value.starts_with(U'+')) value.remove_prefix(1);
  const auto number = read_digits(value);
  if (!number) return std::nullopt;
  return negative ? -*number : *number;
}

std::optional<OrderingRange> read_ordering_range(std::string_view low_text,
                                                 std::string_view high_text) {
  const auto low = read_ordering_value(low_text);
  const auto high = read_ordering_value(high_text);
  // 1..4 holds only four numbers and is refused; 1..5 is accepted.
  if (!low || !high || *high - *low < 4) return std::nullopt;
  return OrderingRange{*low, *high};
}

std::optional<OrderingRange> read_ordering_range(const Options& options) {
  return read_ordering_range(options.range(std::string(kOrderingKeyA)),
                             options.range(std::string(kOrderingKeyB)));
}

ProblemPair ordering_pair(const OrderingRange& range, Random& random) {
  // Fewer than five numbers would never finish the item.
  if (range.high - range.low < static_cast<std::int64_t>(kOrderingNumbers) - 1) {
    throw std::invalid_argument("ordering range holds fewer than five numbers");
  }
  std::vector<std::int64_t> numbers;
  // Repeated numbers are redrawn. With exactly five numbers in range, the last one found has one
  // chance in five per draw.
  while (numbers.size() < kOrderingNumbers) {
    const auto n = random.uniform(range.low, range.high);
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  }
  // The question line keeps the drawing order because it is built before the sort.
  const std::string shown = join(numbers, "、") + "\n";
  std::sort(numbers.begin(), numbers.end());
  // Both question and answer start with the unsorted line; only the second line differs: the
  // guide, or the sorted numbers joined by " < ".
  return {shown + std::string(kOrderingGuide), shown + join(numbers, " < ")};
}

std::vector<ProblemPair> draw_ordering(const OrderingRange& range, std::size_t count,
                                       Random& random) {
  std::vector<ProblemPair> items;
  items.reserve(count);
  while (items.size() < count) items.push_back(ordering_pair(range, random));
  return items;
}

void register_ordering(Registry& registry) {
  // Only key and preset are given; minimum, maximum and parse keep their defaults until set below.
  RangeRule low{std::string(kOrderingKeyA), std::string(kOrderingPresetA)};
  low.parse = read_ordering_value;
  // Three characters hold the numbers -99 to 999.
  low.minimum = [](const Options&) { return std::int64_t{-99}; };
  // Three characters hold -99 to 999.
  low.maximum = 999;
  RangeRule high{std::string(kOrderingKeyB), std::string(kOrderingPresetB)};
  high.parse = read_ordering_value;
  high.maximum = low.maximum;
  // Five distinct numbers need a range at least four wide.
  high.minimum = [](const Options& options) {
    // When the low text does not read as a number, the minimum falls back to 4, i.e. 0 + 5 - 1.
    return read_ordering_value(options.range(std::string(kOrderingKeyA))).value_or(0) +
           static_cast<std::int64_t>(kOrderingNumbers) - 1;
  };

  TypeEntry e;
  e.id = "andaxiaopailie";
  e.label = "按大小排列";
  e.title = fixed_title(std::string(kOrderingTitle));
  e.blocks = {[](BlockContext& c) -> std::optional<Wording> {
    // Every draw is kept: the five numbers are drawn until they differ.
    const ProblemPair pair = ordering_pair({c.range(0), c.range(1)}, c.random);
    // The pair is captured by value, so every text form returns the same item.
    return [pair](const FormContext&) { return pair; };
  }};
  e.ranges = {std::move(low), std::move(high)};
  e.layout = SheetLayout::ThreeColumnOrdering;
  e.variants = VariantForms::None;
  registry.add(std::move(e));
}

}  // namespace xingya::problems::grade1
