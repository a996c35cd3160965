#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace xingya::problems::grade2 {

enum class Operation { Add, Subtract };

// How one column of a written sum or difference must come out: within the column, or crossing
// it (a carry out of an addition column, a borrow into a subtraction column).
enum class Column { Stays, Crosses };

// Whether a op b, written in columns (units first), comes out as `columns` says. A column that
// crosses hands 1 to the next column, and the next column's test counts it; columns beyond the
// span are not looked at.
bool columns_follow(std::int64_t a, Operation op, std::int64_t b, std::span<const Column> columns);

// A carry and borrow class of the within-1000 types: its operation and how its units, tens and
// hundreds columns come out.
struct CarryClass {
  Operation op;
  std::array<Column, 3> columns;
};

// Classes 1 to 6 in this order: no carry, a carry at the units, carries at the units and the
// tens; then the same three for borrows.
inline constexpr std::array<CarryClass, 6> kCarryClasses = {{
    {Operation::Add, {Column::Stays, Column::Stays, Column::Stays}},
    {Operation::Add, {Column::Crosses, Column::Stays, Column::Stays}},
    {Operation::Add, {Column::Crosses, Column::Crosses, Column::Stays}},
    {Operation::Subtract, {Column::Stays, Column::Stays, Column::Stays}},
    {Operation::Subtract, {Column::Crosses, Column::Stays, Column::Stays}},
    {Operation::Subtract, {Column::Crosses, Column::Crosses, Column::Stays}},
}};

// Whether a op b belongs to the class when its lowest `tested` columns are looked at (2 for a
// two-digit b, 3 for a three-digit one) and the result lies in 0..999.
bool in_carry_class(const CarryClass& carry_class, std::int64_t a, std::int64_t b,
                    std::size_t tested);

}  // namespace xingya::problems::grade2
