/*
 * Indexes TypeEntries by id, button label and variant name, with all three maps pointing into the
 * entries deque. add validates an entry, sets its fixed page size, and checks every name it would
 * take; only then does it store the entry and claim the names. The find functions look names up
 * through heterogeneous lookup. variant_name derives the mixed-sheet names that add registers and
 * list builders append.
 */
#include "problems/common/registry.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace xingya::problems {
namespace {

constexpr std::array kModes = {TextMode::Tiankong, TextMode::SuanshiTiankong,
                               TextMode::TianYunsuanfu, TextMode::Plain};

template <class Map, class Value>
void claim(Map& map, const std::string& name, Value value) {
  // emplace leaves an existing key untouched and reports false, which turns a duplicate into an
  // exception.
  if (!map.emplace(name, std::move(value)).second) {
    throw std::logic_error("problem type name registered twice: " + name);
  }
}

}  // namespace

std::string variant_name(const TypeEntry& entry, TextMode mode) {
  switch (entry.variants) {
    case VariantForms::FourModes:
      // The suffix is the TextMode's number, so id in10_jia in mode Plain gives super_in10_jia_4.
      return "super_" + entry.id + "_" + std::to_string(static_cast<int>(mode));
    case VariantForms::Single:
      return entry.single_variant_name.empty() ? "super_" + entry.id : entry.single_variant_name;
    case VariantForms::None:
      break;
  }
  return {};
}

void Registry::add(TypeEntry entry) {
  if (entry.id.empty() || !entry.title) {
    throw std::logic_error("problem type without id or title: " + entry.id);
  }
  if (entry.layout == SheetLayout::Template && entry.template_sheet.file.empty()) {
    throw std::logic_error("template type without its template file: " + entry.id);
  }
  // A layout with a fixed page size overrides whatever per_page the entry set.
  if (const auto size = fixed_page_size(entry.layout)) entry.per_page = *size;
  // Check every name before storing, so a refused entry leaves the registry as it was.
  if (by_id_.contains(entry.id) || (!entry.label.empty() && by_label_.contains(entry.label))) {
    throw std::logic_error("problem type name registered twice: " + entry.id);
  }
  std::vector<std::pair<std::string, TextMode>> variants;
  if (entry.variants == VariantForms::FourModes) {
    for (TextMode mode : kModes) variants.emplace_back(variant_name(entry, mode), mode);
  } else if (entry.variants == VariantForms::Single) {
    // A single variant is registered in Plain mode, whatever mode a list builder later names it
    // under.
    variants.emplace_back(variant_name(entry, TextMode::Plain), TextMode::Plain);
  }
  for (const auto& variant : variants) {
    if (by_variant_.contains(variant.first)) {
      throw std::logic_error("problem type name registered twice: " + variant.first);
    }
  }

  // emplace_back on a deque never moves existing elements, so pointers claimed earlier stay valid.
  const TypeEntry& stored = entries_.emplace_back(std::move(entry));
  claim(by_id_, stored.id, &stored);
  if (!stored.label.empty()) claim(by_label_, stored.label, &stored);
  for (const auto& [name, mode] : variants) claim(by_variant_, name, VariantRef{&stored, mode});
}

const TypeEntry* Registry::find(std::string_view id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

const TypeEntry* Registry::find_by_label(std::string_view label) const {
  auto it = by_label_.find(label);
  return it == by_label_.end() ? nullptr : it->second;
}

std::optional<VariantRef> Registry::find_variant(std::string_view name) const {
  auto it = by_variant_.find(name);
  if (it == by_variant_.end()) return std::nullopt;
  return it->second;
}

DrawOutcome draw_variant(const VariantRef& variant, const Options& options, Random& random) {
  return draw_variant(*variant.entry, variant.mode, options, random);
}

}  // namespace xingya::problems
