#include "worksheet/wrapped_cells.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "problems/common/utf8.h"
#include "worksheet/sheet_renderer.h"

namespace xingya::worksheet {

namespace {

// Calibri's own measures in font units: advances of the characters these cells hold (any other
// counts a full em), the line from ascent to descent, and the gap between lines, which Excel
// and LibreOffice leave out or shorten and the renderer keeps.
constexpr double kCalibriUnitsPerEm = 2048;
constexpr double kCalibriLine = 1950 + 550;
constexpr double kCalibriLineGap = 452;

// The monospaced face: half an em for every ASCII character, a full em for any other, as in
// every monospaced Chinese face; lines of 1.448 em without a gap (the Noto face's ascent and
// descent; 新宋体's lines are shorter).
constexpr double kMonospaceHalfWidth = 0.5;
constexpr double kMonospaceLine = 1.16 + 0.288;

// On a screen a face's ascent and descent are rounded to whole pixels, its lines up to 3 % taller.
constexpr double kScreenRounding = 1.03;

// The room a spreadsheet keeps clear around a text, in points.
constexpr double kPaddingX = 1.5;
constexpr double kPaddingY = 0.75;
// Rows are laid out in whole pixels.
constexpr double kPixel = kPointsPerPixel;
constexpr double kHalfPoints = 2;

constexpr char32_t kDivisionSign = U'\u00F7';

double calibri_advance(char32_t c) {
  if (c >= U'0' && c <= U'9') return 1038;
  switch (c) {
    case U' ':
      return 463;
    case U'(':
    case U')':
      return 621;
    case U'-':
      return 627;
    case U'x':
      return 887;
    case U'+':
    case U'=':
    case U'<':
    case U'>':
    case kDivisionSign:
      return 1020;
    default:
      return kCalibriUnitsPerEm;
  }
}

// Width of a line in ems. Text that is not UTF-8 (the sheets never hold any) counts a full em
// a byte, so its cell is never sized too small.
double line_ems(std::string_view line, CellFace face) {
  const auto chars = problems::decode_utf8(line);
  if (!chars) return static_cast<double>(line.size());
  double ems = 0;
  for (const char32_t c : *chars) {
    if (face == CellFace::Calibri) {
      ems += calibri_advance(c) / kCalibriUnitsPerEm;
    } else {
      ems += c < 0x80 ? kMonospaceHalfWidth : 1.0;
    }
  }
  return ems;
}

// Height of `lines` lines in ems.
double lines_ems(std::size_t lines, CellFace face) {
  const auto n = static_cast<double>(lines);
  if (face == CellFace::ChineseMonospace) return n * kMonospaceLine * kScreenRounding;
  return (n * kCalibriLine + (n - 1) * kCalibriLineGap) / kCalibriUnitsPerEm * kScreenRounding;
}

}  // namespace

WrappedLayout fit_wrapped_texts(const std::vector<std::string>& texts, CellFace face, double size,
                                double column_width, double min_row_height) {
  double widest = 0;
  std::size_t lines = 1;
  for (const std::string& text : texts) {
    std::size_t count = 0;
    for (std::size_t from = 0;; ++count) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      widest = std::max(widest, line_ems(std::string_view(text).substr(from, end - from), face));
      if (end == text.size()) break;
      from = end + 1;
    }
    lines = std::max(lines, count + 1);
  }
  const double room = column_pixels(column_width) * kPixel - 2 * kPaddingX;
  WrappedLayout layout{size, min_row_height};
  if (widest * size > room) {
    layout.font_size =
        std::max(std::floor(room / widest * kHalfPoints) / kHalfPoints, sheet::kMinFontSize);
  }
  const double needed = lines_ems(lines, face) * layout.font_size + 2 * kPaddingY;
  const double row = std::ceil(needed / kPixel - 1e-9) * kPixel;
  layout.row_height = std::clamp(row, min_row_height, sheet::kMaxRowHeight);
  return layout;
}

WrappedLayout fit_wrapped_block(const sheet::Sheet& sheet, const sheet::Range& block, CellFace face,
                                double size, double min_row_height) {
  std::vector<std::string> texts;
  for (int row = block.first_row; row <= block.last_row; ++row)
    for (int col = block.first_col; col <= block.last_col; ++col)
      texts.push_back(sheet.value({row, col}));
  return fit_wrapped_texts(texts, face, size, sheet.column_width(block.first_col), min_row_height);
}

void set_wrapped_block(sheet::Sheet& sheet, const sheet::Range& block, CellFace face,
                       const WrappedLayout& layout) {
  if (face == CellFace::ChineseMonospace) sheet.set_font_name(block, kMonospaceFont, true);
  sheet.set_font_size(block, layout.font_size);
  sheet.set_wrap(block, true);
  sheet.set_shrink_to_fit(block, false);
  sheet.set_row_height(block, layout.row_height);
}

}  // namespace xingya::worksheet
