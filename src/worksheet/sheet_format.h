#pragma once

#include <optional>
#include <string>
#include <vector>

#include "spreadsheet/sheet.h"

namespace xingya::worksheet {

// Formatting steps every sheet layout shares.

// The font size of the choice 字号：中号 (16.5) or 字号：大号 (22); nullopt for 字号：标准 and any
// other text, which keep the application's default size.
std::optional<double> font_size_for_choice(const std::string& choice);

// Sets the font size of the range by the choice, or leaves it as it is, and lets a line that the
// size makes too wide for its cell shrink to fit it, as the program's own print does, so a
// spreadsheet application never cuts it.
void apply_font_choice(sheet::Sheet& sheet, const sheet::Range& range, const std::string& choice);

// The six hairline borders: outer edges and every line between the cells of the range,
// empty cells included.
void apply_hairline_borders(sheet::Sheet& sheet, const sheet::Range& range);

// Writes each column downwards from `first_row`, column i into column i; one write per column.
void write_columns(sheet::Sheet& sheet, int first_row,
                   const std::vector<std::vector<std::string>>& columns);

// Merges the range; a refusal is ignored and writing goes on. False when it was refused.
bool try_merge(sheet::Sheet& sheet, const sheet::Range& range);

// Gives a written sheet the page setup it prints by, in the program and in any spreadsheet
// application: its margins and centring stay, a print area from A1 over its used block, scaled
// down to one page wide and `pages_tall` pages tall (0: as many as it needs). Text a little wider
// than its column then neither spills onto a page of its own nor pushes the sheet onto two.
// Call it last, once the block is written; a sheet without a used range is left as it is.
inline constexpr int kAsManyPagesAsNeeded = 0;
void fit_to_one_page_wide(sheet::Sheet& sheet, int pages_tall = 1);

}  // namespace xingya::worksheet
