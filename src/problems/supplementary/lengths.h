#pragma once

#include <cstddef>
#include <optional>

#include "problems/common/registry.h"
#include "problems/supplementary/unit_lines.h"

namespace xingya::problems::supplementary {

// The length-unit types of the two-column sheet: conversion (14 forms, every form every pass),
// arithmetic (two groups, one per pass: A1-A2 three times in five, B1-B8 otherwise) and
// comparison (17 forms), each with the Chinese unit names and with the symbols.
enum class LengthKind { Conversion, Arithmetic, Comparison };

// Form `form` of the kind (1-based, in pass order; the arithmetic forms A1, A2, B1 .. B8 are 1 to
// 10) worded with the given draws, or nothing when they fail its test.
std::optional<ProblemPair> length_pair(LengthKind kind, std::size_t form, const Drawn& drawn,
                                       UnitNames units);

void register_lengths(Registry& registry);

}  // namespace xingya::problems::supplementary
