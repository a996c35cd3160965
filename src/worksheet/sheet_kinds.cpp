/*
 * Maps each sheet layout to what the single-type run uses: its page writer and, where set, how its
 * workbook starts and its flags. Fields a line leaves out keep SheetKind's defaults, so a kind
 * starts from start_new_workbook and does not trim to fifty unless its line says so.
 */
#include "worksheet/sheet_kinds.h"

#include "worksheet/fraction_sheet.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/template_sheet.h"
#include "worksheet/three_column_sheet.h"
#include "worksheet/twenty_four_sheet.h"
#include "worksheet/two_column_sheet.h"
#include "worksheet/vertical_sheet.h"

namespace xingya::worksheet {

// The entry is ignored; the empty file name and error make ok() true.
BuiltWorkbook start_new_workbook(const problems::TypeEntry&) { return {new_workbook(), {}, {}}; }

SheetKind sheet_kind(problems::SheetLayout layout) {
  using problems::SheetLayout;
  switch (layout) {
    case SheetLayout::Standard:
      return {.write_page = write_standard_page, .trims_to_fifty = true};
    case SheetLayout::ThreeColumn:
      return {.write_page = write_three_column_page};
    case SheetLayout::ThreeColumnOrdering:
      return {.write_page = write_ordering_page};
    case SheetLayout::Template:
      return {.write_page = write_template_page, .start = open_template_workbook};
    case SheetLayout::TwentyFour:
      return {.write_page = write_twenty_four_page};
    case SheetLayout::Fraction:
      return {.write_page = write_fraction_page};
    case SheetLayout::Vertical35:
    // Both vertical layouts share one writer and one suffix function.
    case SheetLayout::Vertical30:
      return {.write_page = write_vertical_page, .file_suffix = vertical_file_suffix};
    case SheetLayout::TwoColumn:
      return {.write_page = write_two_column_page};
  }
  // Reached only for a value outside the listed cases; its null write_page marks a kind without a
  // writer.
  return {};
}

}  // namespace xingya::worksheet
