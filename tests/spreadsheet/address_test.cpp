/*
 * Checks A1-style references. parse_range reads cells, ranges, whole columns and whole rows into a
 * zero-based Range of first row, first column, last row and last column, putting the corners in
 * order. Text that is no reference throws Error, and to_a1 writes the uppercase form back.
 */
#include "spreadsheet/address.h"

#include <gtest/gtest.h>

#include "spreadsheet/error.h"

namespace xingya::sheet {
namespace {

TEST(Address, ParsesCellsRangesColumnsAndRows) {
  struct Case {
    const char* text;
    Range want;
  };
  // "A15:C16" gives rows 14..15 and columns 0..2; lowercase "aa10" gives column 26.
  const Case cases[] = {
      {"A1", Range(0, 0, 0, 0)},
      {"A15:C16", Range(14, 0, 15, 2)},
      {"$B$2", Range(1, 1, 1, 1)},
      {"aa10", Range(9, 26, 9, 26)},
      {"D27:A3", Range(2, 0, 26, 3)},  // corners in any order
      {"XFD1048576", Range(kMaxRows - 1, kMaxColumns - 1, kMaxRows - 1, kMaxColumns - 1)},
      {"A:D", Range(0, 0, kMaxRows - 1, 3)},
      {"1:2", Range(0, 0, 1, kMaxColumns - 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_range(c.text), c.want) << c.text;
  }
}

TEST(Address, RejectsWhatIsNoReference) {
  // Rejected inputs include a trailing blank, column XFE and row 1048577 just past the limits, and
  // a range of three parts.
  for (const char* bad : {"", "A", "1A", "A0", "A-1", "XFE1", "A1048577", "A1:", ":B2", "A1:B",
                          "A1 ", "ABCD1", "A1:B2:C3"}) {
    EXPECT_THROW(parse_range(bad), Error) << bad;
  }
  // parse_cell refuses a whole-column reference that parse_range accepts.
  EXPECT_THROW(parse_cell("A:D"), Error);
}

TEST(Address, FormatsWhatItParses) {
  // Only the uppercase form with ordered corners round-trips: "D27:A3" would format as "A3:D27".
  for (const char* text :
       {"A1", "Z9", "AA10", "AZ3", "BA1", "ZZ7", "AAA2", "XFD1048576", "A15:C16", "A3:D27"}) {
    EXPECT_EQ(to_a1(parse_range(text)), text);
  }
}

}  // namespace
}  // namespace xingya::sheet
