/*
 * Selectors return a bit mask of the block places a pass runs.
 */
#include "problems/grade3b/family.h"

#include <utility>

namespace xingya::problems::grade3b {

Selector one_in(std::int64_t n, std::uint64_t first, std::uint64_t other) {
  return [=](BlockContext& c) { return c.random.uniform(1, n) == 1 ? first : other; };
}

Selector one_then_other(Selector first, std::size_t first_blocks, Selector second) {
  return [first = std::move(first), first_blocks, second = std::move(second)](BlockContext& c) {
    // Taken in its own statement so the first type draws before the second.
    const std::uint64_t mask = first(c);
    return mask | second(c) << first_blocks;
  };
}

}  // namespace xingya::problems::grade3b
