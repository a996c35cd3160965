#pragma once

#include <string>

namespace xingya::problems {

// One problem as printed: the question line and its answer line. Generators hand out pairs,
// never numbers, so every sheet, exchange file and quiz reads the same text.
struct ProblemPair {
  std::string question;
  std::string answer;

  bool operator==(const ProblemPair&) const = default;
};

}  // namespace xingya::problems
