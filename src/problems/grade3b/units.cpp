/*
 * Registers the single conversion type by filling a TypeEntry field by field, with a three-column
 * layout and no variants.
 */
#include "problems/grade3b/units.h"

#include "problems/common/unit_conversion.h"

namespace xingya::problems::grade3b {

void register_units(Registry& registry) {
  constexpr UnitPair kLength{"千米", "米"};
  constexpr UnitPair kWeight{"吨", "千克"};
  TypeEntry e;
  e.id = "qianmi_dun_huansuan";
  e.label = "千米和吨的换算";
  e.title = fixed_title(e.label);
  // Length in both directions, then weight in both directions.
  e.blocks = {large_to_small(kLength), small_to_large(kLength), large_to_small(kWeight),
              small_to_large(kWeight)};
  e.layout = SheetLayout::ThreeColumn;
  e.variants = VariantForms::None;
  registry.add(std::move(e));
}

}  // namespace xingya::problems::grade3b
