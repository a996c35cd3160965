#include "problems/supplementary/decimals.h"

#include <cmath>
#include <optional>
#include <utility>

namespace xingya::problems::supplementary {
namespace {

constexpr std::int64_t kTen = 100;  // in tenths

// A real from 0 to 10 rounded to the nearest tenth; usable unless it is a whole number, so the
// 90 usable values 0.1 .. 9.9 are equally likely.
std::optional<std::int64_t> draw_operand(Random& random) {
  const std::int64_t tenths = std::llround(random.real(0.0, 10.0) * 10.0);
  if (tenths % 10 == 0) return std::nullopt;
  return tenths;
}

// Both operands are drawn before either is tested, as the comparison and the sums need a and b.
std::optional<std::pair<std::int64_t, std::int64_t>> draw_operands(BlockContext& context) {
  const auto a = draw_operand(context.random);
  const auto b = draw_operand(context.random);
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

// Two numbers less than 1 apart: "{a} 〇 {b}". The text mode is not read.
std::optional<Wording> comparison(BlockContext& context) {
  const auto drawn = draw_operands(context);
  if (!drawn) return std::nullopt;
  const auto [a, b] = *drawn;
  if (!close_for_comparison(a, b)) return std::nullopt;
  const std::string as = tenths_text(a), bs = tenths_text(b);
  const char* sign = a > b ? " > " : (a < b ? " < " : " = ");
  ProblemPair pair{as + " 〇 " + bs, as + sign + bs};
  return Wording([pair = std::move(pair)](const FormContext&) { return pair; });
}

std::optional<Wording> addition(BlockContext& context) {
  const auto drawn = draw_operands(context);
  if (!drawn || drawn->first + drawn->second > kTen) return std::nullopt;
  const std::int64_t a = drawn->first, b = drawn->second;
  return Wording([a, b](const FormContext& form) {
    return two_operand_pair(tenths_text(a), kPlus, tenths_text(b), result_text(a + b), form);
  });
}

std::optional<Wording> subtraction(BlockContext& context) {
  const auto drawn = draw_operands(context);
  if (!drawn || drawn->first < drawn->second) return std::nullopt;
  const std::int64_t a = drawn->first, b = drawn->second;
  return Wording([a, b](const FormContext& form) {
    return two_operand_pair(tenths_text(a), kMinus, tenths_text(b), result_text(a - b), form);
  });
}

TypeEntry decimal_type(const char* id, const char* label, const char* title,
                       std::vector<Block> blocks, VariantForms variants) {
  TypeEntry e = fixed_type(id, label, title, std::move(blocks), {}, variants);
  // The comparison has one form whatever the mode, so its log line names none.
  if (variants == VariantForms::Single) e.list_log = ListLog::CountOnly;
  return e;
}

}  // namespace

bool close_for_comparison(std::int64_t a_tenths, std::int64_t b_tenths) {
  const double difference = static_cast<double>(a_tenths) / 10 - static_cast<double>(b_tenths) / 10;
  return difference > -1 && difference < 1;
}

std::string tenths_text(std::int64_t tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string result_text(std::int64_t tenths) {
  return tenths % 10 == 0 ? std::to_string(tenths / 10) : tenths_text(tenths);
}

void register_decimals(Registry& registry) {
  registry.add(decimal_type("in10_xiaoshu_bidaxiao", "10以内 小数比大小", "10以内小数比大小",
                            {comparison}, VariantForms::Single));
  registry.add(decimal_type("in10_xiaoshu_jiajian", "10以内 小数加减法", "10以内小数加减法",
                            {addition, subtraction}, VariantForms::FourModes));
  registry.add(decimal_type("in10_xiaoshu_bidaxiao_jiajian_hunhe", "10以内 小数比大小加减法混合",
                            "10以内小数比大小加减法混合", {comparison, addition, subtraction},
                            VariantForms::None));
}

}  // namespace xingya::problems::supplementary
