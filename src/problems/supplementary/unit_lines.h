#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "problems/common/problem_pair.h"
#include "problems/common/random.h"
#include "problems/common/type_entry.h"

namespace xingya::problems::supplementary {

// The length and money lines of the two-column sheet. One pattern gives a form's line in every
// spacing and in both unit languages, so the Chinese and English sheets cannot drift apart.
//
// A pattern is tokens joined by single blanks. In a token every "%" takes the next shown number
// ("%.%0" prints "3.50"); "_" is a blank "(   )" that the answer fills with the next value;
// "〇" is the circle the answer turns into the relation sign; the symbols km, m, dm, cm and mm
// print as 千米, 米, 分米, 厘米 and 毫米 on Chinese sheets. Anything else prints as it stands.

// What a form drew: its numbers a to f and the side or variant choice s.
struct Drawn {
  std::int64_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, s = 0;
};

// A kept problem before it is spaced: the pattern with its numbers and what the answer shows.
struct Line {
  std::string pattern;
  std::vector<std::int64_t> shown;
  std::vector<std::int64_t> blanks;  // the values of the "_" tokens, left to right
  // The two amounts in one unit whose order is the sign in place of "〇".
  std::optional<std::pair<std::int64_t, std::int64_t>> compared;
  std::string tail;    // the answer's text after a question that ends in "="
  bool tight = false;  // no blanks between tokens nor inside the filled brackets, in any spacing
};

// A line with blanks to fill, a line ending in "=" whose answer goes on with `tail`, and a
// comparison of two amounts in one unit.
Line blanks_line(std::string pattern, std::vector<std::int64_t> shown,
                 std::vector<std::int64_t> blanks);
Line ended_line(std::string pattern, std::vector<std::int64_t> shown, std::string tail);
Line compared_line(std::string pattern, std::vector<std::int64_t> shown, std::int64_t left,
                   std::int64_t right);

enum class UnitNames { Chinese, Symbols };

struct LineStyle {
  std::string_view separator;  // between tokens: "" or " "
  UnitNames units = UnitNames::Chinese;
};

ProblemPair word_line(const Line& line, const LineStyle& style);

// A problem form: its draws, then its test and its line (nothing when the test fails). Split so
// a test can word a form with numbers of its choosing.
struct Form {
  Drawn (*draw)(Random& random);
  std::optional<Line> (*word)(const Drawn& drawn);
};

// One block per form, in order, each wording its kept line in the style.
std::vector<Block> form_blocks(const std::vector<Form>& forms, LineStyle style);

// A uniform draw among lo, lo + step, ... up to hi.
std::int64_t stepped_to(Random& random, std::int64_t lo, std::int64_t hi, std::int64_t step);

}  // namespace xingya::problems::supplementary
