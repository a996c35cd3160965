/*
 * Builds the three money worksheet types: conversion, arithmetic and comparison between 元, 角 and
 * 分. Each kind keeps a static table of forms, and each form pairs a draw of numbers with a wording
 * step. That step either gives a line with blanks, gives a line ended by a written answer, or
 * turns the draw away. add_type turns a kind into a registry entry. Arithmetic also gets a
 * selector that asks for each form once, in table order. money_pair words one chosen form with
 * given draws in the sheet's own style.
 */
#include "problems/supplementary/money.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace xingya::problems::supplementary {
namespace {

constexpr std::size_t kPageSize = 52;
// Equals the number of arithmetic forms. The arithmetic selector asks for form k on line k, so one
// page holds each form exactly once.
constexpr std::size_t kArithmeticPageSize = 51;

using Word = std::optional<Line>;
using Values = std::vector<std::int64_t>;

// Writes a value as plain decimal text, for the answers that ended_line puts after "=".
std::string n(std::int64_t value) { return std::to_string(value); }

// An amount whole in the smaller of two neighbouring units, as M larger and N smaller ones.
struct Parts {
  std::int64_t m;
  std::int64_t n;
};
// Splits off the last digit. For example, 37 gives {(37 - 7) / 10, 7} = {3, 7}, which reads as
// 3元7角 or 3角7分.
Parts parts(std::int64_t d) { return {(d - d % 10) / 10, d % 10}; }
Values parts_of(std::int64_t d) { return {parts(d).m, parts(d).n}; }

// True only when both parts are non-zero. For example, 13 passes, while 10, 20 and 7 fail.
bool split_sum(std::int64_t d) { return d > 10 && d % 10 != 0; }

// Draws of the arithmetic forms, named by their upper bounds (every lower bound is 1).
Drawn a10_b10(Random& r) { return {.a = r.uniform(1, 10), .b = r.uniform(1, 10)}; }
Drawn a20_b20(Random& r) { return {.a = r.uniform(1, 20), .b = r.uniform(1, 20)}; }
Drawn a10_b9(Random& r) { return {.a = r.uniform(1, 10), .b = r.uniform(1, 9)}; }
Drawn a9_b9(Random& r) { return {.a = r.uniform(1, 9), .b = r.uniform(1, 9)}; }
Drawn a10_b9_c9(Random& r) {
  return {.a = r.uniform(1, 10), .b = r.uniform(1, 9), .c = r.uniform(1, 9)};
}
Drawn a10_b9_c10(Random& r) {
  return {.a = r.uniform(1, 10), .b = r.uniform(1, 9), .c = r.uniform(1, 10)};
}
Drawn a10_b10_c9(Random& r) {
  return {.a = r.uniform(1, 10), .b = r.uniform(1, 10), .c = r.uniform(1, 9)};
}
Drawn a9_b10_c9(Random& r) {
  return {.a = r.uniform(1, 9), .b = r.uniform(1, 10), .c = r.uniform(1, 9)};
}
Drawn a9_b9_c9(Random& r) {
  return {.a = r.uniform(1, 9), .b = r.uniform(1, 9), .c = r.uniform(1, 9)};
}
Drawn a10_b9_c10_d9(Random& r) {
  return {.a = r.uniform(1, 10), .b = r.uniform(1, 9), .c = r.uniform(1, 10), .d = r.uniform(1, 9)};
}

// A difference under 1 元 in 角 alone, else in 元 and 角 (never a whole number of 元 here).
std::optional<std::string> yuan_jiao(std::int64_t d) {
  // For example, 37 gives "3元7角" and 5 gives "5角". 0, negatives and multiples of ten fall through
  // to nullopt.
  if (d > 10 && d % 10 != 0) return n(parts(d).m) + "元" + n(parts(d).n) + "角";
  if (d > 0 && d < 10) return n(d) + "角";
  return std::nullopt;
}

// An amount in 角 as 元 and 角 or 元 alone, then as a decimal of 元.
std::optional<std::string> jiao_and_decimal(std::int64_t d) {
  const Parts p = parts(d);
  // Three cases give three wordings. For example, 37 gives "3元7角 / 3.70元", 20 gives "2元 / 2.00元",
  // and 5 gives "5角 / 0.50元". Zero and negatives give nullopt.
  if (split_sum(d)) return n(p.m) + "元" + n(p.n) + "角 / " + n(p.m) + "." + n(p.n) + "0元";
  if (d >= 10 && d % 10 == 0) return n(p.m) + "元 / " + n(p.m) + ".00元";
  if (d > 0 && d < 10) return n(d) + "角 / 0." + n(d) + "0元";
  return std::nullopt;
}

// Fourteen forms. None of them turns a draw away except the 角-to-元-and-角 split.
const std::vector<Form>& conversion_forms() {
  static const std::vector<Form> forms = {
      {[](Random& r) { return Drawn{.a = r.uniform(1, 10)}; },
       [](const Drawn& d) -> Word { return blanks_line("% 元 = _ 角", {d.a}, {10 * d.a}); }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 10)}; },
       [](const Drawn& d) -> Word { return blanks_line("% 角 = _ 分", {d.a}, {10 * d.a}); }},
      {[](Random& r) { return Drawn{.a = stepped_to(r, 10, 100, 10)}; },
       [](const Drawn& d) -> Word { return blanks_line("% 分 = _ 角", {d.a}, {d.a / 10}); }},
      {a10_b9,
       [](const Drawn& d) -> Word {
         return blanks_line("% 元 % 角 = _ 元 _ 角", {d.a, d.b}, {d.a, d.b});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(11, 99)}; },
       [](const Drawn& d) -> Word {
         // For example, 47 角 = 4元7角. Multiples of ten are turned away because they would leave a 0
         // 角 blank.
         const std::int64_t y = d.a % 10;
         if (y == 0) return std::nullopt;
         return blanks_line("% 角 = _ 元 _ 角", {d.a}, {(d.a - y) / 10, y});
       }},
      {a10_b9,
       [](const Drawn& d) -> Word {
         // The first value goes before the point and the second after it, followed by a literal 0.
         // For example, a = 3 and b = 5 give "3.50 元 = 3 元 5 角".
         return blanks_line("%.%0 元 = _ 元 _ 角", {d.a, d.b}, {d.a, d.b});
       }},
      {[](Random& r) { return Drawn{.a = stepped_to(r, 10, 100, 10)}; },
       [](const Drawn& d) -> Word { return blanks_line("% 角 = _ 元", {d.a}, {d.a / 10}); }},
      {a10_b9,
       [](const Drawn& d) -> Word {
         // Here the literal 0 comes right after the point. For example, a = 3 and b = 5 give "3.05
         // 元 = 3 元 5 分".
         return blanks_line("%.0% 元 = _ 元 _ 分", {d.a, d.b}, {d.a, d.b});
       }},
      {a10_b9,
       [](const Drawn& d) -> Word {
         return blanks_line("% 元 % 角 = _ 角", {d.a, d.b}, {10 * d.a + d.b});
       }},
      {a10_b9_c9,
       [](const Drawn& d) -> Word {
         // Both decimals come from digits drawn in 1..9, so a line such as 3.57 元 = 3元5角7分 never
         // shows a zero digit.
         return blanks_line("%.%% 元 = _ 元 _ 角 _ 分", {d.a, d.b, d.c}, {d.a, d.b, d.c});
       }},
      {a9_b9,
       [](const Drawn& d) -> Word {
         return blanks_line("0.%% 元 = _ 角 _ 分", {d.a, d.b}, {d.a, d.b});
       }},
      {a10_b9,
       [](const Drawn& d) -> Word {
         return blanks_line("% 角 % 分 = _ 分", {d.a, d.b}, {10 * d.a + d.b});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 10)}; },
       [](const Drawn& d) -> Word { return blanks_line("% 元 = _ 分", {d.a}, {100 * d.a}); }},
      {a9_b9,
       [](const Drawn& d) -> Word {
         // The two digits make 10 * a + b 分. For example, 0.57 元 = 57 分.
         return blanks_line("0.%% 元 = _ 分", {d.a, d.b}, {10 * d.a + d.b});
       }},
  };
  return forms;
}

