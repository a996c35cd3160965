#include "problems/common/type_entry.h"

#include <utility>

namespace xingya::problems {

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
