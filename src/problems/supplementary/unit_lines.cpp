/*
 * Turns a Line into its question and answer text. tokens_of splits the pattern, and word_line
 * walks the tokens left to right, taking numbers from the shown and blank lists through two
 * separate cursors and passing each plain token through unit_text. form_blocks wraps each Form's
 * draw and word steps into a Block, so a failed test yields no wording for that attempt.
 */
#include "problems/supplementary/unit_lines.h"

#include <array>
#include <utility>

#include "problems/common/forms.h"
#include "problems/common/unit_conversion.h"

namespace xingya::problems::supplementary {
namespace {

struct UnitName {
  std::string_view symbol;
  std::string_view chinese;
};

constexpr std::array<UnitName, 5> kLengthUnits = {
    {{"km", "千米"}, {"m", "米"}, {"dm", "分米"}, {"cm", "厘米"}, {"mm", "毫米"}}};

// Only a token that is exactly a unit symbol is translated, and only after its "%" marks are
// filled in, so "%cm" printing "3cm" stays as it is; a unit must stand as its own token to become
// 厘米.
std::string unit_text(std::string_view token, UnitNames units) {
  if (units == UnitNames::Chinese) {
    for (const UnitName& unit : kLengthUnits) {
      if (token == unit.symbol) return std::string(unit.chinese);
    }
  }
  return std::string(token);
}

// Splits at each single blank. Two blanks in a row give an empty token, and a leading blank gives
// an empty first token. A trailing blank adds nothing, and an empty pattern gives no tokens.
std::vector<std::string_view> tokens_of(std::string_view pattern) {
  std::vector<std::string_view> tokens;
  while (!pattern.empty()) {
    const auto end = pattern.find(' ');
    tokens.push_back(pattern.substr(0, end));
    if (end == std::string_view::npos) break;
    pattern.remove_prefix(end + 1);
  }
  return tokens;
}

}  // namespace

Line blanks_line(std::string pattern, std::vector<std::int64_t> shown,
                 std::vector<std::int64_t> blanks) {
  return {std::move(pattern), std::move(shown), std::move(blanks), std::nullopt, {}, false};
}

Line ended_line(std::string pattern, std::vector<std::int64_t> shown, std::string tail) {
  return {std::move(pattern), std::move(shown), {}, std::nullopt, std::move(tail), false};
}

Line compared_line(std::string pattern, std::vector<std::int64_t> shown, std::int64_t left,
                   std::int64_t right) {
  return {std::move(pattern), std::move(shown), {}, std::pair(left, right), {}, false};
}

// Example: pattern "%.%0 m = _ cm" with shown {3, 5}, blanks {350}, separator " " and Chinese
// units asks "3.50 米 = " then kBlank then " 厘米". The answer has filled(350) in place of the blank.
// A tight line drops the separator whatever the style says.
ProblemPair word_line(const Line& line, const LineStyle& style) {
  const std::string_view separator = line.tight ? "" : style.separator;
  ProblemPair pair;
  std::size_t next_shown = 0;
  std::size_t next_blank = 0;
  bool first = true;
  for (std::string_view token : tokens_of(line.pattern)) {
    if (!first) {
      pair.question += separator;
      pair.answer += separator;
    }
    first = false;
    if (token == "_") {
      // at() throws std::out_of_range when the pattern holds more "_" tokens than there are blank
      // values; the same holds for "%" marks against shown.
      const std::int64_t value = line.blanks.at(next_blank++);
      pair.question += kBlank;
      pair.answer += line.tight ? "(" + std::to_string(value) + ")" : filled(value);
      continue;
    }
    if (token == kCompareCircle) {
      pair.question += kCompareCircle;
      pair.answer += line.compared ? compare_sign(line.compared->first, line.compared->second)
                                   : kCompareCircle;
      continue;
    }
    std::string text;
    for (char ch : token) {
      if (ch == '%') {
        text += std::to_string(line.shown.at(next_shown++));
      } else {
        text += ch;
      }
    }
    text = unit_text(text, style.units);
    pair.question += text;
    pair.answer += text;
  }
  // The tail goes on the answer only, so a question ending in "=" stays open.
  pair.answer += line.tail;
  return pair;
}

std::vector<Block> form_blocks(const std::vector<Form>& forms, LineStyle style) {
  std::vector<Block> blocks;
  blocks.reserve(forms.size());
  for (const Form& form : forms) {
    // The lambda captures the form and the style by value; each run draws fresh numbers from the
    // context's random.
    blocks.push_back([form, style](BlockContext& c) -> std::optional<Wording> {
      const std::optional<Line> line = form.word(form.draw(c.random));
      if (!line) return std::nullopt;
      return fixed_wording(word_line(*line, style));
    });
  }
  return blocks;
}

// The inclusive hi of the header is handed to stepped as hi + 1, e.g. lo 10, hi 90, step 10
// becomes stepped(10, 91, 10).
std::int64_t stepped_to(Random& random, std::int64_t lo, std::int64_t hi, std::int64_t step) {
  return random.stepped(lo, hi + 1, step);
}

}  // namespace xingya::problems::supplementary