// Fifty-one forms, in the order the selector asks for them. The numbered comments mark forms 1,
// 10, 20, 30, 40 and 50.
const std::vector<Form>& arithmetic_forms() {
  static const std::vector<Form> forms = {
      // 1
      {a10_b9_c9,
       [](const Drawn& d) -> Word {
         // The 角 must add up to exactly one 元. For example, 3元4角 + 6角 = 4元.
         if (d.b + d.c != 10) return std::nullopt;
         return blanks_line("% 元 % 角 + % 角 = _ 元", {d.a, d.b, d.c}, {d.a + 1});
       }},
      {a10_b9_c10_d9,
       [](const Drawn& d) -> Word {
         if (d.b + d.d != 10) return std::nullopt;
         return blanks_line("% 元 % 角 + % 元 % 角 = _ 元", {d.a, d.b, d.c, d.d}, {d.a + d.c + 1});
       }},
      {a10_b9_c10,
       [](const Drawn& d) -> Word {
         // Equal 元 are allowed, which leaves only the 角. For example, 5元4角 - 3元 = 24角, and 3元4角 -
         // 3元 = 4角.
         if (d.a < d.c) return std::nullopt;
         return blanks_line("% 元 % 角 - % 元 = _ 角", {d.a, d.b, d.c}, {10 * (d.a - d.c) + d.b});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         // Only a sum that carries into 元 and leaves some 角 passes. For example, 7角 + 6角 = 1元3角.
         if (!split_sum(d.a + d.b)) return std::nullopt;
         return blanks_line("% 角 + % 角 = _ 元 _ 角", {d.a, d.b}, parts_of(d.a + d.b));
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (d.a - d.b < 1) return std::nullopt;
         return blanks_line("% 角 - % 角 = _ 角", {d.a, d.b}, {d.a - d.b});
       }},
      {a9_b10_c9,
       [](const Drawn& d) -> Word {
         // Keeps the 角 below 10 so there is no carry. The 元 blank is then simply b.
         if (d.a + d.c >= 10) return std::nullopt;
         return blanks_line("% 角 + % 元 % 角 = _ 元 _ 角", {d.a, d.b, d.c}, {d.b, d.a + d.c});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         return blanks_line("% 元 + % 元 = _ 元", {d.a, d.b}, {d.a + d.b});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (d.a - d.b < 1) return std::nullopt;
         return blanks_line("% 元 - % 元 = _ 元", {d.a, d.b}, {d.a - d.b});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 10), .b = r.uniform(1, 100)}; },
       [](const Drawn& d) -> Word {
         // Works in 角 with b up to 100. For example, 3元 - 25角 = 5角. Results below 1 are turned
         // away.
         if (10 * d.a - d.b < 1) return std::nullopt;
         return blanks_line("% 元 - % 角 = _ 角", {d.a, d.b}, {10 * d.a - d.b});
       }},
      // 10
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (d.a - d.b < 1) return std::nullopt;
         // For example, 5元 - 3元 = 20角 = 200分.
         return blanks_line("% 元 - % 元 = _ 角 = _ 分", {d.a, d.b},
                            {10 * (d.a - d.b), 100 * (d.a - d.b)});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         return blanks_line("% 元 + % 角 = _ 角", {d.a, d.b}, {10 * d.a + d.b});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (!split_sum(d.a + d.b)) return std::nullopt;
         return blanks_line("% 分 + % 分 = _ 角 _ 分", {d.a, d.b}, parts_of(d.a + d.b));
       }},
      {a10_b9_c10,
       [](const Drawn& d) -> Word {
         if (d.a - d.c < 1) return std::nullopt;
         return blanks_line("% 元 % 角 - % 元 = _ 元 _ 角", {d.a, d.b, d.c}, {d.a - d.c, d.b});
       }},
      {a10_b9_c9,
       [](const Drawn& d) -> Word {
         // A 角 sum of exactly 10 is turned away. Above 10 it carries one 元. For example, 3元7角 + 6角
         // gives s = 13, so the blanks are 4 and 3.
         const std::int64_t s = d.b + d.c;
         if (s == 10) return std::nullopt;
         const Values blanks = s < 10 ? Values{d.a, s} : Values{d.a + 1, s % 10};
         return blanks_line("% 元 % 角 + % 角 = _ 元 _ 角", {d.a, d.b, d.c}, blanks);
       }},
      {a9_b10_c9,
       [](const Drawn& d) -> Word {
         if (d.a + d.c != 10) return std::nullopt;
         return blanks_line("% 角 + % 元 % 角 = _ 元", {d.a, d.b, d.c}, {d.b + 1});
       }},
      {a10_b9_c9,
       [](const Drawn& d) -> Word {
         if (d.b - d.c < 1) return std::nullopt;
         return blanks_line("% 元 % 角 - % 角 = _ 元 _ 角", {d.a, d.b, d.c}, {d.a, d.b - d.c});
       }},
      {a10_b10_c9,
       [](const Drawn& d) -> Word {
         return blanks_line("% 元 + % 元 % 角 = _ 元 _ 角", {d.a, d.b, d.c}, {d.a + d.b, d.c});
       }},
      {a10_b9_c10_d9,
       [](const Drawn& d) -> Word {
         const std::int64_t s = d.b + d.d;
         if (s == 10) return std::nullopt;
         // Same carry rule with two amounts. For example, 2元7角 + 1元5角 gives s = 12, so the blanks
         // are 4 and 2.
         const Values blanks = s < 10 ? Values{d.a + d.c, s} : Values{d.a + d.c + 1, s % 10};
         return blanks_line("% 元 % 角 + % 元 % 角 = _ 元 _ 角", {d.a, d.b, d.c, d.d}, blanks);
       }},
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 10),
                      .b = r.uniform(1, 9),
                      .c = r.uniform(1, 10),
                      .d = r.uniform(1, 9),
                      .e = r.uniform(1, 10),
                      .f = r.uniform(1, 9)};
       },
       [](const Drawn& d) -> Word {
         const std::int64_t s = d.b + d.d + d.f;
         if (s == 10) return std::nullopt;
         const std::int64_t yuan = d.a + d.c + d.e;
         // Three 角 digits sum to between 3 and 27, and s / 10 carries that many 元. For example, 8
         // + 7 + 9 = 24 gives yuan + 2 and 4角. Only a sum of exactly 10 is turned away.
         const Values blanks = s < 10 ? Values{yuan, s} : Values{yuan + s / 10, s % 10};
         return blanks_line("% 元 % 角 + % 元 % 角 + % 元 % 角 = _ 元 _ 角",
                            {d.a, d.b, d.c, d.d, d.e, d.f}, blanks);
       }},
      // 20
      {a10_b10_c9,
       [](const Drawn& d) -> Word {
         if (d.a <= d.b) return std::nullopt;
         // Works in 角. Since a > b and c is 1..9, the difference is at least 1 and never a
         // multiple of ten. For example, 5元 - 3元4角 = 16 gives "1元6角", and 4元 - 3元2角 = 8 gives
         // "8角".
         const auto tail = yuan_jiao(10 * (d.a - d.b) - d.c);
         if (!tail) return std::nullopt;
         return ended_line("% 元 - % 元 % 角 =", {d.a, d.b, d.c}, *tail);
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (d.a + d.b >= 10) return std::nullopt;
         return blanks_line("% 分 + % 分 = _ 分", {d.a, d.b}, {d.a + d.b});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (d.a + d.b >= 10) return std::nullopt;
         return blanks_line("% 角 + % 角 = _ 角", {d.a, d.b}, {d.a + d.b});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (d.a + d.b != 10) return std::nullopt;
         // The two 分 add to exactly one 角, so the single blank is 1.
         return blanks_line("% 分 + % 分 = _ 角", {d.a, d.b}, {1});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (d.a + d.b != 10) return std::nullopt;
         return blanks_line("% 角 + % 角 = _ 元", {d.a, d.b}, {1});
       }},
      {a10_b9_c10,
       [](const Drawn& d) -> Word {
         return blanks_line("% 元 % 角 + % 元 = _ 元 _ 角", {d.a, d.b, d.c}, {d.a + d.c, d.b});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (d.a - d.b < 1) return std::nullopt;
         return blanks_line("% 分 - % 分 = _ 分", {d.a, d.b}, {d.a - d.b});
       }},
      {a20_b20,
       [](const Drawn& d) -> Word {
         if (d.a - d.b < 1) return std::nullopt;
         return blanks_line("% 元 - % 元 = _ 元", {d.a, d.b}, {d.a - d.b});
       }},
      {a9_b9_c9,
       [](const Drawn& d) -> Word {
         // Subtracting the same number of 分 leaves exactly a 角. For example, 4角6分 - 6分 = 4角.
         if (d.b != d.c) return std::nullopt;
         return blanks_line("% 角 % 分 - % 分 = _ 角", {d.a, d.b, d.c}, {d.a});
       }},
      {a9_b9_c9,
       [](const Drawn& d) -> Word {
         // 10 * a is at least 10 and c is at most 9, so the answer is always positive. For
         // example, 3角5分 - 7分 = 28分.
         return blanks_line("% 角 % 分 - % 分 = _ 分", {d.a, d.b, d.c}, {10 * d.a + d.b - d.c});
       }},
      // 30
      {a10_b9_c10_d9,
       [](const Drawn& d) -> Word {
         const std::int64_t diff = 10 * d.a + d.b - (10 * d.c + d.d);
         // Works in 角. Non-positive results and whole 元 are turned away. A result under 10 has m =
         // 0. For example, 5 gives blanks 0 and 5.
         if (diff <= 0 || diff % 10 == 0) return std::nullopt;
         return blanks_line("% 元 % 角 - % 元 % 角 = _ 元 _ 角", {d.a, d.b, d.c, d.d},
                            parts_of(diff));
       }},
      {a10_b9_c9,
       [](const Drawn& d) -> Word {
         // c is shown as "0.c0 元", that is, c 角. For example, 3元5角 - 0.70元 = 28 gives "2元8角 /
         // 2.80元".
         const auto tail = jiao_and_decimal(10 * d.a + d.b - d.c);
         if (!tail) return std::nullopt;
         return ended_line("% 元 % 角 - 0.%0 元 =", {d.a, d.b, d.c}, *tail);
       }},
      {a10_b9_c10,
       [](const Drawn& d) -> Word {
         return ended_line("% 元 % 角 + % 元 =", {d.a, d.b, d.c},
                           n(d.a + d.c) + "元" + n(d.b) + "角");
       }},
      {[](Random& r) {
         // The 元 parts may be 0 here, so a line can read "0.50 元".
         return Drawn{.a = r.uniform(0, 10),
                      .b = r.uniform(1, 9),
                      .c = r.uniform(0, 10),
                      .d = r.uniform(1, 9)};
       },
       [](const Drawn& d) -> Word {
         const std::int64_t s = d.b + d.d;
         // The 角 sum decides the ending. For example, 2.70 + 1.60 gives s = 13 and "4.30元", while
         // 2.40 + 1.60 gives s = 10 and "4.00元".
         const std::string tail = s > 10    ? n(d.a + d.c + 1) + "." + n(s % 10) + "0元"
                                  : s == 10 ? n(d.a + d.c + 1) + ".00元"
                                            : n(d.a + d.c) + "." + n(s) + "0元";
         return ended_line("%.%0 元 + %.%0 元 =", {d.a, d.b, d.c, d.d}, tail);
       }},
      {a9_b9_c9,
       [](const Drawn& d) -> Word {
         const std::int64_t diff = 10 * d.a + d.b - d.c;
         // For example, 4角3分 - 5分 = 38 gives 3角8分. A result with no 分 left, or one under 1 角, is
         // turned away.
         if (!split_sum(diff)) return std::nullopt;
         return blanks_line("% 角 % 分 - % 分 = _ 角 _ 分", {d.a, d.b, d.c}, parts_of(diff));
       }},
      {a10_b9_c9,
       [](const Drawn& d) -> Word {
         if (d.b + d.c != 10) return std::nullopt;
         // For example, 3元4角 + 6角 = 40角 = 4元. The 角 sum must be exactly 10.
         return blanks_line("% 元 % 角 + % 角 = _ 角 = _ 元", {d.a, d.b, d.c},
                            {10 * d.a + d.b + d.c, d.a + 1});
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         const std::int64_t s = d.a + d.b;
         // Only sums of 10 or 20 pass, giving 1 or 2 元.
         if (s != 10 && s != 20) return std::nullopt;
         return blanks_line("% 角 + % 角 = _ 角 = _ 元", {d.a, d.b}, {s, s / 10});
       }},
      {a10_b9_c9,
       [](const Drawn& d) -> Word {
         // Equal 角 cancel, leaving a whole a 元.
         if (d.b != d.c) return std::nullopt;
         return blanks_line("% 元 % 角 - % 角 = _ 元", {d.a, d.b, d.c}, {d.a});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 9), .b = r.uniform(1, 10)}; },
       [](const Drawn& d) -> Word {
         return blanks_line("% 角 + % 元 = _ 元 _ 角", {d.a, d.b}, {d.b, d.a});
       }},
      {a10_b9,
       [](const Drawn& d) -> Word {
         // b is 1..9, so diff is never a multiple of ten. diff must exceed 10 so the 元 blank is at
         // least 1. For example, 3元 - 4角 = 26 gives 2元6角, while 1元 - b is turned away.
         const std::int64_t diff = 10 * d.a - d.b;
         if (diff <= 10) return std::nullopt;
         return blanks_line("% 元 - % 角 = _ 元 _ 角", {d.a, d.b}, parts_of(diff));
       }},
      // 40
      {a10_b10,
       [](const Drawn& d) -> Word {
         const std::int64_t s = d.a + d.b;
         auto tail = jiao_and_decimal(s);
         if (!tail) return std::nullopt;
         // Sums of one 元 or more also get their total in 角. For example, 7 + 6 gives "1元3角 / 1.30元
         // / 13角".
         if (s >= 10) *tail += " / " + n(s) + "角";
         return ended_line("% 角 + % 角 =", {d.a, d.b}, *tail);
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         const std::int64_t s = d.a + d.b;
         const Parts p = parts(s);
         std::string tail;
         // For example, 13 gives "1角3分 / 0.13元 / 13分", 10 gives "1角 / 0.10元 / 10分", and 5 gives
         // "5分 / 0.05元".
         if (split_sum(s)) {
           tail = n(p.m) + "角" + n(p.n) + "分 / 0." + n(p.m) + n(p.n) + "元 / " + n(s) + "分";
         } else if (s % 10 == 0) {
           tail = n(p.m) + "角 / 0." + n(p.m) + "0元 / " + n(s) + "分";
         } else {
           tail = n(s) + "分 / 0.0" + n(s) + "元";
         }
         return ended_line("% 分 + % 分 =", {d.a, d.b}, tail);
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         return ended_line("% 元 + % 元 =", {d.a, d.b}, n(d.a + d.b) + "元");
       }},
      {a10_b9_c9,
       [](const Drawn& d) -> Word {
         const std::int64_t diff = 10 * d.a + d.b - d.c;
         // Works in 角. A whole 元 result is written on its own, otherwise yuan_jiao words it. For
         // example, 3元5角 - 5角 = 30 gives "3元", and 3元5角 - 7角 = 28 gives "2元8角".
         const auto tail = diff % 10 == 0 ? n(diff / 10) + "元" : yuan_jiao(diff);
         if (!tail) return std::nullopt;
         return ended_line("% 元 % 角 - % 角 =", {d.a, d.b, d.c}, *tail);
       }},
      {a10_b10_c9,
       [](const Drawn& d) -> Word {
         return ended_line("% 元 + % 元 % 角 =", {d.a, d.b, d.c},
                           n(d.a + d.b) + "元" + n(d.c) + "角");
       }},
      {a10_b10,
       [](const Drawn& d) -> Word {
         if (d.a <= d.b) return std::nullopt;
         return ended_line("% 元 - % 元 =", {d.a, d.b}, n(d.a - d.b) + "元");
       }},
      {a10_b9,
       [](const Drawn& d) -> Word {
         // b is 1..9, so 10 * a - b is never a multiple of ten and is at least 1. yuan_jiao
         // therefore always gives an answer here.
         const auto tail = yuan_jiao(10 * d.a - d.b);
         if (!tail) return std::nullopt;
         return ended_line("% 元 - % 角 =", {d.a, d.b}, *tail);
       }},
      {a9_b9,
       [](const Drawn& d) -> Word {
         const std::int64_t s = d.a + d.b;
         // A sum of 10 or less is turned away. With both values at most 9, s is 11..18. For
         // example, 8分 + 5分 = 13分 = 1角3分.
         if (s <= 10) return std::nullopt;
         return blanks_line("% 分 + % 分 = _ 分 = _ 角 _ 分", {d.a, d.b},
                            {s, parts(s).m, parts(s).n});
       }},
      {a9_b9,
       [](const Drawn& d) -> Word {
         const std::int64_t s = d.a + d.b;
         if (s <= 10) return std::nullopt;
         return blanks_line("% 角 + % 角 = _ 角 = _ 元 _ 角", {d.a, d.b},
                            {s, parts(s).m, parts(s).n});
       }},
      {a20_b20,
       [](const Drawn& d) -> Word {
         const std::int64_t diff = d.a - d.b;
         // For example, 18角 - 5角 = 13角 = 1元3角. A difference of 10 or less is turned away.
         if (diff <= 10) return std::nullopt;
         return blanks_line("% 角 - % 角 = _ 角 = _ 元 _ 角", {d.a, d.b},
                            {diff, parts(diff).m, parts(diff).n});
       }},
      // 50
      {a10_b9_c10_d9,
       [](const Drawn& d) -> Word {
         const std::int64_t diff = 10 * d.a + d.b - (10 * d.c + d.d);
         // Works in 角. For example, 5元3角 - 2元6角 = 27 gives 2元7角.
         if (!split_sum(diff)) return std::nullopt;
         return blanks_line("% 元 % 角 - % 元 % 角 = _ 元 _ 角", {d.a, d.b, d.c, d.d},
                            parts_of(diff));
       }},
      {a10_b9_c10_d9,
       [](const Drawn& d) -> Word {
         const std::int64_t s = 10 * d.a + d.b + 10 * d.c + d.d;
         // Here the draws stand for 角 and 分. A sum over 99 is turned away, so the 角 blank stays a
         // single digit. For example, 3角5分 + 4角8分 = 83 gives 8角3分.
         if (!split_sum(s) || s > 99) return std::nullopt;
         return blanks_line("% 角 % 分 + % 角 % 分 = _ 角 _ 分", {d.a, d.b, d.c, d.d}, parts_of(s));
       }},
  };
  return forms;
}

