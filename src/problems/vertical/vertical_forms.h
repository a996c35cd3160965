#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "problems/common/random.h"

namespace xingya::problems::vertical {

// The form of every cell of a vertical-calculation run. The main window's 填空 wins over the
// window's radio buttons (1 算式+竖式, 2 仅竖式, 3 仅算式).
enum class VerticalMode { FillIn = 0, Both = 1, ColumnOnly = 2, EquationOnly = 3 };

VerticalMode vertical_mode(const Options& options);

// The file-name suffix of a mode: "竖式填空", "算式+竖式", "仅竖式" or "仅算式".
std::string_view vertical_suffix(VerticalMode mode);

// The sign that stands in for a hidden digit of a fill-in cell.
inline constexpr std::string_view kTiankongFuhao = "_";
// The rule under the operands: four EM DASHes.
inline constexpr std::string_view kRule = "————";

// A column line six characters wide at most: the sign (or a blank) in position 1, the tens
// digit in position 4 and the ones digit in position 6, no trailing blank. n is 0 to 99.
std::string column_line(std::string_view sign, std::int64_t n);

// One two-operand problem, top operand first: every line is followed by a line break. The
// fill-in form hides one operand digit, drawn uniformly from the operands' digits.
ProblemPair two_operand_cell(std::int64_t top, std::string_view op, std::int64_t bottom,
                             VerticalMode mode, Random& random);

// One three-operand problem A op1 B op2 C worked in two steps. The fill-in form hides one digit
// of A or B (draw 0..3) and then one of C (draw 0..1); neither the fill-in question nor the
// answer ends with a line break, the other questions do.
ProblemPair three_operand_cell(std::int64_t a, std::string_view op1, std::int64_t b,
                               std::string_view op2, std::int64_t c, VerticalMode mode,
                               Random& random);

}  // namespace xingya::problems::vertical
