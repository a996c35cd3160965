#include "problems/common/type_entry.h"

#include <utility>

namespace xingya::problems {

std::optional<std::size_t> fixed_page_size(SheetLayout layout) {
  switch (layout) {
    case SheetLayout::ThreeColumn:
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
    case SheetLayout::Standard:
    case SheetLayout::TwoColumn:
    case SheetLayout::TwentyFour:
      break;
  }
  return std::nullopt;
}

std::string logged_title(const TypeEntry& entry, const Options& options) {
  return entry.list_title ? entry.list_title(options) : entry.title(options);
}

TitleFunction fixed_title(std::string title) {
  return [title = std::move(title)](const Options&) { return title; };
}

TitleFunction range_title(std::string key, std::string suffix) {
  return [key = std::move(key), suffix = std::move(suffix)](const Options& options) {
    return options.range(key) + suffix;
  };
}

}  // namespace xingya::problems
