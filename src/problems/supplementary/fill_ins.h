#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "problems/common/registry.h"

namespace xingya::problems::supplementary {

// The fill-in types of the supplementary window, in button order: the balance "(   ) + 8 = 16 - 7",
// the four money conversions, and the eight comparison and inequality types. None has text
// modes: each writes its one form whatever mode is ticked, and has a single mixed-sheet variant.
// Seven read a typed bound N (preset "20"); its least usable value is each type's own.
void register_fill_ins(Registry& registry);

// How many draws of four numbers in 1..N each kind of the balance accepts, in pass order:
// a + b = c + d, a - b = c - d, a + b = c - d, a - b = c + d. N up to the type's largest bound.
std::array<std::int64_t, 4> balance_solutions(std::int64_t n);

// The file name's stem of a title: "<" and ">" become "《" and "》", which every file system
// takes, while the sheets keep the signs.
std::string relation_safe_stem(std::string title);

}  // namespace xingya::problems::supplementary
