/*
 * Builds the six length-unit worksheet types. Each kind keeps a static table of forms, and each
 * form pairs a draw of random numbers with a wording step that either returns a finished line or
 * turns the draw away. register_lengths turns each row of kTypes into a registry entry whose
 * blocks come from the kind's forms and whose spacing comes from style_of. length_pair words one
 * chosen form with given draws in that same style. Only the arithmetic kind adds a selector, which
 * picks one of two form groups as a bit mask.
 */
#include "problems/supplementary/lengths.h"

#include <stdexcept>
#include <utility>

namespace xingya::problems::supplementary {
namespace {

// Problems per page, set as per_page on all six length types.
constexpr std::size_t kPageSize = 52;

using Word = std::optional<Line>;

// Used as the test for sums that must convert exactly into the next unit up. For example, 37 + 23
// = 60 gives 6, while 37 + 24 = 61 and a sum below 10 are turned away.
bool whole_tens(std::int64_t n) { return n >= 10 && n % 10 == 0; }

// Draws shared by several forms.
Drawn one_to_hundred(Random& r) { return {.a = r.uniform(1, 100)}; }
Drawn two_to_hundred(Random& r) { return {.a = r.uniform(1, 100), .b = r.uniform(1, 100)}; }
// These two draws use a step of 10 and 100 for forms that later divide by 10 or 100. The step
// keeps those quotients whole, as in "300 cm = 3 m".
Drawn tens_to_thousand(Random& r) { return {.a = stepped_to(r, 10, 1000, 10)}; }
Drawn hundreds_to_thousand(Random& r) { return {.a = stepped_to(r, 100, 1000, 100)}; }
// tens_against_ones and ones_against_tens feed the comparisons, so a larger count in the smaller
// unit faces a smaller count in the larger unit.
Drawn tens_against_ones(Random& r) { return {.a = r.uniform(10, 100), .b = r.uniform(1, 10)}; }
Drawn ones_against_tens(Random& r) { return {.a = r.uniform(1, 10), .b = r.uniform(10, 100)}; }

// Built once on first call and returned by reference. Entry k - 1 is form k, the numbering that
// length_pair and the registry blocks rely on.
const std::vector<Form>& conversion_forms() {
  static const std::vector<Form> forms = {
      {one_to_hundred,
       [](const Drawn& d) -> Word { return blanks_line("% m = _ dm", {d.a}, {10 * d.a}); }},
      {one_to_hundred,
       [](const Drawn& d) -> Word { return blanks_line("% cm = _ mm", {d.a}, {10 * d.a}); }},
      {[](Random& r) { return Drawn{.a = stepped_to(r, 10, 100, 10)}; },
       [](const Drawn& d) -> Word { return blanks_line("% dm = _ m", {d.a}, {d.a / 10}); }},
      {one_to_hundred,
       [](const Drawn& d) -> Word { return blanks_line("% dm = _ cm", {d.a}, {10 * d.a}); }},
      {hundreds_to_thousand,
       [](const Drawn& d) -> Word { return blanks_line("% cm = _ m", {d.a}, {d.a / 100}); }},
      {[](Random& r) { return Drawn{.a = stepped_to(r, 1000, 10000, 1000)}; },
       [](const Drawn& d) -> Word { return blanks_line("% m = _ km", {d.a}, {d.a / 1000}); }},
      {tens_to_thousand,
       [](const Drawn& d) -> Word { return blanks_line("% cm = _ dm", {d.a}, {d.a / 10}); }},
      {tens_to_thousand,
       [](const Drawn& d) -> Word { return blanks_line("% mm = _ cm", {d.a}, {d.a / 10}); }},
      {[](Random& r) { return Drawn{.a = r.uniform(1001, 10000)}; },
       [](const Drawn& d) -> Word {
         // Splits a whole number of metres into kilometres and metres. For example, 4350 gives b =
         // 350 and (4350 - 350) / 1000 = 4, so the line reads "4350 m = 4 km 350 m". A whole
         // number of kilometres is turned away so the metre blank is never 0.
         const std::int64_t b = d.a % 1000;
         if (b == 0) return std::nullopt;
         return blanks_line("% m = _ km _ m", {d.a}, {(d.a - b) / 1000, b});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 10)}; },
       [](const Drawn& d) -> Word { return blanks_line("% km = _ m", {d.a}, {1000 * d.a}); }},
      {hundreds_to_thousand,
       [](const Drawn& d) -> Word {
         // Both blanks come from one draw in hundreds. For example, 300 mm = 30 cm = 3 dm, and
         // both divisions stay exact.
         return blanks_line("% mm = _ cm = _ dm", {d.a}, {d.a / 10, d.a / 100});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 9), .b = r.uniform(1, 999)}; },
       [](const Drawn& d) -> Word {
         // a stays at 1..9 and b at 1..999, so 3 km 45 m = 3045 m never carries into another
         // kilometre.
         return blanks_line("% km % m = _ m", {d.a, d.b}, {1000 * d.a + d.b});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1001, 1099)}; },
       [](const Drawn& d) -> Word {
         // The draw falls just above 1000 mm. For example, 1045 gives b = 45 and (1045 - 45) / 100
         // = 10, so the line reads "1045 mm = 10 dm 45 mm". A draw with no millimetre remainder is
         // turned away.
         const std::int64_t b = d.a % 100;
         if (b == 0) return std::nullopt;
         return blanks_line("% mm = _ dm _ mm", {d.a}, {(d.a - b) / 100, b});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(11, 100)}; },
       [](const Drawn& d) -> Word {
         // For example, 57 mm = 5 cm 7 mm. Multiples of ten such as 20 or 100 are turned away
         // because they would leave a 0 mm blank.
         const std::int64_t b = d.a % 10;
         if (b == 0) return std::nullopt;
         return blanks_line("% mm = _ cm _ mm", {d.a}, {(d.a - b) / 10, b});
       }},
  };
  return forms;
}

