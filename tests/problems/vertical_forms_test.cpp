/*
 * Checks the text of vertical-arithmetic cells: two- and three-operand problems in each display
 * mode, and how the options pick the mode and its suffix. Fixed forms are built with a fixed-seed
 * source. Fill-in forms hide one digit chosen by a draw, so those tests pin the source to a seed
 * whose first draws land on known digits.
 */
#include "problems/vertical/vertical_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace xingya::problems::vertical {
namespace {

// A source whose first draws give the wanted values: each is (lo, hi, value).
Random pinned(const std::vector<std::array<std::int64_t, 3>>& draws) {
  // Seeds are tried from 0 upward. A fresh source is returned, so the test sees the matching draws
  // from its start. A probe stops drawing at its first mismatch, and the loop has no end if no
  // seed fits.
  for (std::uint64_t seed = 0;; ++seed) {
    Random probe(seed);
    bool fits = true;
    for (const auto& [lo, hi, value] : draws) fits = fits && probe.uniform(lo, hi) == value;
    if (fits) return Random(seed);
  }
}

TEST(VerticalForms, TwoOperandCellsInEveryMode) {
  Random none(1);
  struct Case {
    std::int64_t top;
    const char* op;
    std::int64_t bottom;
    VerticalMode mode;
    const char* question;
  };
  const Case cases[] = {
      {36, "+", 20, VerticalMode::Both, "36 + 20 =\n   3 6\n+  2 0\n————\n\n"},
      {36, "+", 20, VerticalMode::ColumnOnly, "   3 6\n+  2 0\n————\n\n"},
      {36, "+", 20, VerticalMode::EquationOnly, "36 + 20 =\n\n\n\n\n"},
      {35, "-", 30, VerticalMode::ColumnOnly, "   3 5\n-  3 0\n————\n\n"},
      {7, "+", 43, VerticalMode::Both, "7 + 43 =\n     7\n+  4 3\n————\n\n"},
  };
  // Equation-only pads to the five line feeds of the full form, and column-only drops the equation
  // line. A one-digit operand leaves its tens column blank.
  for (const Case& c : cases) {
    EXPECT_EQ(two_operand_cell(c.top, c.op, c.bottom, c.mode, none).question, c.question)
        << c.top << c.op << c.bottom;
  }
  // Answers keep the equation line even in column-only mode and fill the result row; 35 - 30 = 5
  // shows its 5 under a blank tens column.
  EXPECT_EQ(two_operand_cell(36, "+", 20, VerticalMode::Both, none).answer,
            "36 + 20 = 56\n   3 6\n+  2 0\n————\n   5 6\n");
  EXPECT_EQ(two_operand_cell(35, "-", 30, VerticalMode::ColumnOnly, none).answer,
            "35 - 30 = 5\n   3 5\n-  3 0\n————\n     5\n");
}

// Fill-in questions drop the equation and show the result row. They hide one operand digit, picked
// by a single draw over the digits present.
TEST(VerticalForms, TwoOperandFillInHidesTheDrawnDigit) {
  // Draw 1 of four digits: the top ones digit of 36 + 20.
  Random random = pinned({{0, 3, 1}});
  EXPECT_EQ(two_operand_cell(36, "+", 20, VerticalMode::FillIn, random).question,
            "   3 _\n+  2 0\n————\n   5 6\n");
  // A one-digit top operand leaves three digits to choose from; draw 0 is the 7.
  Random three = pinned({{0, 2, 0}});
  EXPECT_EQ(two_operand_cell(7, "+", 43, VerticalMode::FillIn, three).question,
            "     _\n+  4 3\n————\n   5 0\n");
}

TEST(VerticalForms, ThreeOperandCellsInEveryMode) {
  Random none(1);
  // Three-operand cells leave a blank row for the intermediate result and add a second rule after
  // the third operand. Equation-only pads to the seven line feeds of the full form.
  EXPECT_EQ(three_operand_cell(23, "+", 41, "+", 15, VerticalMode::Both, none).question,
            "23 + 41 + 15 =\n   2 3\n+  4 1\n————\n\n+  1 5\n————\n");
  EXPECT_EQ(three_operand_cell(23, "+", 41, "+", 15, VerticalMode::ColumnOnly, none).question,
            "   2 3\n+  4 1\n————\n\n+  1 5\n————\n");
  EXPECT_EQ(three_operand_cell(23, "+", 41, "+", 15, VerticalMode::EquationOnly, none).question,
            "23 + 41 + 15 =\n\n\n\n\n\n\n");
  // Answers put the total straight after '=' with no space and no final line feed. They fill the
  // intermediate row (45 - 21 = 24) and show a zero total as a lone 0 in the ones column.
  EXPECT_EQ(three_operand_cell(45, "-", 21, "-", 20, VerticalMode::Both, none).answer,
            "45 - 21 - 20 =4\n   4 5\n-  2 1\n————\n   2 4\n-  2 0\n————\n     4");
  EXPECT_EQ(three_operand_cell(58, "-", 23, "-", 35, VerticalMode::Both, none).answer,
            "58 - 23 - 35 =0\n   5 8\n-  2 3\n————\n   3 5\n-  3 5\n————\n     0");
  // Ones digit of A (draw 1 of 0..3), then tens digit of C (draw 0 of 0..1).
  Random random = pinned({{0, 3, 1}, {0, 1, 0}});
  // Fill-in shows both result rows, and C gets its own draw over its two digits.
  EXPECT_EQ(three_operand_cell(23, "+", 41, "+", 15, VerticalMode::FillIn, random).question,
            "   2 _\n+  4 1\n————\n   6 4\n+  _ 5\n————\n   7 9");
}

TEST(VerticalForms, ModeAndSuffix) {
  Options options;
  // Default options give the combined form, shushi_moshi picks another form by number, and
  // tiankong overrides it.
  EXPECT_EQ(vertical_suffix(vertical_mode(options)), "算式+竖式");
  options.shushi_moshi = 2;
  EXPECT_EQ(vertical_suffix(vertical_mode(options)), "仅竖式");
  options.shushi_moshi = 3;
  options.suanshi_tiankong = true;  // read by no vertical type
  EXPECT_EQ(vertical_suffix(vertical_mode(options)), "仅算式");
  options.tiankong = true;  // wins over the window's radios
  EXPECT_EQ(vertical_suffix(vertical_mode(options)), "竖式填空");
}

}  // namespace
}  // namespace xingya::problems::vertical
