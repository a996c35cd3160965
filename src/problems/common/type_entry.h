#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "problems/common/forms.h"
#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "problems/common/random.h"
#include "problems/common/range_value.h"

namespace xingya::problems {

// What a block sees while it draws. Options are a snapshot, so reading them here is reading
// them "at every draw".
struct BlockContext {
  Random& random;
  const Options& options;
  // Lower bound of the operand draws of a type that reads "除 '0'": 1 when it is ticked,
  // else 0. Always 0 for a type that does not read it (those use fixed bounds).
  std::int64_t floor = 0;
  // The type's range values, checked and read as numbers, in the order of TypeEntry::ranges.
  std::vector<std::int64_t> ranges;
  // Set by a block whose range check failed: the rest of this pass is abandoned (the frame
  // clears it and starts the next pass).
  bool end_pass = false;
  // The pairs this call holds so far, for a type that keeps no two alike on one page.
  const std::vector<ProblemPair>* held = nullptr;

  std::int64_t range(std::size_t i = 0) const { return ranges.at(i); }
};

// One problem block: fresh operand draws and the acceptance test. Returns the wording of the
// accepted problem, or nothing when the test fails. It must not form text itself: the frame
// words the problem only when the page still has room, so form draws follow the test.
using Block = std::function<std::optional<Wording>(BlockContext&)>;

// Drawn at the start of every pass of a type that has one: bit i set runs block i this pass
// (in the fixed order). Without a selector every block runs in every pass.
using Selector = std::function<std::uint64_t(BlockContext&)>;

// The type title (A1, file name, status line, list log), from the options' range texts.
using TitleFunction = std::function<std::string(const Options&)>;

// A typed bound: its key in Options::ranges and what the type's blocks can satisfy.
struct RangeRule {
  std::string key;     // e.g. number_a_in10_jia
  std::string preset;  // what the range dialog fills in when it opens
  // Smallest value with which some draw can pass, under the given options.
  std::function<std::int64_t(const Options&)> minimum = [](const Options&) { return 0; };
  std::int64_t maximum = kRangeMaximum;
  // How the typed text reads as a number; nothing refuses it. A type whose entry takes other
  // texts (a sign, say) brings its own reading.
  std::function<std::optional<std::int64_t>(std::string_view)> parse = parse_range_value;
};

// The sheet a type's single-type run writes. Each kind has one page writer in the worksheet
// layer (sheet_kind()); a kind listed here without one yet refuses its runs as not provided.
enum class SheetLayout {
  Standard,             // four columns of 100; "50 题" trims the page to 50
  ThreeColumn,          // three columns of 25 items
  ThreeColumnOrdering,  // three columns of 20 two-line items on taller rows
  Template,             // 28 problems on copies of a template workbook's sheet
  Fraction,             // 56 fraction problems
  Vertical35,           // vertical calculations, 35 per page
  Vertical30,           // vertical calculations, 30 per page
  TwoColumn,            // two columns of length and money items
  TwentyFour,           // twenty-four points
};

// The items on every page of a kind that holds a fixed number; that number, not `tishu`, then
// goes into the file name and the status line. Nothing for kinds whose types set their own.
std::optional<std::size_t> fixed_page_size(SheetLayout layout);

// Where a template kind's pages come from: copies of the sheet "Sheet1" of a workbook in the
// asset folder, whose drawings the problems must line up with.
struct TemplateSheet {
  std::string file;          // e.g. "凑十法(A).xlsx"
  std::string lead;          // blanks before every problem, to sit under the drawing
  bool fixed_width = false;  // columns A to D get the fixed template width
};

// The mixed-sheet variants of a type: four (super_<id>_1 .. _4, one per text mode), a single
// one that writes the type's only form (super_<id>), or none (no mixed-sheet form).
enum class VariantForms { FourModes, Single, None };

// How a list builder logs an entry of the type: title, mode word and count (with the range note
// when the type has a typed bound), title and count alone, or title and count with the range
// note (a single-form type with a typed bound).
enum class ListLog { WithMode, CountOnly, CountWithRangeNote };

struct TypeEntry {
  std::string id;     // the single-type generator's name, e.g. in10_jia
  std::string label;  // the button text, e.g. "10以内-加法"; empty for a type without a button
  TitleFunction title;
  // The title the list log names the type by, when it is not `title` (empty: `title`).
  TitleFunction list_title;
  std::vector<Block> blocks;  // in pass order
  Selector selector;          // empty: every block in every pass
  bool reads_chu0 = false;
  std::vector<RangeRule> ranges;
  SheetLayout layout = SheetLayout::Standard;
  VariantForms variants = VariantForms::FourModes;
  // The single variant's name when it is not super_<id> (e.g. a quiz-only variant).
  std::string single_variant_name;
  // The file name's stem when it is not the title (a title with "<" or ">").
  TitleFunction file_stem;
  // Problems drawn per page by the single-type frame. The registry sets it for a kind with a
  // fixed page size.
  std::size_t per_page = 100;
  TemplateSheet template_sheet;  // read by SheetLayout::Template only
  ListLog list_log = ListLog::WithMode;
};

// The title a list log line names the entry by.
std::string logged_title(const TypeEntry& entry, const Options& options);

// A title that does not depend on the options.
TitleFunction fixed_title(std::string title);

// A standard-sheet type with a fixed title and no typed bound. Its variants super_<id>_1 .. _4
// are drawn from the same blocks and selector as its sheets unless `variants` says otherwise.
TypeEntry fixed_type(std::string id, std::string label, std::string title,
                     std::vector<Block> blocks, Selector selector = {},
                     VariantForms variants = VariantForms::FourModes);

// The blocks of several kinds, kind after kind: a mix that runs all of them in every pass.
std::vector<Block> joined(std::initializer_list<std::vector<Block>> kinds);

// The range value's text exactly as typed, followed by suffix: "08" + "以内加法".
TitleFunction range_title(std::string key, std::string suffix);

}  // namespace xingya::problems
