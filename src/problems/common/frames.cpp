/*
 * Turns a TypeEntry's blocks into counted lists of problem pairs. check_ranges validates every
 * typed bound. draw runs passes over the blocks until the count is reached or the attempt budget
 * is spent. draw_page, draw_pages and draw_variant choose the count and text mode for each kind of
 * run. Every refusal carries kInputError and no pairs.
 */
#include "problems/common/frames.h"

#include <stdexcept>

namespace xingya::problems {
namespace {

DrawOutcome refused() { return {{}, std::string(kInputError)}; }

// Bit `block` of the mask says whether that block runs; blocks at index 64 or above never run,
// since shifting a 64-bit value by 64 or more is undefined.
bool runs(std::uint64_t mask, std::size_t block) { return block < 64 && (mask >> block) & 1U; }

}  // namespace

std::string check_ranges(const TypeEntry& entry, const Options& options) {
  for (const RangeRule& rule : entry.ranges) {
    const auto value = rule.parse(options.range(rule.key));
    // A bound below the least value the type can satisfy under these options, or above its
    // maximum, is refused just as unreadable text is.
    if (!value || *value < rule.minimum(options) || *value > rule.maximum) {
      return std::string(kInputError);
    }
  }
  return {};
}

DrawOutcome draw(const TypeEntry& entry, std::size_t count, TextMode mode, const Options& options,
                 Random& random, std::size_t budget) {
  if (!check_ranges(entry, options).empty()) return refused();

  // The floor is 1 only when the type reads "除 '0'" and that option is ticked, otherwise 0.
  BlockContext block_context{random, options, entry.reads_chu0 && options.chu0 ? 1 : 0, {}};
  for (const RangeRule& rule : entry.ranges) {
    // The dereference relies on check_ranges having just accepted every rule's parse.
    block_context.ranges.push_back(*rule.parse(options.range(rule.key)));
  }
  const FormContext form_context{mode, options.difficulty, random};

  DrawOutcome out;
  out.pairs.reserve(count);
  std::size_t attempts = 0;
  try {
    while (out.pairs.size() < count) {
      // A pass counts too, so a selector that picks nothing cannot spin for ever.
      if (++attempts > budget) return refused();
      const std::uint64_t mask = entry.selector ? entry.selector(block_context) : ~0ULL;
      for (std::size_t i = 0; i < entry.blocks.size(); ++i) {
        if (!runs(mask, i)) continue;
        if (++attempts > budget) return refused();
        auto wording = entry.blocks[i](block_context);
        if (wording && out.pairs.size() < count) out.pairs.push_back((*wording)(form_context));
      }
    }
  } catch (const std::invalid_argument&) {
    // An empty operand range: a bound the range check let through. Refuse rather than crash.
    return refused();
  }
  return out;
}

DrawOutcome draw_page(const TypeEntry& entry, const Options& options, Random& random) {
  return draw(entry, entry.per_page, options.text_mode(), options, random);
}

PagesOutcome draw_pages(const TypeEntry& entry, const Options& options, Random& random) {
  PagesOutcome out;
  for (int page = 0; page < options.pages; ++page) {
    DrawOutcome drawn = draw_page(entry, options, random);
    // The first refused page discards all pages drawn before it.
    if (!drawn.ok()) return {{}, drawn.error};
    out.pages.push_back(std::move(drawn.pairs));
  }
  return out;
}

DrawOutcome draw_variant(const TypeEntry& entry, TextMode mode, const Options& options,
                         Random& random) {
  const auto count = options.per_type_count > 0 ? static_cast<std::size_t>(options.per_type_count)
                                                : std::size_t{0};
  return draw(entry, count, mode, options, random);
}

}  // namespace xingya::problems
