/*
 * Checks split_columns on numbered lines: the column sizes it gives for several line and column
 * counts, and that joining the columns gives back the input in order.
 */
#include "worksheet/column_split.h"

#include <gtest/gtest.h>

namespace xingya::worksheet {
namespace {

// The lines are "1" to "n", so their order can be checked after the split.
std::vector<std::string> numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back(std::to_string(i));
  return lines;
}

TEST(ColumnSplit, FirstColumnsTakeTheFloorAndTheLastTheRestInOrder) {
  struct Case {
    int n, k;
    std::vector<std::size_t> sizes;
  };
  // For 30 lines in 4 columns, the first three take the floor of 7 and the last takes 30 − 21 = 9;
  // with 3 lines in 4 columns, only the last column is filled.
  const Case cases[] = {
      {100, 4, {25, 25, 25, 25}}, {30, 4, {7, 7, 7, 9}},    {3, 4, {0, 0, 0, 3}},
      {0, 4, {0, 0, 0, 0}},       {12, 5, {2, 2, 2, 2, 4}}, {7, 1, {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " lines in " << c.k);
    const auto columns = split_columns(numbered(c.n), c.k);
    std::vector<std::size_t> sizes;
    std::vector<std::string> joined;
    for (const auto& column : columns) {
      sizes.push_back(column.size());
      joined.insert(joined.end(), column.begin(), column.end());
    }
    EXPECT_EQ(sizes, c.sizes);
    EXPECT_EQ(joined, numbered(c.n));
  }
}

}  // namespace
}  // namespace xingya::worksheet
