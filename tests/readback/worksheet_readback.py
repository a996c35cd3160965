"""Checks the workbooks written by the worksheet writer with openpyxl, a reader of its own."""
import os
import sys

import openpyxl
import openpyxl.utils
from readback_common import check, failures, report, stored_width, width_in_chars

HEADER = ["班级", "姓名", "时间", "得分"]


def sides(cell):
    b = cell.border
    return [b.left.style, b.top.style, b.bottom.style, b.right.style]


def kept_rows(col, trimmed):
    """Rows (1-based) of a column that hold a problem."""
    if not trimmed:
        return range(3, 28)
    return range(3, 17) if col == 4 else range(3, 15)


def check_sheet(ws, title, answer, prefix, size, trimmed):
    name = ws.title
    want_merges = ["A1:D1", "A2:D2"] if answer else ["A1:D1"]
    check(f"{name} merges", sorted(str(r) for r in ws.merged_cells.ranges), want_merges)
    check(f"{name} A1", (ws["A1"].value, ws["A1"].font.sz, ws["A1"].alignment.horizontal),
          (title, 12, "center"))
    if answer:
        check(f"{name} A2", (ws["A2"].value, ws["A2"].alignment.horizontal), ("答案", "center"))
    else:
        check(f"{name} header", [ws.cell(2, c).value for c in range(1, 5)], HEADER)
        check(f"{name} header centred",
              [ws.cell(2, c).alignment.horizontal for c in range(1, 5)], ["center"] * 4)
    for col in range(1, 5):
        check(f"{name} header size {col}", ws.cell(2, col).font.sz, 11)
        check(f"{name} row 1-2 borders {col}",
              [sides(ws.cell(r, col)) for r in (1, 2)], [[None] * 4] * 2)
        for row in range(3, 28):
            cell = ws.cell(row, col)
            if row in kept_rows(col, trimmed):
                want = f"{prefix}{(col - 1) * 25 + row - 2}"
                check(f"{name} {cell.coordinate}", (cell.value, cell.font.sz), (want, size))
                check(f"{name} {cell.coordinate} borders", sides(cell), ["hair"] * 4)
            else:
                check(f"{name} {cell.coordinate} cleared",
                      (cell.value, sides(cell), cell.font.sz), (None, [None] * 4, 11))
        stored = stored_width(ws, openpyxl.utils.get_column_letter(col))
        got = None if stored is None else width_in_chars(stored)
        if got is None or abs(got - 21.4) > 0.5 / 7:
            failures.append(f"{name} width {col}: got {got}, want 21.4")
    check(f"{name} heights", [ws.row_dimensions[r].height for r in range(1, 28)], [24.8] * 27)
    check(f"{name} paper", (str(ws.page_setup.paperSize), ws.page_setup.orientation),
          ("9", "portrait"))
    last_row = 16 if trimmed else 27
    check_page_setup(ws, (0.7, 0.7, 0.75, 0.75), False, f"A1:D{last_row}")


def check_page_setup(ws, margins, centred, area):
    """Prints on one page: margins (left, right, top, bottom), centring, fit to 1 x 1, area."""
    name = ws.title
    m = ws.page_margins
    check(f"{name} margins", (m.left, m.right, m.top, m.bottom), margins)
    check(f"{name} centred", bool(ws.print_options.horizontalCentered), centred)
    check(f"{name} fit to page", bool(ws.sheet_properties.pageSetUpPr.fitToPage), True)
    # A missing count is the file format's default, one page.
    fit = [1 if n is None else int(n) for n in (ws.page_setup.fitToWidth, ws.page_setup.fitToHeight)]
    check(f"{name} fit 1 x 1", fit, [1, 1])
    # openpyxl gives the area as a list of blocks or as one text, by version.
    got = ws.print_area
    got = [got] if isinstance(got, str) else list(got or [])
    check(f"{name} print area", [a.split("!")[-1].replace("$", "") for a in got], [area])


def main():
    folder = sys.argv[1]
    wb = openpyxl.load_workbook(os.path.join(folder, "two_pages.xlsx"))
    check("two pages order", wb.sheetnames, ["口算2_答案", "口算2", "口算1_答案", "口算1"])
    check("two pages active", wb.active.title, "口算1")
    for page, title in ((2, "第2页第2页"), (1, "第1页")):
        check_sheet(wb[f"口算{page}"], title, False, f"p{page}_q", 16.5, False)
        check_sheet(wb[f"口算{page}_答案"], title, True, f"p{page}_a", 16.5, False)

    wb = openpyxl.load_workbook(os.path.join(folder, "fifty.xlsx"))
    check("fifty order", wb.sheetnames, ["口算1_答案", "口算1"])
    check("fifty active", wb.active.title, "口算1")
    check_sheet(wb["口算1"], "第1页", False, "p1_q", 22, True)
    check_sheet(wb["口算1_答案"], "第1页", True, "p1_a", 22, True)

    wb = openpyxl.load_workbook(os.path.join(folder, "template.xlsx"))
    check("template order", wb.sheetnames, ["口算1", "口算2"])
    for ws in wb.worksheets:
        check_page_setup(ws, (0.5, 0.5, 0.5, 0.5), True, "A1:D17")
        check(f"{ws.title} working colour", ws["A4"].font.color.rgb, "FF505050")
        check(f"{ws.title} tip colour", ws["A17"].font.color.rgb, "FF1F6F3F")

    return report()


if __name__ == "__main__":
    sys.exit(main())
