"""Checks a workbook written by spreadsheet_write_sample with openpyxl, a reader of its own."""
import sys

import openpyxl
from readback_common import check, failures, report, stored_width, width_in_chars

def check_page(ws, header_a2):
    check(f"{ws.title} merges", sorted(str(r) for r in ws.merged_cells.ranges), ["A1:D1"])
    check(f"{ws.title} A1", ws["A1"].value, "10以内加法")
    check(f"{ws.title} A1 size", ws["A1"].font.sz, 12)
    check(f"{ws.title} A1 centred", ws["A1"].alignment.horizontal, "center")
    check(f"{ws.title} header", [ws.cell(2, c).value for c in range(1, 5)],
          [header_a2, "姓名", "时间", "得分"])
    check(f"{ws.title} header centred", ws["D2"].alignment.horizontal, "center")
    for col in range(1, 5):
        check(f"{ws.title} column {col}", [ws.cell(r, col).value for r in range(3, 7)],
              ["   8 + 5 = ", "12 - 3 =  ", "第一行\n第二行", "7 x 8 = "])
    check(f"{ws.title} wrap", ws["B5"].alignment.wrap_text, True)
    check(f"{ws.title} block size", ws["C4"].font.sz, 16.5)
    for ref in ("A3", "D6", "B4"):
        b = ws[ref].border
        check(f"{ws.title} {ref} borders", [b.left.style, b.top.style, b.bottom.style, b.right.style],
              ["hair"] * 4)
    b = ws["A2"].border
    check(f"{ws.title} A2 borders", [b.left.style, b.top.style, b.bottom.style, b.right.style],
          [None] * 4)
    for letter, want in (("A", 21.4), ("D", 21.4), ("E", 16.8), ("F", 43)):
        stored = stored_width(ws, letter)
        got = None if stored is None else width_in_chars(stored)
        if got is None or abs(got - want) > 0.5 / 7:
            failures.append(f"{ws.title} width {letter}: got {got}, want {want}")
    check(f"{ws.title} heights", [ws.row_dimensions[r].height for r in range(1, 7)], [24.8] * 6)
    check(f"{ws.title} height 8", ws.row_dimensions[8].height, 15)
    check(f"{ws.title} F3", (ws["F3"].value, ws["F3"].font.sz, ws["F3"].alignment.vertical),
          ("竖式", 22, "top"))
    check(f"{ws.title} paper", str(ws.page_setup.paperSize), "9")
    check(f"{ws.title} orientation", ws.page_setup.orientation, "portrait")


def main():
    wb = openpyxl.load_workbook(sys.argv[1])
    check("sheet order", wb.sheetnames, ["口算1_答案", "口算1"])
    check("active sheet", wb.active.title, "口算1")
    check_page(wb["口算1"], "班级")
    check_page(wb["口算1_答案"], "答案")
    return report()


if __name__ == "__main__":
    sys.exit(main())
