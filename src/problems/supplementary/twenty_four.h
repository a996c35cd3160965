#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "problems/common/problem_pair.h"
#include "problems/common/registry.h"

namespace xingya::problems::supplementary {

// Four numbers of 1..10 to be combined into 24, in the order they were drawn.
using Draw = std::array<int, 4>;

// How a candidate groups its four numbers. Chain is "a + b + c + d" (or with "*"), computed
// left to right, and stands for the triples "+++" and "***" alone; those never use the others.
enum class Grouping {
  Chain,       // a s1 b s2 c s3 d
  LeftLeft,    // ((a s1 b) s2 c) s3 d
  Pairs,       // (a s1 b) s2 (c s3 d)
  InnerLeft,   // (a s1 (b s2 c)) s3 d
  InnerRight,  // a s1 ((b s2 c) s3 d)
  RightRight,  // a s1 (b s2 (c s3 d))
};

// One expression of the search: an ordering of the draw's numbers, three operators out of
// '+', '-', '*', '/', and a grouping.
struct Candidate {
  std::array<int, 4> numbers{};
  std::array<char, 3> ops{};
  Grouping grouping = Grouping::Chain;
};

// The candidate computed in doubles exactly as it is grouped; nothing when it divides by zero.
std::optional<double> value_of(const Candidate& candidate);

// "((1 + 2) + 3) * 4": numbers in decimal, one blank around every operator, ASCII operators.
std::string text_of(const Candidate& candidate);

// Visits the draw's candidates in search order: orderings of the four positions in
// lexicographic order (equal numbers searched again), then s1, s2, s3 each over + - * /, then
// the chain alone for "+++" and "***", else the five bracketed groupings in the order above.
// Stops when visit returns true. Returns how many candidates were visited (7,488 in all).
std::size_t search(const Draw& draw, const std::function<bool(const Candidate&)>& visit);

// The first candidate of the search whose value is exactly 24, if any.
std::optional<Candidate> first_solution(const Draw& draw);

// The item of a solution: the ordering's numbers with two blanks between them and two line
// feeds after, and as answer that text followed by the expression with "x" and "÷".
ProblemPair twenty_four_pair(const Candidate& solution);

// 算24点: 24 solvable sets per page, no two with the same sum on one page.
void register_twenty_four(Registry& registry);

}  // namespace xingya::problems::supplementary