// Each compared_line call gets the numbers shown, then both sides in one common unit, 角 or 分 as
// the comment on each form says. s, where drawn, picks the order of the two sides.
const std::vector<Form>& comparison_forms() {
  static const std::vector<Form> forms = {
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 10), .b = r.uniform(1, 10), .c = r.uniform(1, 2)};
       },
       [](const Drawn& d) -> Word {
         // Compares in 角. For example, 7角 + 6角 is 13, set against 1元 as 10.
         return compared_line("% 角 + % 角 〇 % 元", {d.a, d.b, d.c}, d.a + d.b, 10 * d.c);
       }},
      {[](Random& r) {
         Drawn d{.a = r.uniform(1, 10), .b = r.uniform(1, 9)};
         // The 元 on both sides are made equal, so the comparison in 分 turns on b 角 against d 分,
         // with d up to 90.
         d.c = d.a;
         d.d = r.uniform(1, 90);
         return d;
       },
       [](const Drawn& d) -> Word {
         return compared_line("% 元 % 角 〇 % 元 % 分", {d.a, d.b, d.c, d.d}, 100 * d.a + 10 * d.b,
                              100 * d.c + d.d);
       }},
      {[](Random& r) {
         Drawn d{.a = r.uniform(1, 10), .b = r.uniform(1, 10), .c = r.uniform(1, 9)};
         d.e = r.uniform(1, 9);
         d.s = r.uniform(1, 2);
         return d;
       },
       [](const Drawn& d) -> Word {
         // Compares in 角. A non-positive left side is turned away. s decides whether the right
         // side's 元 is a - b or one more, so the right amount sits close to the left one.
         const std::int64_t left = 10 * d.a - (10 * d.b + d.c);
         if (left <= 0) return std::nullopt;
         const std::int64_t yuan = d.s == 1 ? d.a - d.b : d.a - d.b + 1;
         return compared_line("% 元 - % 元 % 角 〇 % 元 % 角", {d.a, d.b, d.c, yuan, d.e}, left,
                              10 * yuan + d.e);
       }},
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 10),
                      .b = r.uniform(1, 9),
                      .c = r.uniform(1, 10),
                      .d = r.uniform(1, 9),
                      .s = r.uniform(1, 2)};
       },
       [](const Drawn& d) -> Word {
         // s chooses a right side of a + c or a + c + 1 元, set against the exact sum in 角.
         const std::int64_t yuan = d.s == 1 ? d.a + d.c : d.a + d.c + 1;
         return compared_line("% 元 % 角 + % 元 % 角 〇 % 元", {d.a, d.b, d.c, d.d, yuan},
                              10 * d.a + d.b + 10 * d.c + d.d, 10 * yuan);
       }},
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 10), .b = r.uniform(1, 9), .s = r.uniform(1, 2)};
       },
       [](const Drawn& d) -> Word {
         const std::int64_t yuan_jiao = 100 * d.a + 10 * d.b;  // in 分
         // Both sides use the same two digits in different units. s puts the larger amount on the
         // left (s == 1) or on the right.
         const std::int64_t jiao_fen = 10 * d.a + d.b;
         if (d.s == 1) {
           return compared_line("% 元 % 角 〇 % 角 % 分", {d.a, d.b, d.a, d.b}, yuan_jiao,
                                jiao_fen);
         }
         return compared_line("% 角 % 分 〇 % 元 % 角", {d.a, d.b, d.a, d.b}, jiao_fen, yuan_jiao);
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 10), .s = r.uniform(1, 2)}; },
       [](const Drawn& d) -> Word {
         // The same number shows as 元 on one side and as 角 on the other. The values compared are
         // 10 * a against a.
         if (d.s == 1) return compared_line("% 元 〇 % 角", {d.a, d.a}, 10 * d.a, d.a);
         return compared_line("% 角 〇 % 元", {d.a, d.a}, d.a, 10 * d.a);
       }},
      {[](Random& r) {
         Drawn d{.a = r.uniform(2, 10), .b = r.uniform(1, 20), .s = r.uniform(1, 3)};
         // a starts at 2 so that a - 1 is still at least 1. s picks the second 元 as one more, one
         // less, or equal. b and d may exceed 9 角.
         d.c = d.s == 1 ? d.a + 1 : d.s == 2 ? d.a - 1 : d.a;
         d.d = r.uniform(1, 20);
         return d;
       },
       [](const Drawn& d) -> Word {
         return compared_line("% 元 % 角 〇 % 元 % 角", {d.a, d.b, d.c, d.d}, 10 * d.a + d.b,
                              10 * d.c + d.d);
       }},
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 100), .c = r.uniform(1, 9), .s = r.uniform(1, 2)};
       },
       [](const Drawn& d) -> Word {
         // Takes the leading digit of a. For example, 57 gives 5, so 57角 is set against 5元c角, that
         // is, 50 + c.
         std::int64_t first_digit = d.a;
         while (first_digit >= 10) first_digit /= 10;
         const std::int64_t yuan_jiao = 10 * first_digit + d.c;
         if (d.s == 1)
           return compared_line("% 角 〇 % 元 % 角", {d.a, first_digit, d.c}, d.a, yuan_jiao);
         return compared_line("% 元 % 角 〇 % 角", {first_digit, d.c, d.a}, yuan_jiao, d.a);
       }},
      {[](Random& r) {
         Drawn d{.a = r.uniform(2, 10), .s = r.uniform(1, 2)};
         // b is one 元 above or below a, so the comparison is 10 * a 角 against 10 * b + c.
         d.b = d.s == 1 ? d.a + 1 : d.a - 1;
         d.c = r.uniform(1, 20);
         return d;
       },
       [](const Drawn& d) -> Word {
         return compared_line("% 元 〇 % 元 % 角", {d.a, d.b, d.c}, 10 * d.a, 10 * d.b + d.c);
       }},
      {[](Random& r) {
         return Drawn{
             .a = stepped_to(r, 10, 1000, 10), .b = r.uniform(1, 10), .s = r.uniform(1, 2)};
       },
       [](const Drawn& d) -> Word {
         // Compares in 分, with 1元 taken as 100 分. For example, 350分 is set against 4元 as 400.
         if (d.s == 1) return compared_line("% 分 〇 % 元", {d.a, d.b}, d.a, 100 * d.b);
         return compared_line("% 元 〇 % 分", {d.b, d.a}, 100 * d.b, d.a);
       }},
  };
  return forms;
}

