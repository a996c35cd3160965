#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "problems/common/random.h"

namespace xingya::problems::grade1 {

// Problems on a template page: seven rows of four.
inline constexpr std::size_t kTemplateProblems = 28;

// The make-ten, break-ten and level-ten types. Their pages are copies of a prepared sheet
// "Sheet1" of a workbook in the asset folder; only the problems, the title and the header are
// written into it, so the types carry no text modes and no answers.
struct TemplateType {
  std::string_view id;             // generator name, e.g. coushifa_A
  std::string_view title;          // button label and type title, e.g. "凑十法(A)"
  std::string_view template_file;  // e.g. "凑十法(A).xlsx", in the asset folder
  bool subtraction = false;        // teen minus one digit instead of one digit plus one digit
  std::string_view lead;           // blanks before the first number, to sit under the drawing
  bool fixed_width = false;        // columns A to D get the fixed width 21.4
};

// The four types in button order.
std::span<const TemplateType> template_types();

// By generator name; nullptr for any other name.
const TemplateType* find_template_type(std::string_view id);

// One page's questions in drawing order: carrying sums of two one-digit numbers (11 to 18), or
// a one-digit number taken from a teen number with a smaller units digit (2 to 9 left). The
// ranges are fixed and always satisfiable, so the rejection loop needs no budget.
std::vector<std::string> draw_template_questions(const TemplateType& type, Random& random,
                                                 std::size_t count = kTemplateProblems);

}  // namespace xingya::problems::grade1
