"""Checks the three-column workbooks of three_column_write_sample with openpyxl."""
import os
import sys

import openpyxl
from readback_common import HEADER, borders, check, failures, report, width


def check_frame(ws, title, header, last_row, item_height):
    """item_height: the height of every item row, or a callable that accepts the set of them."""
    name = ws.title
    check(f"{name} merges", sorted(str(r) for r in ws.merged_cells.ranges), ["A1:C1", "A2:C2"])
    check(f"{name} A1", (ws["A1"].value, ws["A1"].font.sz, ws["A1"].alignment.horizontal),
          (title, 12, "center"))
    check(f"{name} A2", (ws["A2"].value, ws["A2"].alignment.horizontal), (header, "center"))
    for letter in "ABC":
        got = width(ws, letter)
        if got is None or abs(got - 28) > 0.5 / 7:
            failures.append(f"{name} width {letter}: got {got}, want 28")
    check(f"{name} width D", width(ws, "D"), None)
    check(f"{name} title heights", [ws.row_dimensions[r].height for r in (1, 2)], [24.8, 24.8])
    heights = {ws.row_dimensions[r].height for r in range(3, last_row + 1)}
    if callable(item_height):
        check(f"{name} item heights {heights}", item_height(heights), True)
    else:
        check(f"{name} item heights", heights, {item_height})
    for col in "ABC":
        filled = [ws[f"{col}{r}"].value for r in range(3, last_row + 1)]
        check(f"{name} column {col} filled", all(isinstance(v, str) and v for v in filled), True)
        check(f"{name} {col}{last_row + 1}", ws[f"{col}{last_row + 1}"].value, None)
    check(f"{name} A2 borders", borders(ws, "A2"), [None] * 4)


def check_patterns(path):
    wb = openpyxl.load_workbook(path)
    check("patterns sheets", wb.sheetnames, ["口算1_答案", "口算1"])
    check("patterns active", wb.active.title, "口算1")
    q, a = wb["口算1"], wb["口算1_答案"]
    check_frame(q, "按规律填数字(四种规律)", HEADER, 27, 24.8)
    check_frame(a, "按规律填数字(四种规律)", "答案", 27, 24.8)
    for ref in ("A3", "B15", "C27"):
        check(f"patterns {ref} font", q[ref].font.sz, 22)
        check(f"patterns {ref} borders", borders(q, ref), ["hair"] * 4)
        check(f"patterns {ref} blank", "(   )" in q[ref].value, True)
        check(f"patterns answer {ref} filled", "(   )" in a[ref].value, False)
        check(f"patterns {ref} terms", len(q[ref].value.split("、")), len(a[ref].value.split("、")))


def check_ordering(path):
    wb = openpyxl.load_workbook(path)
    check("ordering sheets", wb.sheetnames, ["口算1"])
    ws = wb["口算1"]
    # Rows alike, at least 32 and as tall as the two wrapped lines need.
    check_frame(ws, "按大小排列", HEADER, 22,
                lambda heights: len(heights) == 1 and min(heights) >= 32)
    for ref in ("A3", "B12", "C22"):
        lines = ws[ref].value.split("\n")
        check(f"ordering {ref} lines", (len(lines), lines[1]), (2, "     <    <    <    <   "))
        check(f"ordering {ref} numbers", len(set(lines[0].split("、"))), 5)
        check(f"ordering {ref} wrap", ws[ref].alignment.wrap_text, True)
        check(f"ordering {ref} no shrink", bool(ws[ref].alignment.shrink_to_fit), False)
        check(f"ordering {ref} borders", borders(ws, ref), [None] * 4)


def main():
    folder = sys.argv[1]
    check_patterns(os.path.join(folder, "按规律填数字(四种规律)75题.xlsx"))
    check_ordering(os.path.join(folder, "按大小排列60题.xlsx"))
    return report()


if __name__ == "__main__":
    sys.exit(main())
