/*
 * Builds the conversion blocks for units a thousand apart. Each block draws one number, scales it
 * by kFactor, and returns a question and answer pair fixed at draw time, wrapped in a wording that
 * ignores the form context. compare_sign gives the sign for comparison items.
 */
#include "problems/common/unit_conversion.h"

#include <string>
#include <utility>

namespace xingya::problems {

namespace {

constexpr std::int64_t kFactor = 1000;

// "{n}{unit} = " + gap + "{unit}", and the answer with the result between the brackets.
ProblemPair conversion_pair(std::int64_t n, std::string_view from, std::int64_t result,
                            std::string_view to, std::string_view gap) {
  // Question and answer share this lead: 3千克 = (     )克 against 3千克 = (3000)克.
  const std::string lead = std::to_string(n) + std::string(from) + " = ";
  return {lead + std::string(gap) + std::string(to),
          lead + "(" + std::to_string(result) + ")" + std::string(to)};
}

}  // namespace

Wording fixed_wording(ProblemPair pair) {
  return [pair = std::move(pair)](const FormContext&) { return pair; };
}

Block large_to_small(UnitPair units) {
  return [units](BlockContext& c) -> std::optional<Wording> {
    // No test follows the draw, so this block never returns nothing.
    const std::int64_t a = c.random.uniform(1, 9);
    return fixed_wording(conversion_pair(a, units.large, a * kFactor, units.small, kWideGap));
  };
}

Block small_to_large(UnitPair units) {
  return [units](BlockContext& c) -> std::optional<Wording> {
    const std::int64_t b = c.random.stepped(1000, 10000, 1000);
    // The narrow gap is used because the answer here is a single digit.
    return fixed_wording(conversion_pair(b, units.small, b / kFactor, units.large, kNarrowGap));
  };
}

std::string_view compare_sign(std::int64_t left, std::int64_t right) {
  // compare_sign(5, 3) gives ">", and equal amounts give "=".
  if (left > right) return ">";
  if (left < right) return "<";
  return "=";
}

}  // namespace xingya::problems
