/*
 * Builds the 算24点 items. A block draws four numbers, drops the set if a pair already held for the
 * page has the same number sum, then searches every ordering, operator triple and grouping for the
 * first expression worth exactly 24. value_of and text_of read a candidate by the same grouping,
 * so the printed answer is the expression that was tested. search and first_solution both run
 * visit_candidates, so they see candidates in one order, and twenty_four_pair turns the found
 * candidate into question and answer text.
 */
#include "problems/supplementary/twenty_four.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace xingya::problems::supplementary {
namespace {

// The order here is the order s1, s2 and s3 are tried, so it decides which solution first_solution
// returns.
constexpr std::array<char, 4> kOperators{'+', '-', '*', '/'};
// Chain is left out because it is visited only for "+++" and "***". That gives 2 + 62 × 5 = 312
// candidates per ordering, and 24 orderings × 312 = 7,488 in all.
constexpr std::array<Grouping, 5> kBracketed{Grouping::LeftLeft, Grouping::Pairs,
                                             Grouping::InnerLeft, Grouping::InnerRight,
                                             Grouping::RightRight};
constexpr double kTarget = 24.0;

std::optional<double> apply(double x, char op, double y) {
  switch (op) {
    case '+':
      return x + y;
    case '-':
      return x - y;
    case '*':
      return x * y;
    default:
      // A zero divisor gives nothing, and the optional overload below carries that nothing up
      // through every enclosing operation.
      if (y == 0.0) return std::nullopt;
      return x / y;
  }
}

// Applies op to two values that may already have failed.
std::optional<double> apply(std::optional<double> x, char op, std::optional<double> y) {
  if (!x || !y) return std::nullopt;
  return apply(*x, op, *y);
}

bool uniform_triple(const std::array<char, 3>& ops) {
  // Only "+++" and "***" pass, because every bracketing of those gives the same value; "---" and
  // "///" fail the first test and get all five bracketings.
  return (ops[0] == '+' || ops[0] == '*') && ops[0] == ops[1] && ops[1] == ops[2];
}

// Same order as search(), but stops without a std::function per candidate.
template <class Visit>
std::size_t visit_candidates(const Draw& draw, Visit&& visit) {
  // Positions are permuted instead of numbers and start sorted, so next_permutation yields all 24
  // orderings even when the draw repeats a number.
  std::array<int, 4> positions{0, 1, 2, 3};
  std::size_t visited = 0;
  Candidate c;
  do {
    for (std::size_t i = 0; i < 4; ++i) c.numbers[i] = draw[positions[i]];
    for (char s1 : kOperators) {
      for (char s2 : kOperators) {
        for (char s3 : kOperators) {
          c.ops = {s1, s2, s3};
          if (uniform_triple(c.ops)) {
            c.grouping = Grouping::Chain;
            ++visited;
            if (visit(c)) return visited;
            continue;
          }
          for (Grouping g : kBracketed) {
            c.grouping = g;
            ++visited;
            if (visit(c)) return visited;
          }
        }
      }
    }
  } while (std::next_permutation(positions.begin(), positions.end()));
  // When visit never returns true, this is 7,488.
  return visited;
}

bool solves(const Candidate& c) {
  const auto value = value_of(c);
  // The value is compared with 24.0 exactly, with no tolerance.
  return value && *value == kTarget;
}

std::string display_form(const std::string& text) {
  std::string out;
  // The 8 spare bytes are room for "÷", which is more than one byte in UTF-8.
  out.reserve(text.size() + 8);
  for (char ch : text) {
    if (ch == '*') {
      out += 'x';
    } else if (ch == '/') {
      out += "÷";
    } else {
      out += ch;
    }
  }
  return out;
}

// The sum of the numbers of an item's question line.
int question_sum(std::string_view question) {
  // Each run of digits is read as one number, so "3  10  2  9\n\n" sums to 24. Held pairs carry
  // only text, so the sum is recovered this way.
  int sum = 0;
  const char* p = question.data();
  const char* end = p + question.size();
  while (p < end) {
    if (*p >= '0' && *p <= '9') {
      int n = 0;
      p = std::from_chars(p, end, n).ptr;
      sum += n;
    } else {
      ++p;
    }
  }
  return sum;
}

std::optional<Wording> twenty_four_block(BlockContext& context) {
  Draw draw{};
  int sum = 0;
  for (int& n : draw) {
    n = static_cast<int>(context.random.uniform(1, 10));
    sum += n;
  }
  // A page holds one set per sum, so two sets on it never look alike at a glance. The search
  // draws nothing, so testing the sum first only spares the searches of sets thrown away.
  if (context.held) {
    for (const ProblemPair& pair : *context.held) {
      // Any held pair with the same sum rejects the whole draw.
      if (question_sum(pair.question) == sum) return std::nullopt;
    }
  }
  const auto solution = first_solution(draw);
  // A draw with no expression worth 24 is dropped.
  if (!solution) return std::nullopt;
  // The sheet reads no text mode: every mode gets the same item.
  return [pair = twenty_four_pair(*solution)](const FormContext&) { return pair; };
}

}  // namespace

