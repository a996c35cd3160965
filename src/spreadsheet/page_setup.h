#pragma once

#include <optional>

#include "spreadsheet/address.h"

namespace xingya::sheet {

// How a sheet prints: margins in inches, centring on the paper, scaling to a number of pages and
// the block of cells that prints. The paper is always A4 portrait. A new sheet has the
// spreadsheet application's "normal" margins, no centring, no scaling and no print area (it then
// prints its used block).
struct PageMargins {
  double left = 0.7;
  double right = 0.7;
  double top = 0.75;
  double bottom = 0.75;

  friend bool operator==(const PageMargins&, const PageMargins&) = default;
};

struct PageSetup {
  PageMargins margins;
  bool center_horizontally = false;
  bool center_vertically = false;
  // With fit_to_page the sheet is scaled down (never up) to fit_width pages across and
  // fit_height pages down; 0 leaves that direction as many pages as it needs.
  bool fit_to_page = false;
  int fit_width = 1;
  int fit_height = 1;
  std::optional<Range> print_area;

  friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

}  // namespace xingya::sheet
