#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "problems/common/type_entry.h"

namespace xingya::problems::grade1 {

// The two-number blocks that the within-100 types of the 一年级 tab and the two-digit types of
// the supplementary window share: they differ only in the operands' bounds, the largest result
// and the digit rule that keeps a problem.

// Draws step x (lo..hi): step 10 over 1..9 gives the whole tens 10, 20, ..., 90.
struct OperandDraw {
  std::int64_t lo = 0;
  std::int64_t hi = 0;
  std::int64_t step = 1;
};

// Which operand stands in front: the first drawn, or the second (3 + 45) so that the one-digit
// or whole-ten addend leads.
enum class Shown { AsDrawn, SecondFirst };

// Whether a drawn a and b make a problem.
using PairTest = std::function<bool(std::int64_t a, std::int64_t b)>;

// a op b, with a drawn before b, kept when `keep` holds; op is kPlus or kMinus.
Block two_number_block(OperandDraw a, OperandDraw b, std::string_view op, PairTest keep,
                       Shown shown = Shown::AsDrawn);

std::int64_t ones(std::int64_t n);
// The first digit: the tens of a two-digit number, 1 for 100.
std::int64_t tens(std::int64_t n);

// a + b carries out of the ones and stays at most `limit`.
PairTest carries_within(std::int64_t limit);
// a - b borrows (the minuend's ones digit is the smaller) and stays above 0. Equal operands
// never borrow, so "at least 0" reads the same.
bool borrows(std::int64_t a, std::int64_t b);

}  // namespace xingya::problems::grade1
