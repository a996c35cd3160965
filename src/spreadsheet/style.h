#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xingya::sheet {

// Sizes a cell, column or row has until something sets them. The font is the workbook's
// 11-point default font. Columns are 8.43 characters wide, Excel's default. Rows are 13.5
// points high, Excel's default row for an 11-point CJK default font (宋体); the saved files
// declare that default, so the renderer, Excel and LibreOffice agree on it.
inline constexpr double kDefaultFontSize = 11.0;
inline constexpr std::string_view kDefaultFontName = "Calibri";
inline constexpr double kDefaultColumnWidth = 8.43;
inline constexpr double kDefaultRowHeight = 13.5;

// Spreadsheet limits for the measures callers may set.
inline constexpr double kMaxColumnWidth = 255.0;
inline constexpr double kMaxRowHeight = 409.0;
inline constexpr double kMinFontSize = 1.0;
inline constexpr double kMaxFontSize = 409.0;

enum class HAlign { General, Left, Center, Right };
enum class VAlign { Bottom, Center, Top };

// The line styles of the file format, in its order.
enum class BorderStyle {
  None,
  Thin,
  Medium,
  Dashed,
  Dotted,
  Thick,
  Double,
  Hair,
  MediumDashed,
  DashDot,
  MediumDashDot,
  DashDotDot,
  MediumDashDotDot,
  SlantDashDot,
};

// The six borders of a range, numbered as the spreadsheet application numbers them. Edges
// apply to the outer sides of the range, inside borders to the sides between its cells.
enum class BorderEdge {
  Left = 7,
  Top = 8,
  Bottom = 9,
  Right = 10,
  InsideVertical = 11,
  InsideHorizontal = 12,
};

// The lines on the four sides of one cell.
struct Borders {
  BorderStyle left = BorderStyle::None;
  BorderStyle top = BorderStyle::None;
  BorderStyle bottom = BorderStyle::None;
  BorderStyle right = BorderStyle::None;

  friend auto operator<=>(const Borders&, const Borders&) = default;
};

struct CellStyle {
  double font_size = kDefaultFontSize;
  std::string font_name;  // empty: the default font, kDefaultFontName
  // Saved as a fixed-pitch face (family "modern"): an application that lacks the named face then
  // takes a monospaced one (on Chinese Windows a Chinese one, 新宋体), so texts lined up by blanks
  // stay lined up.
  bool fixed_pitch = false;
  std::optional<std::uint32_t> font_color;  // 0xRRGGBB; none: automatic (black)
  bool bold = false;
  HAlign horizontal = HAlign::General;
  VAlign vertical = VAlign::Bottom;
  bool wrap = false;
  bool shrink_to_fit = false;  // a line too wide for its cell is drawn smaller, not cut
  Borders borders;

  bool is_default() const { return *this == CellStyle{}; }
  friend auto operator<=>(const CellStyle&, const CellStyle&) = default;
};

struct Cell {
  std::string value;       // UTF-8, kept exactly (blanks, line feeds)
  bool is_number = false;  // a numeric cell of an opened workbook, saved as a number again
  CellStyle style;

  bool empty() const { return value.empty() && style.is_default(); }
  friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace xingya::sheet
