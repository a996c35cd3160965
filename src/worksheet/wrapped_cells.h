#pragma once

#include <string>
#include <vector>

#include "spreadsheet/sheet.h"

namespace xingya::worksheet {

// Cells whose text stands on several lines. A spreadsheet application wraps them and never
// shrinks them: it draws them at their saved size and cuts what its row or column cannot hold.
// So their size and rows are chosen here, for the faces they are printed in, from those faces'
// own metrics (in the roomiest way that Excel, LibreOffice and the program's renderer lay out
// lines), never from whatever fonts the machine that writes the workbook has.

enum class CellFace {
  Calibri,           // the workbook's default font (Carlito on Linux, metric for metric)
  ChineseMonospace,  // kMonospaceFont: digits and blanks half as wide as dashes and 〇
};

// Digits and blanks one as wide as the other, so column sums and fraction bars line up: the
// monospaced face of the CJK fonts the program needs anyway. Its font record says fixed pitch,
// so a computer without it prints in a monospaced face of its own: on Chinese Windows 新宋体,
// whose characters are as wide as these.
inline constexpr const char* kMonospaceFont = "Noto Sans Mono CJK SC";

// The font size of a block of wrapped cells and the height of its rows.
struct WrappedLayout {
  double font_size = 0;
  double row_height = 0;
};

// `size`, or as much smaller (in half points) as the widest line of `texts` needs to fit a column
// `column_width` characters wide; rows tall enough for the text with the most lines at that
// size, never lower than `min_row_height`.
WrappedLayout fit_wrapped_texts(const std::vector<std::string>& texts, CellFace face, double size,
                                double column_width, double min_row_height);

// The layout for the texts of the block's own cells, in the width of its first column.
WrappedLayout fit_wrapped_block(const sheet::Sheet& sheet, const sheet::Range& block, CellFace face,
                                double size, double min_row_height);

// Gives the block's cells the face, the layout's size and wrapping (not shrinking, which a
// wrapped cell never does), and its rows the layout's height.
void set_wrapped_block(sheet::Sheet& sheet, const sheet::Range& block, CellFace face,
                       const WrappedLayout& layout);

}  // namespace xingya::worksheet
