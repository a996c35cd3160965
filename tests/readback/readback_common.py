"""What the read-back scripts share: the failure list and how openpyxl reports widths."""
import openpyxl.utils

failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


def width_in_chars(stored):
    # Stored widths are whole pixels (7 per character) plus 5 pixels of padding.
    return (round(stored * 7) - 5) / 7


def stored_width(ws, letter):
    # openpyxl keys a span of columns (<col min max>) by its first letter.
    index = openpyxl.utils.column_index_from_string(letter)
    for dim in ws.column_dimensions.values():
        if dim.min and dim.max and dim.min <= index <= dim.max:
            return dim.width
    return None


# The header row of the sheets with a fixed class/name/time/score line.
HEADER = "    班级" + " " * 17 + "姓名" + " " * 17 + "时间" + " " * 17 + "得分    "


def width(ws, letter):
    """The width of a column in characters, None when it has none of its own."""
    stored = stored_width(ws, letter)
    return width_in_chars(stored) if stored else None


def borders(ws, ref):
    b = ws[ref].border
    return [b.left.style, b.top.style, b.bottom.style, b.right.style]


def report():
    """Prints every failure; the exit code of the script."""
    for f in failures:
        print(f)
    return 1 if failures else 0
