#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "problems/common/type_entry.h"

namespace xingya::problems {

// The two-number addition and subtraction blocks of the within-10, within-20 and within-100
// types of the 一年级 tab, the make-ten and break-ten templates, the within-1000 types and the
// two-digit types of the supplementary window. They differ only in the operands' bounds, the
// result's bounds and the digit rule that keeps a problem.

// A bound of a draw or of the result: a fixed number, the operand floor of "除 '0'", or the
// type's typed bound N.
class Bound {
 public:
  constexpr Bound(std::int64_t value) : value_(value) {}  // NOLINT: a number is a fixed bound

  static constexpr Bound floor() { return Bound(Kind::Floor); }
  static constexpr Bound range() { return Bound(Kind::Range); }

  std::int64_t in(const BlockContext& context) const {
    switch (kind_) {
      case Kind::Floor:
        return context.floor;
      case Kind::Range:
        return context.range();
      case Kind::Fixed:
        break;
    }
    return value_;
  }

 private:
  enum class Kind { Fixed, Floor, Range };
  constexpr explicit Bound(Kind kind) : kind_(kind) {}

  Kind kind_ = Kind::Fixed;
  std::int64_t value_ = 0;
};

inline constexpr Bound kFloor = Bound::floor();
inline constexpr Bound kRange = Bound::range();

// Draws step x (lo..hi): step 10 over 1..9 gives the whole tens 10, 20, ..., 90.
struct OperandDraw {
  Bound lo = 0;
  Bound hi = 0;
  std::int64_t step = 1;
};

// The result's least and greatest values; unbounded where not set.
struct ResultBounds {
  Bound low = std::numeric_limits<std::int64_t>::min();
  Bound high = std::numeric_limits<std::int64_t>::max();
};

// Which operand stands in front: the first drawn, or the second (3 + 45) so that the one-digit
// or whole-ten addend leads.
enum class Shown { AsDrawn, SecondFirst };

// Whether a drawn a and b make a problem, beside the result's bounds (their digits, say).
using PairTest = std::function<bool(std::int64_t a, std::int64_t b)>;

// How an accepted a op b = x is worded: two_operand(), or a sheet's own form.
using TwoNumberWords = Wording (*)(std::int64_t a, std::string_view op, std::int64_t b,
                                   std::int64_t x);

// a op b with a drawn before b, kept when the result lies within its bounds and `keep` (if
// any) holds.
struct TwoNumbers {
  OperandDraw a;
  OperandDraw b;
  std::string_view op = kPlus;  // kPlus or kMinus
  ResultBounds result = {};
  PairTest keep = {};
  Shown shown = Shown::AsDrawn;
  TwoNumberWords words = two_operand;
};

Block two_number_block(TwoNumbers numbers);

// The block as drawn, then a second one that draws afresh and shows the second operand first.
std::vector<Block> both_ways(TwoNumbers numbers);

// Both operands drawn alike and the sum at most `limit`.
Block sum_within(OperandDraw each, Bound limit);
// Both operands drawn alike and the difference between 0 and `limit`.
Block difference_within(OperandDraw each, Bound limit);

// The within-20 carrying sum of two numbers 2..9 (11 to 18: 5 + 5 is left out with the addend
// 1), which the make-ten templates draw too.
Block carrying_sum_of_two_digits(TwoNumberWords words = two_operand);
// The within-20 teen difference that borrows, 11..18 minus 2..9 leaving 2 to 9 (a difference
// below 10 means the subtrahend exceeds the minuend's ones digit), which the break-ten and
// level-ten templates draw too.
Block borrowing_teen_difference(TwoNumberWords words = two_operand);

// a + b whose ones digits carry, at most `limit`.
TwoNumbers carrying_sum(OperandDraw a, OperandDraw b, std::int64_t limit);
// a - b whose ones digits borrow (the minuend's is the smaller), above 0. Equal operands never
// borrow, so "at least 0" reads the same.
TwoNumbers borrowing_difference(OperandDraw a, OperandDraw b);

std::int64_t ones(std::int64_t n);
// The first digit: the tens of a two-digit number, 1 for 100.
std::int64_t tens(std::int64_t n);

}  // namespace xingya::problems
