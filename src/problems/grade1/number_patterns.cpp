#include "problems/grade1/number_patterns.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "problems/common/forms.h"

namespace xingya::problems::grade1 {
namespace {

constexpr std::int64_t kLastTerm = 100;

// Selector 1..7 picks step 1, 8 step 2, 9 step 5, 10 step 10.
std::int64_t step_of(std::int64_t selector) {
  switch (selector) {
    case 8:
      return 2;
    case 9:
      return 5;
    case 10:
      return 10;
    default:
      return 1;
  }
}

bool run_length(std::int64_t span) { return span >= 3 && span <= 5; }

// The run's terms, from position a towards b with b itself left out; nothing when the two ends
// are not 3 to 5 apart.
std::optional<std::vector<std::int64_t>> draw_run(Random& random) {
  const auto step = step_of(random.uniform(1, 10));
  const auto n = kLastTerm / step;
  const auto a = random.uniform(0, n - 1);
  const auto b = random.uniform(0, n - 1);
  std::int64_t direction = 0;
  if (run_length(b - a)) direction = 1;
  if (run_length(a - b)) direction = -1;
  if (direction == 0) return std::nullopt;
  std::vector<std::int64_t> terms;
  for (auto i = a; i != b; i += direction) terms.push_back((i + 1) * step);
  return terms;
}

// A 3-term run gets one blank; a longer one two independent draws, which may coincide.
std::vector<bool> draw_blanks(std::size_t length, Random& random) {
  std::vector<bool> blank(length, false);
  const auto last = static_cast<std::int64_t>(length) - 1;
  blank[static_cast<std::size_t>(random.uniform(0, last))] = true;
  if (length > 3) blank[static_cast<std::size_t>(random.uniform(0, last))] = true;
  return blank;
}

// The run's terms with their blanks drawn: the question shows "(   )", the answer "( n )".
ProblemPair pattern_pair(const std::vector<std::int64_t>& terms, Random& random) {
  const std::vector<bool> blank = draw_blanks(terms.size(), random);
  ProblemPair pair;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (i > 0) {
      pair.question += "、";
      pair.answer += "、";
    }
    const std::string term = std::to_string(terms[i]);
    pair.question += blank[i] ? std::string(kBlank) : term;
    pair.answer += blank[i] ? filled(terms[i]) : term;
  }
  return pair;
}

// One attempt of the frame: a run whose ends fall 3 to 5 apart, else nothing. The blanks are
// the wording's draws, made only for a kept run.
std::optional<Wording> number_pattern(BlockContext& c) {
  auto terms = draw_run(c.random);
  if (!terms) return std::nullopt;
  return [terms = std::move(*terms)](const FormContext& form) {
    return pattern_pair(terms, form.random);
  };
}

}  // namespace

ProblemPair number_pattern_pair(Random& random) {
  std::optional<std::vector<std::int64_t>> terms;
  while (!terms) terms = draw_run(random);
  return pattern_pair(*terms, random);
}

std::vector<ProblemPair> draw_number_patterns(std::size_t count, Random& random) {
  std::vector<ProblemPair> items;
  items.reserve(count);
  while (items.size() < count) items.push_back(number_pattern_pair(random));
  return items;
}

void register_number_patterns(Registry& registry) {
  TypeEntry e;
  e.id = "anguilvtianshuzi";
  e.label = "按规律填数字";
  e.title = fixed_title(std::string(kNumberPatternTitle));
  e.blocks = {number_pattern};
  e.layout = SheetLayout::ThreeColumn;
  e.variants = VariantForms::None;
  registry.add(std::move(e));
}

}  // namespace xingya::problems::grade1
