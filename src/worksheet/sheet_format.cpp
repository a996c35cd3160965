/*
 * Shared formatting steps for a sheet's range: a font-size choice becomes a size plus
 * shrink-to-fit, hairline borders, column-by-column writes, a merge whose refusal is swallowed,
 * and a print setup fitted to one page wide.
 */
#include "worksheet/sheet_format.h"

#include "spreadsheet/error.h"

namespace xingya::worksheet {

namespace {
constexpr double kMiddleFontSize = 16.5;
constexpr double kLargeFontSize = 22.0;
}  // namespace

std::optional<double> font_size_for_choice(const std::string& choice) {
  if (choice == "字号：中号") return kMiddleFontSize;
  if (choice == "字号：大号") return kLargeFontSize;
  return std::nullopt;
}

void apply_font_choice(sheet::Sheet& sheet, const sheet::Range& range, const std::string& choice) {
  // Shrink-to-fit is set even when the choice keeps the default size.
  if (const auto size = font_size_for_choice(choice)) sheet.set_font_size(range, *size);
  sheet.set_shrink_to_fit(range, true);
}

void apply_hairline_borders(sheet::Sheet& sheet, const sheet::Range& range) {
  sheet.set_borders(range, sheet::BorderStyle::Hair);
}

void write_columns(sheet::Sheet& sheet, int first_row,
                   const std::vector<std::vector<std::string>>& columns) {
  for (std::size_t col = 0; col < columns.size(); ++col) {
    // An empty column gets no write call, so its cells are left untouched.
    if (columns[col].empty()) continue;
    sheet.write_down({first_row, static_cast<int>(col)}, columns[col]);
  }
}

bool try_merge(sheet::Sheet& sheet, const sheet::Range& range) {
  try {
    sheet.merge(range);
    return true;
  } catch (const sheet::MergeRefused&) {
    return false;
  }
}

void fit_to_one_page_wide(sheet::Sheet& sheet, int pages_tall) {
  const auto used = sheet.used_range();
  if (!used) return;
  sheet::PageSetup setup = sheet.page_setup();
  setup.fit_to_page = true;
  setup.fit_width = 1;
  setup.fit_height = pages_tall;
  // The print area always starts at A1, whatever the used range's first row and column: a used
  // range of B3:E20 gives A1:E20, so leading blank rows and columns print too.
  setup.print_area = sheet::Range(0, 0, used->last_row, used->last_col);
  sheet.set_page_setup(setup);
}

}  // namespace xingya::worksheet
