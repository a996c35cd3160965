/*
 * Lays out vertical-calculation cells as text. column_line fixes each number in a six-character
 * line, and the cell builders stack these lines around kRule, shaping the question by the
 * VerticalMode that vertical_mode derives from the options. Each builder writes the full answer
 * first and only then blanks digits for the fill-in form. It does so by overwriting characters at
 * kTensAt or kOnesAt.
 */
#include "problems/vertical/vertical_forms.h"

#include <array>
#include <vector>

namespace xingya::problems::vertical {
namespace {

// Zero-based indices of the tens and ones digits within a column_line.
constexpr std::size_t kTensAt = 3;
constexpr std::size_t kOnesAt = 5;

// Where a digit of a column line stands.
struct DigitPlace {
  std::string* line;
  std::size_t at;
};

// A one-digit number offers only its ones place, so 47 over 5 gives three candidates.
void digit_places(std::string& line, std::int64_t n, std::vector<DigitPlace>& places) {
  if (n >= 10) places.push_back({&line, kTensAt});
  places.push_back({&line, kOnesAt});
}

// The sign is one character, so it takes the digit's place exactly.
void hide(const DigitPlace& place) { (*place.line)[place.at] = kTiankongFuhao[0]; }

std::string equation(std::int64_t a, std::string_view op, std::int64_t b) {
  return std::to_string(a) + " " + std::string(op) + " " + std::to_string(b);
}

}  // namespace

VerticalMode vertical_mode(const Options& options) {
  // 填空 overrides the radio buttons; any shushi_moshi other than 2 or 3 falls back to Both.
  if (options.tiankong) return VerticalMode::FillIn;
  switch (options.shushi_moshi) {
    case 2:
      return VerticalMode::ColumnOnly;
    case 3:
      return VerticalMode::EquationOnly;
    default:
      return VerticalMode::Both;
  }
}

std::string_view vertical_suffix(VerticalMode mode) {
  switch (mode) {
    case VerticalMode::FillIn:
      return "竖式填空";
    case VerticalMode::ColumnOnly:
      return "仅竖式";
    case VerticalMode::EquationOnly:
      return "仅算式";
    case VerticalMode::Both:
      break;
  }
  return "算式+竖式";
}

// Example: column_line("+", 7) is "+    7", and column_line("", 42) is "   4 2".
std::string column_line(std::string_view sign, std::int64_t n) {
  std::string line = sign.empty() ? std::string(" ") : std::string(sign);
  line += "  ";
  line += n >= 10 ? std::to_string(n / 10) : std::string(" ");
  line += " ";
  line += std::to_string(n % 10);
  return line;
}

ProblemPair two_operand_cell(std::int64_t top, std::string_view op, std::int64_t bottom,
                             VerticalMode mode, Random& random) {
  const std::int64_t result = op == "+" ? top + bottom : top - bottom;
  std::string top_line = column_line("", top);
  std::string op_line = column_line(op, bottom);
  const std::string result_line = column_line("", result);
  const std::string rule(kRule);
  const std::string eq = equation(top, op, bottom) + " =";

  ProblemPair pair;
  // The answer is assembled before the switch, so hiding a digit in top_line or op_line afterwards
  // leaves the answer complete.
  pair.answer = equation(top, op, bottom) + " = " + std::to_string(result) + "\n" + top_line +
                "\n" + op_line + "\n" + rule + "\n" + result_line + "\n";
  switch (mode) {
    case VerticalMode::FillIn: {
      std::vector<DigitPlace> places;
      digit_places(top_line, top, places);
      digit_places(op_line, bottom, places);
      // Index drawn uniformly from 0 to places.size() - 1.
      hide(places[static_cast<std::size_t>(
          random.uniform(0, static_cast<std::int64_t>(places.size()) - 1))]);
      pair.question = top_line + "\n" + op_line + "\n" + rule + "\n" + result_line + "\n";
      break;
    }
    case VerticalMode::Both:
      pair.question = eq + "\n" + top_line + "\n" + op_line + "\n" + rule + "\n\n";
      break;
    case VerticalMode::ColumnOnly:
      pair.question = top_line + "\n" + op_line + "\n" + rule + "\n\n";
      break;
    case VerticalMode::EquationOnly:
      // Five line breaks, as many as the Both question, so both cells take the same height.
      pair.question = eq + "\n\n\n\n\n";
      break;
  }
  return pair;
}

ProblemPair three_operand_cell(std::int64_t a, std::string_view op1, std::int64_t b,
                               std::string_view op2, std::int64_t c, VerticalMode mode,
                               Random& random) {
  const std::int64_t x = op1 == "+" ? a + b : a - b;
  const std::int64_t y = op2 == "+" ? x + c : x - c;
  std::string top_line = column_line("", a);
  std::string first_line = column_line(op1, b);
  const std::string x_line = column_line("", x);
  std::string second_line = column_line(op2, c);
  const std::string y_line = column_line("", y);
  const std::string rule(kRule);
  const std::string eq =
      equation(a, op1, b) + " " + std::string(op2) + " " + std::to_string(c) + " =";

  ProblemPair pair;
  // Built before the hides below, for the same reason; here the result follows "=" directly.
  pair.answer = eq + std::to_string(y) + "\n" + top_line + "\n" + first_line + "\n" + rule + "\n" +
                x_line + "\n" + second_line + "\n" + rule + "\n" + y_line;
  switch (mode) {
    case VerticalMode::FillIn: {
      // The tens places are listed without checking; chain_block's draws from 10 to 99 make sure a
      // and b have them.
      const std::array<DigitPlace, 4> upper = {
          DigitPlace{&top_line, kTensAt}, DigitPlace{&top_line, kOnesAt},
          DigitPlace{&first_line, kTensAt}, DigitPlace{&first_line, kOnesAt}};
      hide(upper[static_cast<std::size_t>(random.uniform(0, 3))]);
      // A second, separate hide blanks either the tens or the ones digit of C.
      hide(DigitPlace{&second_line, random.uniform(0, 1) == 0 ? kTensAt : kOnesAt});
      pair.question = top_line + "\n" + first_line + "\n" + rule + "\n" + x_line + "\n" +
                      second_line + "\n" + rule + "\n" + y_line;
      break;
    }
    case VerticalMode::Both:
      pair.question = eq + "\n" + top_line + "\n" + first_line + "\n" + rule + "\n\n" +
                      second_line + "\n" + rule + "\n";
      break;
    case VerticalMode::ColumnOnly:
      pair.question =
          top_line + "\n" + first_line + "\n" + rule + "\n\n" + second_line + "\n" + rule + "\n";
      break;
    case VerticalMode::EquationOnly:
      // Seven line breaks match the Both question.
      pair.question = eq + std::string(7, '\n');
      break;
  }
  return pair;
}

}  // namespace xingya::problems::vertical
