#include "problems/grade3b/compact_forms.h"

#include <string>

namespace xingya::problems::grade3b {
namespace {

constexpr int kNoBlank = -1;

// How one rendering of the expression (without "=") differs from the full compact line.
struct Rendering {
  int blank = kNoBlank;  // number written in this place becomes a blank
  bool filled = false;   // ... or, in an answer, the number inside "( )"
  unsigned gaps = 0;     // bit i: operator i is left out
  bool spaced = false;   // one blank on each side of every operator
};

std::string written(const CompactShape& shape, const CompactLine& line, const Rendering& how) {
  std::string out;
  int number = 0, op = 0;
  for (char piece : shape.pattern) {
    if (piece == 'N') {
      const std::int64_t value = line.numbers.at(number);
      if (number == how.blank) {
        out += how.filled ? filled(value) : std::string(kBlank);
      } else {
        out += std::to_string(value);
      }
      ++number;
    } else if (piece == 'O') {
      const std::string_view sign = line.operators.at(op);
      if ((how.gaps >> op) & 1U) {
        out += shape.gap;
      } else if (how.spaced) {
        out.append(" ").append(sign).append(" ");
      } else {
        out += sign;
      }
      ++op;
    } else {
      out += piece;
    }
  }
  return out;
}

ProblemPair plain_pair(const CompactShape& shape, const CompactLine& line,
                       const std::string& full) {
  const std::string shown = written(shape, line, {.spaced = shape.spaced_plain});
  return {shown + (shape.spaced_plain ? " =" : "="), full};
}

// 填空 draw k: 1 blanks the number written last, 3 the one written first.
ProblemPair blank_pair(const CompactShape& shape, const CompactLine& line, std::int64_t k,
                       const std::string& result) {
  const int place = 3 - static_cast<int>(k);
  return {written(shape, line, {.blank = place}) + "=" + result,
          written(shape, line, {.blank = place, .filled = true}) + "=" + result};
}

}  // namespace

ProblemPair compact_pair(const CompactShape& shape, const CompactLine& line,
                         const FormContext& context) {
  const std::string result = std::to_string(line.result);
  const std::string full = written(shape, line, {}) + "=" + result;
  switch (context.mode) {
    case TextMode::Tiankong:
      return blank_pair(shape, line, context.random.uniform(1, 3), result);
    case TextMode::SuanshiTiankong: {
      const auto k = context.random.uniform(1, 4);
      if (k == 4) return plain_pair(shape, line, full);
      return blank_pair(shape, line, k, result);
    }
    case TextMode::TianYunsuanfu: {
      const bool high = context.difficulty == OperatorDifficulty::High;
      std::int64_t k = 0;
      if (!high || shape.operator_draw_always) k = context.random.uniform(1, 2);
      const unsigned gaps = high ? 3U : 1U << (k - 1);
      return {written(shape, line, {.gaps = gaps}) + "=" + result, full};
    }
    case TextMode::Plain:
      break;
  }
  return plain_pair(shape, line, full);
}

Wording compact(CompactShape shape, CompactLine line) {
  return [=](const FormContext& context) { return compact_pair(shape, line, context); };
}

}  // namespace xingya::problems::grade3b
