#include "problems/common/registry.h"
#include "problems/grade1/within10.h"

namespace xingya::problems {

const Registry& registry() {
  // Built once, then only read. A family adds its one line here, in tab order.
  static const Registry kRegistry = [] {
    Registry built;
    grade1::register_within10(built);
    return built;
  }();
  return kRegistry;
}

}  // namespace xingya::problems