// Forms 1-2 make up group A and forms 3-10 make up group B, matching the bit masks kGroupA and
// kGroupB below.
const std::vector<Form>& arithmetic_forms() {
  static const std::vector<Form> forms = {
      // Group A.
      {two_to_hundred,
       [](const Drawn& d) -> Word {
         if (!whole_tens(d.a + d.b)) return std::nullopt;
         return blanks_line("% mm + % mm = _ cm", {d.a, d.b}, {(d.a + d.b) / 10});
       }},
      {two_to_hundred,
       [](const Drawn& d) -> Word {
         if (!whole_tens(d.a + d.b)) return std::nullopt;
         return blanks_line("% cm + % cm = _ dm", {d.a, d.b}, {(d.a + d.b) / 10});
       }},
      // Group B.
      {two_to_hundred,
       [](const Drawn& d) -> Word {
         // Asks for the sum twice, first in millimetres and then in centimetres. For example, 45 +
         // 35 gives c = 80, so the blanks are 80 and 8.
         const std::int64_t c = d.a + d.b;
         if (!whole_tens(c)) return std::nullopt;
         return blanks_line("% mm + % mm = _ mm = _ cm", {d.a, d.b}, {c, c / 10});
       }},
      {two_to_hundred,
       [](const Drawn& d) -> Word {
         // The line shows a and the total c, and leaves b as the first blank. For example, a = 8
         // and b = 7 give c = 15, so the blanks are 7, 1 and 5. A total of 10 or less, or a whole
         // number of metres, is turned away because the dm blank would be 0.
         const std::int64_t c = d.a + d.b;
         const std::int64_t y = c % 10;
         if (c <= 10 || y == 0) return std::nullopt;
         Line line = blanks_line("% dm + _ dm = % dm = _ m _ dm", {d.a, c}, {d.b, (c - y) / 10, y});
         line.tight = true;
         return line;
       }},
      {[](Random& r) { return Drawn{.a = 1, .b = stepped_to(r, 100, 900, 100)}; },
       [](const Drawn& d) -> Word {
         // a is fixed at 1, so 1 km is taken as 1000 m. For example, 1 km - 300 m = 700 m.
         return blanks_line("% km - % m = _ m", {d.a, d.b}, {1000 - d.b});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 10), .b = r.uniform(1, 100)}; },
       [](const Drawn& d) -> Word {
         return blanks_line("% dm + % cm = _ cm", {d.a, d.b}, {10 * d.a + d.b});
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 9), .b = stepped_to(r, 1000, 9000, 1000)}; },
       [](const Drawn& d) -> Word {
         // b is a whole number of thousands, so b / 1000 is exact. For example, 3 km + 5000 m = 8
         // km.
         return blanks_line("% km + % m = _ km", {d.a, d.b}, {d.a + d.b / 1000});
       }},
      {[](Random& r) { return Drawn{.a = 1, .b = r.uniform(1, 99), .c = r.uniform(1, 99)}; },
       [](const Drawn& d) -> Word {
         // The subtraction works in centimetres, with 1 m taken as 100 cm. For example, b = 40 and
         // c = 35 give 25, while b = 60 and c = 45 would go below zero and are turned away.
         const std::int64_t x = 100 - d.b - d.c;
         if (x <= 0) return std::nullopt;
         return blanks_line("% m - % cm - % cm = _ cm", {d.a, d.b, d.c}, {x});
       }},
      {two_to_hundred,
       [](const Drawn& d) -> Word {
         // Turns away both a zero difference and a negative one, so the answer is at least 1 km.
         if (d.a - d.b <= 0) return std::nullopt;
         return blanks_line("% km - % km = _ km", {d.a, d.b}, {d.a - d.b});
       }},
      {[](Random& r) { return Drawn{.a = 1, .b = stepped_to(r, 10, 90, 10)}; },
       [](const Drawn& d) -> Word {
         // The subtraction works in millimetres, with 1 m taken as 1000 mm and b cm as 10 * b mm.
         // For example, 1 m - 30 cm = 700 mm.
         return blanks_line("% m - % cm = _ mm", {d.a, d.b}, {1000 - 10 * d.b});
       }},
  };
  return forms;
}

