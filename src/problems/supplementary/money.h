#pragma once

#include <cstddef>
#include <optional>

#include "problems/common/registry.h"
#include "problems/supplementary/unit_lines.h"

namespace xingya::problems::supplementary {

// The money types of the two-column sheet: conversion (14 forms, every form every pass),
// arithmetic (51 forms, each drawn again until it passes, so a page of 51 holds form i on line i)
// and comparison (10 forms).
enum class MoneyKind { Conversion, Arithmetic, Comparison };

// Form `form` of the kind (1-based, in page order) worded with the given draws, or nothing
// when they fail its test.
std::optional<ProblemPair> money_pair(MoneyKind kind, std::size_t form, const Drawn& drawn);

void register_money(Registry& registry);

}  // namespace xingya::problems::supplementary
