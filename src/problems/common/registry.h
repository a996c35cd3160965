#pragma once

// The type registry: every problem type of the grade tabs is one TypeEntry, and everything a
// type offers by name is made from that entry by generic code:
//
//   single-type generator  <id>                  registry().find(id), then draw_pages()
//   mixed-sheet variants   super_<id>_1 .. _4    registry().find_variant(name), then
//                          (or super_<id>)       draw_variant(); the suffix is the TextMode
//   list builder           append_<id>           the GUI picks variant_name(entry, mode)
//
// A sheet a family needs that no kind writes yet (fraction sheet, vertical calculations, ...):
// name it in SheetLayout (type_entry.h; with its page size in fixed_page_size() when every page
// holds the same number), write its page writer in src/worksheet/ (a PageWriter: one page's
// question sheet and, with 答案, its answer sheet), and fill in its line of sheet_kind() in
// src/worksheet/sheet_kinds.cpp. The single-type run then draws, names and finishes it like
// every other kind; entries only set `layout` (and the kind's own data, as template_sheet).
//
// Adding a family (grade2, grade3a, ...):
//   1. In src/problems/<family>/, write the blocks: each draws fresh operands from
//      BlockContext::random (lower bound BlockContext::floor if the type reads "除 '0'",
//      BlockContext::range() for a typed bound), applies the acceptance test and returns a
//      Wording (two_operand(), three_operand(), or the family's own forms) or std::nullopt.
//      A block never appends, nor loops beyond a small fixed bound: the frames own passes,
//      counts and the draw budget.
//      Sums and differences of two numbers and chains of three are shared blocks with bounds
//      (two_number_blocks.h, chains.h).
//   2. Fill one TypeEntry per type (fixed_type() for a fixed title without typed bounds, and
//      joined() for a mix of kinds' blocks): id and label as documented, the title (fixed_title,
//      range_title, or a function of the options), the blocks in pass order, a selector only
//      if passes choose their blocks, reads_chu0, a RangeRule per typed bound with the least
//      value the blocks can satisfy (and its own `parse` if the entry takes other texts), the
//      layout, and the variant forms. Which text forms a type uses is the Wording its blocks
//      return: own forms (remainder, compact chains) are one more function beside
//      two_operand() that words a problem in each TextMode; a sheet that reads no text mode
//      gets a Wording that ignores it. A kind with a fixed page size (three-column: 75) sets
//      per_page itself when the entry is added.
//      A quiz-only variant with other blocks is an entry without label (no button) whose
//      single_variant_name is the documented name.
//   3. Expose one `void register_<family>(Registry&)` that adds them, and call it from
//      registry() in catalog.cpp: one line per family.
// A name taken twice (id, label or variant) throws at start-up, so the tests catch it.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "problems/common/frames.h"
#include "problems/common/type_entry.h"

namespace xingya::problems {

// A variant found by name: its type and the text mode it words its problems in.
struct VariantRef {
  const TypeEntry* entry = nullptr;
  TextMode mode = TextMode::Plain;
};

class Registry {
 public:
  Registry() = default;
  // The maps point into entries_: a move keeps the deque's elements in place, a copy would not.
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;
  Registry(Registry&&) = default;
  Registry& operator=(Registry&&) = default;

  // Throws std::logic_error when the entry is incomplete or one of its names is taken.
  void add(TypeEntry entry);

  // By the single-type generator's name, e.g. "in10_jia".
  const TypeEntry* find(std::string_view id) const;
  // By the button text, e.g. "10以内-加法" (the quiz keys types by it).
  const TypeEntry* find_by_label(std::string_view label) const;
  // By a variant's name, e.g. "super_in10_jia_4".
  std::optional<VariantRef> find_variant(std::string_view name) const;

  // Every entry, in registration order (families in catalog order, types in button order).
  const std::deque<TypeEntry>& entries() const { return entries_; }

 private:
  std::deque<TypeEntry> entries_;  // a deque keeps entries in place as it grows
  std::map<std::string, const TypeEntry*, std::less<>> by_id_;
  std::map<std::string, const TypeEntry*, std::less<>> by_label_;
  std::map<std::string, VariantRef, std::less<>> by_variant_;
};

// The variant a list builder appends in a mode: super_<id>_<mode> for four-mode types, the
// single variant's name whatever the mode, or "" for a type without mixed-sheet form.
std::string variant_name(const TypeEntry& entry, TextMode mode);

// Draws a variant found by name.
DrawOutcome draw_variant(const VariantRef& variant, const Options& options, Random& random);

// All families, registered once on first use and never changed afterwards.
const Registry& registry();

}  // namespace xingya::problems