// Bit i stands for form i + 1. kGroupA sets bits 0-1 (forms 1-2), and kGroupB sets bits 2-9 (forms
// 3-10).
constexpr std::uint64_t kGroupA = 0b11;
constexpr std::uint64_t kGroupB = 0b11'1111'1100;

// Each compared_line call gets the numbers shown, then both sides converted to the smaller unit of
// the pair. The relation for the 〇 follows from those two values.
const std::vector<Form>& comparison_forms() {
  static const std::vector<Form> forms = {
      {tens_against_ones,
       [](const Drawn& d) -> Word {
         // Compares in millimetres. For example, "45 mm 〇 4 cm" sets 45 against 40.
         return compared_line("% mm 〇 % cm", {d.a, d.b}, d.a, 10 * d.b);
       }},
      {tens_against_ones,
       [](const Drawn& d) -> Word {
         return compared_line("% mm 〇 % dm", {d.a, d.b}, d.a, 100 * d.b);
       }},
      {tens_against_ones,
       [](const Drawn& d) -> Word {
         return compared_line("% cm 〇 % m", {d.a, d.b}, d.a, 100 * d.b);
       }},
      {tens_against_ones,
       [](const Drawn& d) -> Word {
         return compared_line("% cm 〇 % dm", {d.a, d.b}, d.a, 10 * d.b);
       }},
      {ones_against_tens,
       [](const Drawn& d) -> Word {
         return compared_line("% cm 〇 % mm", {d.a, d.b}, 10 * d.a, d.b);
       }},
      {ones_against_tens,
       [](const Drawn& d) -> Word {
         return compared_line("% dm 〇 % mm", {d.a, d.b}, 100 * d.a, d.b);
       }},
      {ones_against_tens,
       [](const Drawn& d) -> Word {
         return compared_line("% dm 〇 % cm", {d.a, d.b}, 10 * d.a, d.b);
       }},
      {ones_against_tens,
       [](const Drawn& d) -> Word {
         return compared_line("% m 〇 % dm", {d.a, d.b}, 10 * d.a, d.b);
       }},
      {tens_against_ones,
       [](const Drawn& d) -> Word {
         return compared_line("% dm 〇 % m", {d.a, d.b}, d.a, 10 * d.b);
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1, 10), .b = r.uniform(1000, 10000)}; },
       [](const Drawn& d) -> Word {
         return compared_line("% km 〇 % m", {d.a, d.b}, 1000 * d.a, d.b);
       }},
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 9), .b = r.uniform(1, 100), .c = r.uniform(1, 100)};
       },
       [](const Drawn& d) -> Word {
         // Compares in centimetres. For example, 3 m 20 cm is 320 and 35 dm is 350.
         return compared_line("% m % cm 〇 % dm", {d.a, d.b, d.c}, 100 * d.a + d.b, 10 * d.c);
       }},
      {[](Random& r) { return Drawn{.a = r.uniform(1000, 10000), .b = r.uniform(1, 10)}; },
       [](const Drawn& d) -> Word {
         return compared_line("% m 〇 % km", {d.a, d.b}, d.a, 1000 * d.b);
       }},
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 2), .b = r.uniform(1, 100), .c = r.uniform(1, 100)};
       },
       [](const Drawn& d) -> Word {
         return compared_line("% m 〇 % cm + % cm", {d.a, d.b, d.c}, 100 * d.a, d.b + d.c);
       }},
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 100), .b = r.uniform(1, 100), .c = r.uniform(1, 20)};
       },
       [](const Drawn& d) -> Word {
         return compared_line("% mm + % mm 〇 % cm", {d.a, d.b, d.c}, d.a + d.b, 10 * d.c);
       }},
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 9),
                      .b = r.uniform(1, 100),
                      .c = r.uniform(1, 5),
                      .d = r.uniform(1, 5)};
       },
       [](const Drawn& d) -> Word {
         // Both sides are converted to centimetres. Whole metres on the right (c + d, each 1..5)
         // are set against a metre-and-centimetre amount on the left.
         return compared_line("% m + % cm 〇 % m + % m", {d.a, d.b, d.c, d.d}, 100 * d.a + d.b,
                              100 * d.c + 100 * d.d);
       }},
      {[](Random& r) { return Drawn{.a = 1, .b = r.uniform(1, 10), .c = r.uniform(1, 100)}; },
       [](const Drawn& d) -> Word {
         // a is fixed at 1, so the left side is 100 - 10 * b millimetres. For example, b = 4 gives
         // 60, which is then set against c mm.
         return compared_line("% dm - % cm 〇 % mm", {d.a, d.b, d.c}, 100 * d.a - 10 * d.b, d.c);
       }},
      {[](Random& r) {
         return Drawn{.a = r.uniform(1, 200), .b = r.uniform(1, 10), .c = r.uniform(1, 10)};
       },
       [](const Drawn& d) -> Word {
         return compared_line("% cm 〇 % dm + % dm", {d.a, d.b, d.c}, d.a, 10 * d.b + 10 * d.c);
       }},
  };
  return forms;
}

