/*
 * Cuts lines into k consecutive columns, the last one taking the remainder.
 */
#include "worksheet/column_split.h"

#include <cstddef>

namespace xingya::worksheet {

std::vector<std::vector<std::string>> split_columns(const std::vector<std::string>& lines, int k) {
  const auto columns = static_cast<std::size_t>(k);
  const std::size_t per_column = lines.size() / columns;
  std::vector<std::vector<std::string>> result(columns);
  auto next = lines.begin();
  for (std::size_t i = 0; i + 1 < columns; ++i) {
    result[i].assign(next, next + static_cast<std::ptrdiff_t>(per_column));
    next += static_cast<std::ptrdiff_t>(per_column);
  }
  // With fewer lines than columns per_column is 0: 3 lines in 4 columns give three empty columns
  // and all 3 lines in the last.
  result.back().assign(next, lines.end());
  return result;
}

}  // namespace xingya::worksheet
