"""Checks the fraction and unit workbooks of measures_write_sample with openpyxl."""
import os
import re
import sys

import openpyxl
from readback_common import HEADER, check, failures, report, width

def check_fraction_sheet(ws, title, answers):
    name = ws.title
    merges = ["A1:D1", "A2:D2"] if answers else ["A1:D1"]
    check(f"{name} merges", sorted(str(r) for r in ws.merged_cells.ranges), merges)
    check(f"{name} A1", (ws["A1"].value, ws["A1"].font.sz, ws["A1"].alignment.horizontal),
          (title, 12, "center"))
    if answers:
        check(f"{name} A2", (ws["A2"].value, ws["A2"].alignment.horizontal), ("答案", "center"))
    else:
        check(f"{name} header", [ws[f"{c}2"].value for c in "ABCD"], ["班级", "姓名", "时间", "得分"])
    for letter in "ABCD":
        got = width(ws, letter)
        if got is None or abs(got - 21.4) > 0.5 / 7:
            failures.append(f"{name} width {letter}: got {got}, want 21.4")
    check(f"{name} head heights", [ws.row_dimensions[r].height for r in (1, 2)], [24.8, 24.8])
    heights = {ws.row_dimensions[r].height for r in range(3, 17)}
    check(f"{name} problem heights alike, at least 45", len(heights) == 1 and min(heights) >= 45,
          True)
    check(f"{name} last row", ws.max_row, 16)
    # All 56 cells are kept with "50 题" ticked, each three lines that show by wrapping, in the
    # monospaced face, whose font record says fixed pitch (family 3), at one size no larger than
    # 中号's.
    size = ws["A3"].font.sz
    check(f"{name} size", size <= 16.5, True)
    for col in "ABCD":
        for r in range(3, 17):
            cell = ws[f"{col}{r}"]
            lines = (cell.value or "").split("\n")
            check(f"{name} {col}{r} lines", len(lines), 3)
            check(f"{name} {col}{r} wrap", cell.alignment.wrap_text, True)
            check(f"{name} {col}{r} font", (cell.font.name, cell.font.family, cell.font.sz),
                  ("Noto Sans Mono CJK SC", 3, size))
            check(f"{name} {col}{r} bars", lines[1].startswith("——  "), True)
            check(f"{name} {col}{r} border", cell.border.left.style, "hair")
    check(f"{name} A2 border", ws["A2"].border.left.style, None)


def check_fractions(path):
    wb = openpyxl.load_workbook(path)
    check("fraction sheets", wb.sheetnames, ["口算1_答案", "口算1"])
    check("fraction active", wb.active.title, "口算1")
    q, a = wb["口算1"], wb["口算1_答案"]
    check_fraction_sheet(q, "10以内分数比大小与加减法混合", False)
    check_fraction_sheet(a, "10以内分数比大小与加减法混合", True)
    for col in "ABCD":
        for r in range(3, 17):
            ql = q[f"{col}{r}"].value.split("\n")
            al = a[f"{col}{r}"].value.split("\n")
            numbers = [int(n) for n in re.findall(r"\d+", al[0])]
            if "〇" in ql[1]:
                check(f"compare {col}{r}", ql[1], "——  〇  ——")
            else:
                check(f"sum {col}{r} numerators", len(numbers), 3)


def check_grams(path):
    wb = openpyxl.load_workbook(path)
    check("grams sheets", wb.sheetnames, ["口算1"])
    ws = wb["口算1"]
    check("grams merges", sorted(str(r) for r in ws.merged_cells.ranges), ["A1:C1", "A2:C2"])
    check("grams A1", ws["A1"].value, "克与千克的换算")
    check("grams A2", ws["A2"].value, HEADER)
    for letter in "ABC":
        got = width(ws, letter)
        if got is None or abs(got - 28) > 0.5 / 7:
            failures.append(f"grams width {letter}: got {got}, want 28")
    check("grams heights", {ws.row_dimensions[r].height for r in range(1, 28)}, {24.8})
    check("grams last row", ws.max_row, 27)
    check("grams first items", [ws["A3"].value.split(" = ")[1], ws["B3"].value.split(" = ")[1]],
          ["(     )克", "(   )千克"])
    check("grams all filled", all(ws[f"{c}{r}"].value for c in "ABC" for r in range(3, 28)), True)


def main():
    folder = sys.argv[1]
    check_fractions(os.path.join(folder, "10以内分数比大小与加减法混合56题.xlsx"))
    check_grams(os.path.join(folder, "克与千克的换算75题.xlsx"))
    return report()


if __name__ == "__main__":
    sys.exit(main())
