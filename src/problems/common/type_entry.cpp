/*
 * Provides the small helpers behind TypeEntry: the fixed item count of each sheet layout, title
 * functions built from a fixed string or a typed range text, a builder for a standard fixed-title
 * entry, and the concatenation of block lists. The title functions are closures that own their
 * strings and read the options only when called.
 */
#include "problems/common/type_entry.h"

#include <utility>

namespace xingya::problems {

std::optional<std::size_t> fixed_page_size(SheetLayout layout) {
  switch (layout) {
    case SheetLayout::ThreeColumn:
      // 75 is three columns of 25 items.
      return 75;
    case SheetLayout::ThreeColumnOrdering:
      return 60;
    case SheetLayout::Template:
      return 28;
    case SheetLayout::Fraction:
      return 56;
    case SheetLayout::Vertical35:
      return 35;
    case SheetLayout::Vertical30:
      return 30;
    case SheetLayout::TwentyFour:
      return 24;
    case SheetLayout::Standard:
    // Standard and TwoColumn have no fixed count and fall through to nullopt.
    case SheetLayout::TwoColumn:
      break;
  }
  return std::nullopt;
}

std::string logged_title(const TypeEntry& entry, const Options& options) {
  // An empty list_title falls back to the ordinary title.
  return entry.list_title ? entry.list_title(options) : entry.title(options);
}

TitleFunction fixed_title(std::string title) {
  // The closure owns the string and ignores the options, so every call returns the same title.
  return [title = std::move(title)](const Options&) { return title; };
}

TypeEntry fixed_type(std::string id, std::string label, std::string title,
                     std::vector<Block> blocks, Selector selector, VariantForms variants) {
  TypeEntry e;
  e.id = std::move(id);
  e.label = std::move(label);
  e.title = fixed_title(std::move(title));
  e.blocks = std::move(blocks);
  e.selector = std::move(selector);
  e.variants = variants;
  return e;
}

std::vector<Block> joined(std::initializer_list<std::vector<Block>> kinds) {
  std::vector<Block> blocks;
  // Kinds are appended in argument order, so the pass order follows the order given here.
  for (const auto& kind : kinds) blocks.insert(blocks.end(), kind.begin(), kind.end());
  return blocks;
}

TitleFunction range_title(std::string key, std::string suffix) {
  return [key = std::move(key), suffix = std::move(suffix)](const Options& options) {
    // The range text is used as typed, not parsed, so "08" stays "08" in the title.
    return options.range(key) + suffix;
  };
}

}  // namespace xingya::problems
