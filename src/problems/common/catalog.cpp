/*
 * Builds the program's one problem registry by letting every problem family add its types to a
 * single Registry in a fixed order. registry() is the only entry point. The families' register
 * functions run once, on its first call.
 */
#include "problems/common/registry.h"
#include "problems/grade1/number_patterns.h"
#include "problems/grade1/ordering.h"
#include "problems/grade1/template_problems.h"
#include "problems/grade1/within10.h"
#include "problems/grade1/within100.h"
#include "problems/grade1/within20.h"
#include "problems/grade2/grade2.h"
#include "problems/grade3a/grade3a.h"
#include "problems/grade3b/grade3b.h"
#include "problems/practice/bidaxiao.h"
#include "problems/supplementary/supplementary.h"

namespace xingya::problems {

const Registry& registry() {
  // Built once, then only read. A family adds its one line here, in tab order.
  static const Registry kRegistry = [] {
    // C++ static-local initialization runs this lambda exactly once, even when first calls race
    // from several threads. Every caller then shares the same built Registry.
    Registry built;
    grade1::register_within10(built);
    grade1::register_within20(built);
    grade1::register_within100(built);
    grade1::register_template_problems(built);
    grade1::register_ordering(built);
    grade1::register_number_patterns(built);
    grade2::register_grade2(built);
    grade3a::register_grade3a(built);
    grade3b::register_grade3b(built);
    register_supplementary(built);
    register_bidaxiao(built);
    return built;
  }();
  return kRegistry;
}

}  // namespace xingya::problems
