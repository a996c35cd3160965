/*
 * Exercises the expression evaluator and the number text helpers. evaluate_expression reads whole
 * arithmetic with +, -, *, x, / and ÷, parentheses and unary minus, keeping 64-bit integers until
 * any division makes the value real, and reports division by zero, overflow and malformed text as
 * errors. value_of_question_text reads a displayed question after dropping its equals sign and
 * trailing blanks. answer_number_text turns a Value into answer text through the shortest
 * round-trip text that shortest_real_text gives.
 */
#include "problems/common/expression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "problems/common/number_text.h"

namespace xingya::problems {
namespace {

struct WholeCase {
  const char* text;
  std::int64_t value;
};

// 3037000499 is the largest factor whose square, 9223372030926249001, still fits in int64; the
// minimum is written as -max - 1 because the literal 9223372036854775808 alone overflows, as the
// error cases show.
TEST(Expression, WholeArithmeticFollowsPrecedenceAndStaysWhole) {
  const WholeCase cases[] = {
      {"3+4", 7},
      {"42 - 6 x 7", 0},
      {"2+3*4", 14},
      {"2*3+4", 10},
      {"(2+3)*4", 20},
      {"10-4-3", 3},  // left to right
      {"10-(4-3)", 9},
      {"2*(3+(4-1))*2", 24},
      {"-3+5", 2},
      {"5--3", 8},  // minus a negative operand adds its magnitude
      {"5*-3", -15},
      {"5x-3", -15},
      {"-(2+3)", -5},
      {"--4", 4},
      {" 7 x 8 ", 56},
      {"\t1 +\t2", 3},
      {"007+1", 8},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775807-1", std::numeric_limits<std::int64_t>::min()},
      {"3037000499*3037000499", 9223372030926249001},
  };
  // ASSERT stops the test at the first failed parse, before value() is read from an error result.
  for (const auto& c : cases) {
    const EvalResult r = evaluate_expression(c.text);
    ASSERT_TRUE(r.ok()) << c.text << ": " << r.message();
    EXPECT_FALSE(r.value().is_real) << c.text;
    EXPECT_EQ(r.value().integer, c.value) << c.text;
  }
}

struct RealCase {
  const char* text;
  double value;
};

// Even exact quotients such as 6/3 come back real (is_real, 2.0); the expected doubles are
// computed the same way, so exact equality holds.
TEST(Expression, AnyDivisionMakesTheValueReal) {
  const RealCase cases[] = {
      {"6/3", 2.0},
      {"6÷3", 2.0},
      {"7 ÷ 2", 3.5},
      {"56 ÷ 7 + 3", 11.0},
      {"1/3*3", 1.0},
      {"(1/3)+1", 1.0 / 3.0 + 1.0},
      {"6 ÷ (1 - (3 ÷ 4))", 24.0},
      {"8 / (3 - (8 / 3))", 8.0 / (3.0 - 8.0 / 3.0)},  // real arithmetic, not exact fractions
      {"-7/2", -3.5},
      {"2*3/4", 1.5},
      {"2/4*3", 1.5},
  };
  for (const auto& c : cases) {
    const EvalResult r = evaluate_expression(c.text);
    ASSERT_TRUE(r.ok()) << c.text << ": " << r.message();
    EXPECT_TRUE(r.value().is_real) << c.text;
    EXPECT_EQ(r.value().real, c.value) << c.text;
  }
  // With exact fractions 8/(3 - 8/3) = 8/(1/3) = 24; the rounded double of 8/3 makes the real
  // result miss 24.
  EXPECT_NE(evaluate_expression("8 / (3 - (8 / 3))").value().real, 24.0);
}

// Unary plus, decimals, uppercase X and a doubled operator are malformed, although unary minus, x
// and leading zeros are accepted.
TEST(Expression, ErrorsAreReportedNeverWrapped) {
  // The long product turns real after 1/3; 9e18 to the 17th power is about 1.7e322, past the
  // double maximum near 1.8e308, so real arithmetic also reports Overflow instead of giving
  // infinity.
  const struct {
    const char* text;
    EvalError error;
  } cases[] = {
      {"1/0", EvalError::DivisionByZero},
      {"5 ÷ (3-3)", EvalError::DivisionByZero},
      {"1/(1/2-1/2)", EvalError::DivisionByZero},
      {"9223372036854775807+1", EvalError::Overflow},
      {"-9223372036854775807-2", EvalError::Overflow},
      {"3037000500*3037000500", EvalError::Overflow},
      {"-(-9223372036854775807-1)", EvalError::Overflow},
      {"9223372036854775808", EvalError::Overflow},
      {"1/3*9000000000000000000*9000000000000000000*9000000000000000000*9000000000000000000*"
       "9000000000000000000*9000000000000000000*9000000000000000000*9000000000000000000*"
       "9000000000000000000*9000000000000000000*9000000000000000000*9000000000000000000*"
       "9000000000000000000*9000000000000000000*9000000000000000000*9000000000000000000*"
       "9000000000000000000",
       EvalError::Overflow},
      {"", EvalError::Malformed},
      {"   ", EvalError::Malformed},
      {"3+", EvalError::Malformed},
      {"+3", EvalError::Malformed},
      {"3 4", EvalError::Malformed},
      {"(3+4", EvalError::Malformed},
      {"3+4)", EvalError::Malformed},
      {"()", EvalError::Malformed},
      {"3.5+1", EvalError::Malformed},
      {"3**2", EvalError::Malformed},
      {"abc", EvalError::Malformed},
      {"__import__('os')", EvalError::Malformed},
      {"3X4", EvalError::Malformed},
      {"3=4", EvalError::Malformed},
  };
  for (const auto& c : cases) {
    const EvalResult r = evaluate_expression(c.text);
    EXPECT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error(), c.error) << c.text;
    // Every error carries a non-empty message as well as its kind.
    EXPECT_FALSE(r.message().empty()) << c.text;
  }
}

// 100,000 nested parentheses or minus signs are refused as Malformed, while 50 levels still
// evaluate to 1.
TEST(Expression, DeepNestingIsRefusedWithoutCrashing) {
  const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
  EXPECT_EQ(evaluate_expression(deep).error(), EvalError::Malformed);
  const std::string minus = std::string(100000, '-') + "1";
  EXPECT_EQ(evaluate_expression(minus).error(), EvalError::Malformed);
  const std::string fine = std::string(50, '(') + "1" + std::string(50, ')');
  EXPECT_EQ(evaluate_expression(fine).value().integer, 1);
}

// The equals sign and trailing blanks, carriage return and newline included, are dropped before
// evaluating; a blank such as "(   )" still fails.
TEST(Expression, QuestionTextDropsEqualsSignsAndTrailingBlanks) {
  EXPECT_EQ(value_of_question_text("7 x 8 =").value().integer, 56);
  EXPECT_EQ(value_of_question_text("56 ÷ 7 + 3 =  ").value().real, 11.0);
  EXPECT_EQ(value_of_question_text("42 - 6 x 7 =").value().integer, 0);
  EXPECT_EQ(value_of_question_text("3+4=\r\n").value().integer, 7);
  EXPECT_FALSE(value_of_question_text("(   )+4=7").ok());
}

// int64 max converts to the double 2^63, so a plain double comparison would call
// 9223372036854775808.0 equal to it; equals_whole must say no.
TEST(Expression, QuotientEqualsWholeNumberOnlyWhenExact) {
  EXPECT_TRUE(value_of_question_text("56 ÷ 7 =").value().equals_whole(8));
  EXPECT_FALSE(value_of_question_text("7 ÷ 2 =").value().equals_whole(3));
  EXPECT_FALSE(value_of_question_text("7 ÷ 2 =").value().equals_whole(4));
  EXPECT_TRUE(Value::whole(-5).equals_whole(-5));
  EXPECT_FALSE(
      Value::of_real(9223372036854775808.0).equals_whole(std::numeric_limits<std::int64_t>::max()));
}

struct TextCase {
  Value value;
  const char* text;
};

// The rule: take the shortest round-trip text; ending in the digit 0 gives the whole part,
// anything else the value rounded to 8 places in the shortest text.
TEST(NumberText, AnswerTextFollowsTheShortestTextRule) {
  // Traced: 1/3 has shortest text 0.3333333333333333, ending in 3, so it is rounded to 0.33333333;
  // 1e-10 ends in 0, so only its whole part 0 remains; 1/300000000 is 3.3333333333333334e-09,
  // ending in 4, and rounds to 0.0; 1e30 ends in 0 and is written as the full whole part of the
  // stored double.
  const TextCase cases[] = {
      {Value::whole(7), "7"},
      {Value::whole(10), "10"},
      {Value::whole(-20), "-20"},
      {Value::whole(0), "0"},
      {Value::of_real(6.0 / 3), "2"},  // 2.0 ends in 0
      {Value::of_real(-6.0 / 3), "-2"},
      {Value::of_real(10.0), "10"},
      {Value::of_real(0.0), "0"},
      {Value::of_real(-0.0), "0"},
      {Value::of_real(3.5), "3.5"},
      {Value::of_real(-3.5), "-3.5"},
      {Value::of_real(1.0 / 3), "0.33333333"},
      {Value::of_real(-1.0 / 3), "-0.33333333"},
      {Value::of_real(2.0 / 3), "0.66666667"},
      {Value::of_real(22.0 / 7), "3.14285714"},
      {Value::of_real(0.1 + 0.2), "0.3"},
      {Value::of_real(1.0 / 512), "0.00195312"},  // exact tie, to even
      {Value::of_real(3.0 / 512), "0.00585938"},  // exact tie, to even
      {Value::of_real(1.0 / 64), "0.015625"},
      {Value::of_real(0.0001), "0.0001"},
      {Value::of_real(1e-5), "1e-05"},  // exponent form, survives rounding
      {Value::of_real(3.0 / 200000), "1.5e-05"},
      {Value::of_real(1e-10), "0"},              // 1e-10 ends in 0: whole part
      {Value::of_real(1.0 / 300000000), "0.0"},  // rounds to zero, written as a real
      {Value::of_real(-1.0 / 300000000), "-0.0"},
      {Value::of_real(123456789012345.0), "123456789012345"},
      {Value::of_real(1234567890123456.0), "1234567890123456"},
      {Value::of_real(1e16), "1e+16"},  // exponent 16 is written in exponent form
      {Value::of_real(1e17 / 3), "3.3333333333333332e+16"},
      {Value::of_real(12345678901234567.0), "1.2345678901234568e+16"},
      {Value::of_real(1e20), "100000000000000000000"},
      {Value::of_real(1e30), "1000000000000000019884624838656"},  // whole part of the real itself
      {Value::of_real(1e23), "1e+23"},
  };
  // The failure message shows the shortest text, so the branch of the rule that was taken is
  // visible.
  for (const auto& c : cases) {
    EXPECT_EQ(answer_number_text(c.value), c.text) << shortest_real_text(c.value.as_double());
  }
}

// Whole values keep a trailing .0; exponent form appears from 1e-05 downward and from 1e+16
// upward, with a sign and at least two exponent digits.
TEST(NumberText, ShortestTextUsesPositionalOrExponentForm) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2.0, "2.0"},          {-0.0, "-0.0"},
      {0.5, "0.5"},          {0.0001, "0.0001"},
      {0.00012, "0.00012"},  {1e-5, "1e-05"},
      {1.5e-7, "1.5e-07"},   {5e-324, "5e-324"},
      {120.0, "120.0"},      {999999999999999.9, "999999999999999.9"},
      {1e16, "1e+16"},       {1.5e300, "1.5e+300"},
      {-2.5e16, "-2.5e+16"},
  };
  for (const auto& c : cases) EXPECT_EQ(shortest_real_text(c.value), c.text);
}

}  // namespace
}  // namespace xingya::problems
