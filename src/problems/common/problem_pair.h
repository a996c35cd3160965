#pragma once

#include <string>
#include <vector>

namespace xingya::problems {

// One problem as printed: the question line and its answer line. Generators hand out pairs,
// never numbers, so every sheet, exchange file and quiz reads the same text.
struct ProblemPair {
  std::string question;
  std::string answer;

  bool operator==(const ProblemPair&) const = default;
};

// The question lines, or the answer lines, of pairs in their order: one column of a sheet.
inline std::vector<std::string> questions_of(const std::vector<ProblemPair>& pairs) {
  std::vector<std::string> lines;
  lines.reserve(pairs.size());
  for (const auto& pair : pairs) lines.push_back(pair.question);
  return lines;
}

inline std::vector<std::string> answers_of(const std::vector<ProblemPair>& pairs) {
  std::vector<std::string> lines;
  lines.reserve(pairs.size());
  for (const auto& pair : pairs) lines.push_back(pair.answer);
  return lines;
}

}  // namespace xingya::problems
