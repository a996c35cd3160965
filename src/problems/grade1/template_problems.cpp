#include "problems/grade1/template_problems.h"

#include <array>

#include "problems/common/forms.h"

namespace xingya::problems::grade1 {
namespace {

constexpr std::array<TemplateType, 4> kTypes{{
    {"coushifa_A", "凑十法(A)", "凑十法(A).xlsx", false, "", true},
    {"coushifa_B", "凑十法(B)", "凑十法(B).xlsx", false, "   ", false},
    {"poshifa", "破十法", "破十法.xlsx", true, "  ", false},
    {"pingshifa", "平十法", "平十法.xlsx", true, "", false},
}};

// The plain question "a op b = " of the default two-operand forms; it draws nothing.
std::string plain_question(std::int64_t a, std::string_view op, std::int64_t b, std::int64_t x,
                           Random& random) {
  const FormContext plain{TextMode::Plain, OperatorDifficulty::Low, random};
  return two_operand_pair(a, op, b, x, plain).question;
}

std::string draw_addition(Random& random) {
  for (;;) {
    const auto a = random.uniform(2, 9);
    const auto b = random.uniform(2, 9);
    if (a + b >= 11) return plain_question(a, kPlus, b, a + b, random);
  }
}

std::string draw_subtraction(Random& random) {
  for (;;) {
    const auto a = random.uniform(11, 18);
    const auto b = random.uniform(2, 9);
    if (a - b >= 0 && a - b < 10) return plain_question(a, kMinus, b, a - b, random);
  }
}

}  // namespace

std::span<const TemplateType> template_types() { return kTypes; }

const TemplateType* find_template_type(std::string_view id) {
  for (const TemplateType& type : kTypes) {
    if (type.id == id) return &type;
  }
  return nullptr;
}

std::vector<std::string> draw_template_questions(const TemplateType& type, Random& random,
                                                 std::size_t count) {
  std::vector<std::string> questions;
  questions.reserve(count);
  while (questions.size() < count) {
    std::string body = type.subtraction ? draw_subtraction(random) : draw_addition(random);
    questions.push_back(std::string(type.lead) + body);
  }
  return questions;
}

}  // namespace xingya::problems::grade1
