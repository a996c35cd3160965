#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "problems/common/expression.h"
#include "problems/common/options.h"
#include "problems/common/type_entry.h"

namespace xingya::problems {

// One line of the quiz's type list: the label it shows and the plain mixed-sheet variant it
// runs, looked up in the registry by that name.
struct QuizType {
  std::string_view label;
  std::string_view variant;
};

inline constexpr std::size_t kQuizTypeCount = 81;

// The list in its fixed order.
const std::array<QuizType, kQuizTypeCount>& quiz_types();

// The biggest count a round takes; a child never answers more, and the counters stay narrow.
inline constexpr int kQuizMaxCount = 9999;

// The option snapshot a round hands to its variant: the quiz's own count in place of the
// mixed-sheet per-type count, and an empty range value of the type read as its dialog's preset.
Options quiz_options(Options base, const TypeEntry& entry, int count);

// A typed answer (or count): a whole number in decimal, with blanks around it, a leading sign
// and full-width digits allowed.
struct TypedNumber {
  enum class Kind {
    NotANumber,  // empty, letters, a decimal point, ...: ignored
    Whole,
    TooLarge,  // a whole number beyond 64 bits: it equals no question's value
  };
  Kind kind = Kind::NotANumber;
  std::int64_t value = 0;  // meaningful for Whole
};

TypedNumber read_typed_number(std::string_view text);

// Whether a typed answer is right for a question's value (a quotient counts when it is exactly
// that whole number).
bool is_right_answer(const TypedNumber& answer, const Value& expected);

// The accuracy figure against the whole count: (count - wrong) / count * 100, exact halves to
// the even neighbour, e.g. 88 for 8 with one wrong, 62 with three.
int accuracy_percent(int count, int wrong);
std::string accuracy_text(int count, int wrong);  // "88%"

// What the correction round says to a wrong answer, one drawn at a time.
inline constexpr std::array<std::string_view, 6> kCorrectionPhrases = {
    "又答错了呢!", "还是答错了!", "错了!再想想!", "仍然不对啊!", "不对!不对!", "错了!错了!"};

}  // namespace xingya::problems
