#pragma once

#include <cstdint>

#include "problems/common/registry.h"

namespace xingya::problems::grade3b {

// The digit-product tests of two two-digit factors. Only the four products of a digit of one
// factor by a digit of the other are judged, never the sums of the partial products.
// 不进位: no digit 0, neither factor 11, every digit product below 10.
bool no_carry(std::int64_t a, std::int64_t b);
// 进位: no digit 0 and at least two digit products of 10 or more.
bool carries(std::int64_t a, std::int64_t b);

// The ten product types at the top of the 下册 tab: two-digit by two-digit (whole tens, by
// carrying, and their mixtures), three factors, and a product with an added or subtracted
// number. All but the two mixtures have mixed-sheet variants.
void register_products(Registry& registry);

}  // namespace xingya::problems::grade3b
