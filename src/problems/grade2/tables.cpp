/*
 * Builds the multiplication-table blocks. Each block draws its numbers from the context's random
 * source and returns nullopt when they break a table rule, otherwise a Wording from two_operand,
 * three_operand or bullet_remainder_division. table_quotient is the shared test for whole
 * quotients within 1..9. step_form and pass produce the four orders of a table step joined to an
 * addition or subtraction.
 */
#include "problems/grade2/tables.h"

namespace xingya::problems::grade2 {
namespace {

using Draw = std::optional<Wording>;

constexpr std::int64_t kTable = 9;

// A quotient of the table: no remainder and at most 9 (at least 1 follows from a >= 1).
bool table_quotient(std::int64_t a, std::int64_t b) { return a % b == 0 && a / b <= kTable; }

enum class Order { StepPlusC, CPlusStep, StepMinusC, CMinusStep };

Block step_form(bool division, Order order, std::int64_t c_high) {
  return [=](BlockContext& context) -> Draw {
    // For division the dividend runs 1..81, so that after table_quotient every step a / b is a
    // whole 1..9.
    const auto a = context.random.uniform(1, division ? kTable * kTable : kTable);
    const auto b = context.random.uniform(1, kTable);
    const auto c = context.random.uniform(1, c_high);
    if (division && !table_quotient(a, b)) return std::nullopt;
    const std::int64_t step = division ? a / b : a * b;
    const std::string_view op = division ? kDivide : kTimes;
    switch (order) {
      case Order::StepPlusC:
        // Example: 63 ÷ 7 = 9 with c = 95 gives 104 and is rejected. With c_high 9 the largest sum
        // is 81 + 9 = 90, so only the B types reach this bound.
        if (step + c > 100) return std::nullopt;
        return three_operand(a, op, b, kPlus, c, step + c);
      case Order::CPlusStep:
        if (c + step > 100) return std::nullopt;
        return three_operand(c, kPlus, a, op, b, c + step);
      case Order::StepMinusC:
        // Subtraction results may be 0, as in 3 x 3 - 9, but never negative.
        if (step - c < 0) return std::nullopt;
        return three_operand(a, op, b, kMinus, c, step - c);
      case Order::CMinusStep:
        if (c - step < 0) return std::nullopt;
        return three_operand(c, kMinus, a, op, b, c - step);
    }
    // Reached only for an Order outside the four cases.
    return std::nullopt;
  };
}

std::vector<Block> pass(bool division, std::int64_t c_high) {
  return {step_form(division, Order::StepPlusC, c_high),
          step_form(division, Order::CPlusStep, c_high),
          step_form(division, Order::StepMinusC, c_high),
          step_form(division, Order::CMinusStep, c_high)};
}

}  // namespace

Block multiplication_fact(std::optional<std::int64_t> fixed) {
  return [fixed](BlockContext& context) -> Draw {
    // The two factors are drawn separately from 1..n, so n = 5 gives products up to 25.
    const std::int64_t n = fixed ? *fixed : context.range();
    const auto a = context.random.uniform(1, n);
    const auto b = context.random.uniform(1, n);
    return two_operand(a, kTimes, b, a * b);
  };
}

Block division_fact(std::optional<std::int64_t> fixed) {
  return [fixed](BlockContext& context) -> Draw {
    const std::int64_t n = fixed ? *fixed : context.range();
    const auto b = context.random.uniform(1, n);
    const auto q = context.random.uniform(1, n);
    // The dividend is built as q * b, so the division is always exact: b = 4 and q = 7 give 28 ÷ 4
    // = 7.
    return two_operand(q * b, kDivide, b, q);
  };
}

Block remainder_division_block(RemainderQuestion plain_question) {
  return [plain_question](BlockContext& context) -> Draw {
    const auto b = context.random.uniform(1, kTable);
    const auto q = context.random.uniform(1, kTable);
    const auto r = context.random.uniform(1, kTable);
    const auto a = b * q + r;
    // r >= b rejects every draw with b = 1, and a % q is always 0 when q = 1, so both b and q end
    // up 2..9. Example: 5, 3, 2 gives 17, and 17 % 3 = 2 keeps it.
    if (r >= b || a % q == 0) return std::nullopt;
    return bullet_remainder_division(a, b, q, r, plain_question);
  };
}

Block multiplication_chain() {
  return [](BlockContext& context) -> Draw {
    const auto a = context.random.uniform(2, kTable);
    const auto b = context.random.uniform(2, kTable);
    const auto c = context.random.uniform(2, kTable);
    // With a and b at least 2, only 2x2, 2x3, 2x4, 3x2, 3x3 and 4x2 pass, so the result stays at
    // most 9 x 9 = 81, as in 3 x 3 x 7 = 63.
    if (a * b > kTable) return std::nullopt;
    return three_operand(a, kTimes, b, kTimes, c, a * b * c);
  };
}

Block division_chain() {
  return [](BlockContext& context) -> Draw {
    const auto a = context.random.uniform(2, kTable * kTable);
    const auto b = context.random.uniform(2, kTable);
    const auto c = context.random.uniform(2, kTable);
    // Both steps must stay in the table: 72 ÷ 4 = 18 fails, while 72 ÷ 8 = 9 and then 9 ÷ 3 = 3
    // passes.
    if (!table_quotient(a, b) || !table_quotient(a / b, c)) return std::nullopt;
    return three_operand(a, kDivide, b, kDivide, c, a / b / c);
  };
}

Block divide_then_multiply() {
  return [](BlockContext& context) -> Draw {
    const auto a = context.random.uniform(2, kTable * kTable);
    const auto b = context.random.uniform(2, kTable);
    const auto c = context.random.uniform(2, kTable);
    // Only the division is checked; the product a / b x c can reach 9 x 9 = 81.
    if (!table_quotient(a, b)) return std::nullopt;
    return three_operand(a, kDivide, b, kTimes, c, a / b * c);
  };
}

Block multiply_then_divide() {
  return [](BlockContext& context) -> Draw {
    const auto a = context.random.uniform(2, kTable);
    const auto b = context.random.uniform(2, kTable);
    const auto c = context.random.uniform(2, kTable);
    // The product runs 4..81 and must divide by c into 1..9: 6 x 6 ÷ 4 = 9 is kept.
    if (!table_quotient(a * b, c)) return std::nullopt;
    return three_operand(a, kTimes, b, kDivide, c, a * b / c);
  };
}

std::vector<Block> multiplication_pass(std::int64_t c_high) { return pass(false, c_high); }

std::vector<Block> division_pass(std::int64_t c_high) { return pass(true, c_high); }

}  // namespace xingya::problems::grade2