// Comparison breaks out of the switch to reach the final return. That return also covers any value
// outside the three enumerators.
const std::vector<Form>& forms_of(LengthKind kind) {
  switch (kind) {
    case LengthKind::Conversion:
      return conversion_forms();
    case LengthKind::Arithmetic:
      return arithmetic_forms();
    case LengthKind::Comparison:
      break;
  }
  return comparison_forms();
}

// Conversion and arithmetic run their Chinese words together and space the symbols; comparison
// spaces both.
LineStyle style_of(LengthKind kind, UnitNames units) {
  // Only Chinese unit names in conversion or arithmetic get an empty separator. Comparison lines
  // and symbol lines are always spaced.
  const bool spaced = kind == LengthKind::Comparison || units == UnitNames::Symbols;
  return {spaced ? " " : "", units};
}

// One row per registered type. id and label go to the entry unchanged, title passes through
// fixed_title, and kind with units choose the forms and the spacing.
struct LengthType {
  const char* id;
  const char* label;
  const char* title;
  LengthKind kind;
  UnitNames units;
};

// Each kind appears twice, first with Chinese unit names and then with symbols.
const LengthType kTypes[] = {
    {"km_m_dm_cm_mm_huansuan_Chinese", "千米\\米\\分米\\厘米\\毫米 换算(中文)",
     "千米、米、分米、厘米、毫米 换算(中文)", LengthKind::Conversion, UnitNames::Chinese},
    {"km_m_dm_cm_mm_huansuan_English", "千米\\米\\分米\\厘米\\毫米 换算(英文)",
     "千米、米、分米、厘米、毫米 换算(英文)", LengthKind::Conversion, UnitNames::Symbols},
    {"km_m_dm_cm_mm_yunsuan_Chinese", "千米\\米\\分米\\厘米\\毫米 运算(中文)",
     "千米、米、分米、厘米、毫米 运算(中文)", LengthKind::Arithmetic, UnitNames::Chinese},
    {"km_m_dm_cm_mm_yunsuan_English", "千米\\米\\分米\\厘米\\毫米 运算(英文)",
     "千米、米、分米、厘米、毫米 运算(英文)", LengthKind::Arithmetic, UnitNames::Symbols},
    {"km_m_dm_cm_mm_bidaxiao_Chinese", "千米\\米\\分米\\厘米\\毫米 比大小_中文",
     "千米、米、分米、厘米、毫米 比大小_中文", LengthKind::Comparison, UnitNames::Chinese},
    {"km_m_dm_cm_mm_bidaxiao_English", "千米\\米\\分米\\厘米\\毫米 比大小_英文",
     "千米、米、分米、厘米、毫米 比大小_英文", LengthKind::Comparison, UnitNames::Symbols},
};

}  // namespace

