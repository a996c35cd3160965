#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "problems/common/forms.h"
#include "problems/common/type_entry.h"

namespace xingya::problems::grade2 {

// Facts of the multiplication table with factors, divisors and quotients 1..N: N is the type's
// range value, or `fixed` for the types and quiz variants with a fixed table.
Block multiplication_fact(std::optional<std::int64_t> fixed = std::nullopt);  // a x b
Block division_fact(std::optional<std::int64_t> fixed = std::nullopt);        // (q * b) ÷ b

// a ÷ b = q remainder r with b, q, r in 1..9, r < b, and r no multiple of q (so q never 1).
Block remainder_division_block(RemainderQuestion plain_question);

// Two steps of the table; every factor and divisor 2..9, every quotient a whole 1..9.
Block multiplication_chain();  // a x b x c, a x b at most 9
Block division_chain();        // a ÷ b ÷ c
Block divide_then_multiply();  // a ÷ b x c
Block multiply_then_divide();  // a x b ÷ c

// One table step joined to one addition or subtraction, in the four printed orders
// "s + c", "c + s", "s - c", "c - s" (s = a x b, or a ÷ b with a whole quotient 1..9); c runs
// 1..c_high and every result stays within 0..100. A pass is the four blocks in that order.
std::vector<Block> multiplication_pass(std::int64_t c_high);
std::vector<Block> division_pass(std::int64_t c_high);

}  // namespace xingya::problems::grade2
