#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "problems/common/random.h"
#include "problems/common/type_entry.h"

namespace xingya::problems {

// Block attempts (and passes) one call may make before it gives up with kInputError. Far above
// what any page of a satisfiable type needs (a few thousand), small enough to answer at once.
inline constexpr std::size_t kDrawBudget = 3'000'000;

// Pairs in drawing order, or the message that refused the run (then no pairs).
struct DrawOutcome {
  std::vector<ProblemPair> pairs;
  std::string error;

  bool ok() const { return error.empty(); }
};

struct PagesOutcome {
  std::vector<std::vector<ProblemPair>> pages;
  std::string error;

  bool ok() const { return error.empty(); }
};

// Empty when every range value of the type reads as a whole number the type can satisfy under
// these options; else kInputError. Callers check before opening anything.
std::string check_ranges(const TypeEntry& entry, const Options& options);

// The pass model: passes run the blocks in order (or as the selector says) until count pairs
// are held; an accepted block appends only while fewer than count are held. Problems are worded
// in mode. Refused by check_ranges, or when budget attempts did not fill the count.
DrawOutcome draw(const TypeEntry& entry, std::size_t count, TextMode mode, const Options& options,
                 Random& random, std::size_t budget = kDrawBudget);

// One page of the single-type frame: entry.per_page pairs (100 also with "50 题"), worded in
// the option set's text mode.
DrawOutcome draw_page(const TypeEntry& entry, const Options& options, Random& random);

// Every page of a single-type run (Options::pages), drawn before anything is written: either all
// pages or the refusal.
PagesOutcome draw_pages(const TypeEntry& entry, const Options& options, Random& random);

// One mixed-sheet variant run: Options::per_type_count pairs in the variant's own mode (the
// option set's text-mode ticks are not read).
DrawOutcome draw_variant(const TypeEntry& entry, TextMode mode, const Options& options,
                         Random& random);

}  // namespace xingya::problems