std::optional<double> value_of(const Candidate& c) {
  const double a = c.numbers[0];
  const double b = c.numbers[1];
  const double cc = c.numbers[2];
  const double d = c.numbers[3];
  const auto [s1, s2, s3] = c.ops;
  switch (c.grouping) {
    // A chain is computed left to right, which is the same as LeftLeft.
    case Grouping::Chain:
    case Grouping::LeftLeft:
      return apply(apply(apply(a, s1, b), s2, std::optional<double>(cc)), s3,
                   std::optional<double>(d));
    case Grouping::Pairs:
      return apply(apply(a, s1, b), s2, apply(cc, s3, d));
    case Grouping::InnerLeft:
      return apply(apply(std::optional<double>(a), s1, apply(b, s2, cc)), s3,
                   std::optional<double>(d));
    case Grouping::InnerRight:
      return apply(std::optional<double>(a), s1,
                   apply(apply(b, s2, cc), s3, std::optional<double>(d)));
    case Grouping::RightRight:
      return apply(std::optional<double>(a), s1,
                   apply(std::optional<double>(b), s2, apply(cc, s3, d)));
  }
  // This line is reached only for a grouping value outside the enum.
  return std::nullopt;
}

std::string text_of(const Candidate& c) {
  const std::string a = std::to_string(c.numbers[0]);
  const std::string b = std::to_string(c.numbers[1]);
  const std::string cc = std::to_string(c.numbers[2]);
  const std::string d = std::to_string(c.numbers[3]);
  const std::string s1(1, c.ops[0]);
  const std::string s2(1, c.ops[1]);
  const std::string s3(1, c.ops[2]);
  switch (c.grouping) {
    case Grouping::Chain:
      return a + " " + s1 + " " + b + " " + s2 + " " + cc + " " + s3 + " " + d;
    case Grouping::LeftLeft:
      return "((" + a + " " + s1 + " " + b + ") " + s2 + " " + cc + ") " + s3 + " " + d;
    case Grouping::Pairs:
      return "(" + a + " " + s1 + " " + b + ") " + s2 + " (" + cc + " " + s3 + " " + d + ")";
    case Grouping::InnerLeft:
      return "(" + a + " " + s1 + " (" + b + " " + s2 + " " + cc + ")) " + s3 + " " + d;
    case Grouping::InnerRight:
      return a + " " + s1 + " ((" + b + " " + s2 + " " + cc + ") " + s3 + " " + d + ")";
    case Grouping::RightRight:
      return a + " " + s1 + " (" + b + " " + s2 + " (" + cc + " " + s3 + " " + d + "))";
  }
  return {};
}

std::size_t search(const Draw& draw, const std::function<bool(const Candidate&)>& visit) {
  return visit_candidates(draw, visit);
}

std::optional<Candidate> first_solution(const Draw& draw) {
  std::optional<Candidate> found;
  visit_candidates(draw, [&found](const Candidate& c) {
    if (!solves(c)) return false;
    found = c;
    return true;
  });
  return found;
}

ProblemPair twenty_four_pair(const Candidate& solution) {
  std::string question;
  for (std::size_t i = 0; i < solution.numbers.size(); ++i) {
    if (i > 0) question += "  ";
    question += std::to_string(solution.numbers[i]);
  }
  question += "\n\n";
  // For numbers {1, 2, 3, 4}, ops "++*" and LeftLeft, the question is "1  2  3  4\n\n" and the
  // answer appends "((1 + 2) + 3) x 4".
  return {question, question + display_form(text_of(solution))};
}

void register_twenty_four(Registry& registry) {
  TypeEntry e;
  e.id = "suan_24dian";
  e.label = "算24点 (约16-30秒生成)";
  e.title = fixed_title("算24点 ");
  // The single block is the 24-point block above.
  e.blocks = {twenty_four_block};
  e.layout = SheetLayout::TwentyFour;
  e.variants = VariantForms::None;
  registry.add(std::move(e));
}

}  // namespace xingya::problems::supplementary