// Words a single form outside the registry, using the same forms table and style as that kind's
// sheet.
std::optional<ProblemPair> length_pair(LengthKind kind, std::size_t form, const Drawn& drawn,
                                       UnitNames units) {
  const std::vector<Form>& forms = forms_of(kind);
  // form is 1-based, so 0 or anything past the table's size throws instead of indexing out of
  // range.
  if (form < 1 || form > forms.size()) throw std::out_of_range("no such length form");
  const std::optional<Line> line = forms[form - 1].word(drawn);
  // The form turned these draws away, so there is nothing to word.
  if (!line) return std::nullopt;
  return word_line(*line, style_of(kind, units));
}

// Adds one entry per kTypes row. All six are two-column sheets with no variant forms and kPageSize
// problems per page.
void register_lengths(Registry& registry) {
  for (const LengthType& type : kTypes) {
    TypeEntry e;
    e.id = type.id;
    e.label = type.label;
    e.title = fixed_title(type.title);
    e.blocks = form_blocks(forms_of(type.kind), style_of(type.kind, type.units));
    // Only the arithmetic kind gets a selector. The conversion and comparison entries leave it
    // unset.
    if (type.kind == LengthKind::Arithmetic) {
      e.selector = [](BlockContext& c) -> std::uint64_t {
        // If uniform(1, 5) includes both ends, the values 3, 4 and 5 choose group A (three chances
        // in five) and 1 or 2 choose group B.
        return c.random.uniform(1, 5) >= 3 ? kGroupA : kGroupB;
      };
    }
    e.layout = SheetLayout::TwoColumn;
    e.variants = VariantForms::None;
    e.per_page = kPageSize;
    registry.add(std::move(e));
  }
}

}  // namespace xingya::problems::supplementary