// Comparison breaks out of the switch to reach the final return. That return also covers any value
// outside the three enumerators.
const std::vector<Form>& forms_of(MoneyKind kind) {
  switch (kind) {
    case MoneyKind::Conversion:
      return conversion_forms();
    case MoneyKind::Arithmetic:
      return arithmetic_forms();
    case MoneyKind::Comparison:
      break;
  }
  return comparison_forms();
}

// Arithmetic runs its words together; conversion and comparison space them.
LineStyle style_of(MoneyKind kind) { return {kind == MoneyKind::Arithmetic ? "" : " "}; }

// One registry entry per kind. label and title share the same text. All three are two-column
// sheets with no variant forms.
void add_type(Registry& registry, const char* id, const char* title, MoneyKind kind) {
  TypeEntry e;
  e.id = id;
  e.label = title;
  e.title = fixed_title(title);
  e.blocks = form_blocks(forms_of(kind), style_of(kind));
  e.layout = SheetLayout::TwoColumn;
  e.variants = VariantForms::None;
  e.per_page = kPageSize;
  if (kind == MoneyKind::Arithmetic) {
    // Each pass tries only the form whose line is next, so a failed draw is drawn again and the
    // page holds every form once, in order.
    e.selector = [](BlockContext& c) -> std::uint64_t {
      // held->size() counts the lines already on the page, so a page holding 12 lines asks for bit
      // 12, form 13. The 64 guard keeps the shift within the mask's width.
      const std::size_t next = c.held->size();
      return next < 64 ? 1ULL << next : 0;
    };
    e.per_page = kArithmeticPageSize;
  }
  registry.add(std::move(e));
}

}  // namespace

// Words a single form outside the registry, with the same table and style as that kind's sheet.
std::optional<ProblemPair> money_pair(MoneyKind kind, std::size_t form, const Drawn& drawn) {
  const std::vector<Form>& forms = forms_of(kind);
  // form is 1-based, so 0 or a number past the table throws instead of indexing out of range.
  if (form < 1 || form > forms.size()) throw std::out_of_range("no such money form");
  const std::optional<Line> line = forms[form - 1].word(drawn);
  if (!line) return std::nullopt;
  return word_line(*line, style_of(kind));
}

// Registers conversion, arithmetic and comparison in that order.
void register_money(Registry& registry) {
  add_type(registry, "yuan_jiao_fen_huansuan", "元、角、分  换算", MoneyKind::Conversion);
  add_type(registry, "yuan_jiao_fen_yunsuan", "元、角、分  运算", MoneyKind::Arithmetic);
  add_type(registry, "yuan_jiao_fen_bidaxiao", "元、角、分  比大小", MoneyKind::Comparison);
}

}  // namespace xingya::problems::supplementary
