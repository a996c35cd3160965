/*
 * Registers four types whose pages fill a prepared workbook sheet. Two share one carrying-addition
 * block and two share one borrowing-subtraction block, each built once with `plain` as its
 * wording. template_type turns an id, a title, one block and the sheet settings into a
 * Template-layout entry with no variant forms.
 */
#include "problems/grade1/template_problems.h"

#include <string>
#include <utility>

#include "problems/common/forms.h"
#include "problems/common/two_number_blocks.h"

namespace xingya::problems::grade1 {
namespace {

// The plain question "a op b = " in every text mode: the template sheet does not read them.
Wording plain(std::int64_t a, std::string_view op, std::int64_t b, std::int64_t x) {
  // The wording ignores the context's text mode and always passes TextMode::Plain, keeping only
  // its difficulty and random source.
  return [=](const FormContext& context) {
    return two_operand_pair(a, op, b, x, {TextMode::Plain, context.difficulty, context.random});
  };
}

TypeEntry template_type(std::string id, std::string title, Block block, std::string lead,
                        bool fixed_width) {
  TypeEntry e;
  e.id = std::move(id);
  e.label = title;
  e.title = fixed_title(title);
  e.blocks = {std::move(block)};
  e.layout = SheetLayout::Template;
  e.variants = VariantForms::None;
  // The workbook file is the title plus ".xlsx". The lead and the fixed-width flag are the only
  // settings in which the two make-ten types differ.
  e.template_sheet = {title + ".xlsx", std::move(lead), fixed_width};
  return e;
}

}  // namespace

void register_template_problems(Registry& registry) {
  const Block carrying_addition = carrying_sum_of_two_digits(plain);
  const Block teen_subtraction = borrowing_teen_difference(plain);
  registry.add(template_type("coushifa_A", "凑十法(A)", carrying_addition, "", true));
  registry.add(template_type("coushifa_B", "凑十法(B)", carrying_addition, "   ", false));
  registry.add(template_type("poshifa", "破十法", teen_subtraction, "  ", false));
  registry.add(template_type("pingshifa", "平十法", teen_subtraction, "", false));
}

}  // namespace xingya::problems::grade1
