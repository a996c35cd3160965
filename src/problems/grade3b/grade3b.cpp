/*
 * Registers every 下册 type with one registry, in the fixed order of the four calls below.
 */
#include "problems/grade3b/grade3b.h"

#include "problems/grade3b/brackets.h"
#include "problems/grade3b/division.h"
#include "problems/grade3b/products.h"
#include "problems/grade3b/units.h"

namespace xingya::problems::grade3b {

void register_grade3b(Registry& registry) {
  register_products(registry);
  register_units(registry);
  register_division(registry);
  register_brackets(registry);
}

}  // namespace xingya::problems::grade3b
