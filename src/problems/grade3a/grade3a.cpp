/*
 * Registers the 三年级上册 types in button order: multiplication first, then division, then the
 * fraction and gram types.
 */
#include "problems/grade3a/grade3a.h"

#include "problems/grade3a/division.h"
#include "problems/grade3a/fractions.h"
#include "problems/grade3a/multiplication.h"

namespace xingya::problems::grade3a {

void register_grade3a(Registry& registry) {
  register_multiplication(registry);
  register_division(registry);
  register_fractions_and_grams(registry);
}

}  // namespace xingya::problems::grade3a
