"""Checks the two-column workbooks of two_column_write_sample with openpyxl."""
import os
import re
import sys

import openpyxl
from readback_common import HEADER, borders, check, failures, report, width


def check_frame(ws, title, header, col_width, row_height):
    name = ws.title
    check(f"{name} merges", sorted(str(r) for r in ws.merged_cells.ranges), ["A1:B1", "A2:B2"])
    check(f"{name} A1", (ws["A1"].value, ws["A1"].font.sz, ws["A1"].alignment.horizontal),
          (title, 12, "center"))
    check(f"{name} A2", (ws["A2"].value, ws["A2"].alignment.horizontal), (header, "center"))
    check(f"{name} A2 borders", borders(ws, "A2"), [None] * 4)
    for letter in "AB":
        got = width(ws, letter)
        if got is None or abs(got - col_width) > 0.5 / 7:
            failures.append(f"{name} width {letter}: got {got}, want {col_width}")
    check(f"{name} width C", width(ws, "C"), None)
    check(f"{name} heights", {ws.row_dimensions[r].height for r in range(1, 29)}, {row_height})
    check(f"{name} row 29", ws.row_dimensions[29].height, None)
    check(f"{name} B28 filled", bool(ws["B28"].value), True)
    check(f"{name} row 29 empty", (ws["A29"].value, ws["B29"].value), (None, None))


def check_money(path):
    wb = openpyxl.load_workbook(path)
    check("money sheets", wb.sheetnames, ["口算1_答案", "口算1"])
    check("money active", wb.active.title, "口算1")
    q, a = wb["口算1"], wb["口算1_答案"]
    check_frame(q, "元、角、分  运算", HEADER, 43, 24.8)
    check_frame(a, "元、角、分  运算", "答 案", 43, 24.8)
    for ws in (q, a):
        check(f"{ws.title} A27 filled", bool(ws["A27"].value), True)
        check(f"{ws.title} A28", ws["A28"].value, None)
        for ref in ("A3", "A28", "B28"):
            check(f"{ws.title} {ref} font", ws[ref].font.sz, 22)
            check(f"{ws.title} {ref} borders", borders(ws, ref), ["hair"] * 4)
            check(f"{ws.title} {ref} shrinks to fit", ws[ref].alignment.shrink_to_fit, True)
    # Lines 1 and 51 are the first and last forms.
    check("money A3", re.fullmatch(r"\d+元\d角\+\d角=\(   \)元", q["A3"].value) is not None, True)
    check("money B28",
          re.fullmatch(r"\d+角\d分\+\d+角\d分=\(   \)角\(   \)分", q["B28"].value) is not None,
          True)
    check("money B28 answer",
          re.fullmatch(r"\d+角\d分\+\d+角\d分=\( \d \)角\( \d \)分", a["B28"].value) is not None,
          True)


def check_lengths(path):
    wb = openpyxl.load_workbook(path)
    check("lengths sheets", wb.sheetnames, ["口算1"])
    ws = wb["口算1"]
    check_frame(ws, "千米、米、分米、厘米、毫米 比大小_英文", HEADER, 50, 30)
    check("lengths A28 filled", bool(ws["A28"].value), True)
    for ref in ("A3", "B28"):
        check(f"lengths {ref} borders", borders(ws, ref), [None] * 4)
        check(f"lengths {ref} circle", " 〇 " in ws[ref].value, True)


def main():
    folder = sys.argv[1]
    check_money(os.path.join(folder, "元、角、分  运算51题.xlsx"))
    check_lengths(os.path.join(folder, "千米、米、分米、厘米、毫米 比大小_英文52题.xlsx"))
    return report()


if __name__ == "__main__":
    sys.exit(main())
