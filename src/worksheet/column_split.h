#pragma once

#include <string>
#include <vector>

namespace xingya::worksheet {

// Cuts lines into k columns in order: floor(n / k) lines in each of the first k - 1 columns,
// all the rest in the last (30 lines in 4 columns: 7, 7, 7, 9). k must be at least 1.
std::vector<std::vector<std::string>> split_columns(const std::vector<std::string>& lines, int k);

}  // namespace xingya::worksheet
