/*
 * Builds the gram and kilogram types for the three-column sheet. The conversion blocks always
 * produce a problem. The comparison blocks draw one mass in each unit, turn both into grams for
 * the sign, and keep only pairs within kCloseGrams of each other. The mixed type joins the four
 * conversion blocks and the four comparison blocks, and a selector picks which four run on each
 * pass.
 */
#include "problems/grade3a/grams.h"

#include <string>
#include <utility>

#include "problems/common/unit_conversion.h"

namespace xingya::problems::grade3a {

namespace {

constexpr UnitPair kMass{"千克", "克"};
constexpr std::int64_t kGramsPerKilogram = 1000;
// Comparisons are kept only when the masses lie this close, so the pupil has to convert.
constexpr std::int64_t kCloseGrams = 200;

std::string kilograms(std::int64_t kg) { return std::to_string(kg) + "千克"; }
std::string grams(std::int64_t g) { return std::to_string(g) + "克"; }
std::string kilograms_grams(std::int64_t kg, std::int64_t g) { return kilograms(kg) + grams(g); }

// C3: "{c}克 = (   )千克(     )克".
std::optional<Wording> grams_to_kilograms_and_grams(BlockContext& c) {
  // stepped's upper bound is exclusive (draw_in passes hi + 1), so g runs 1000, 1010, ..., 9990.
  // For example, 4570克 gives (4)千克(570)克.
  const std::int64_t g = c.random.stepped(1000, 9991, 10);
  const std::string lead = grams(g) + " = ";
  return fixed_wording({lead + std::string(kNarrowGap) + "千克" + std::string(kWideGap) + "克",
                        lead + "(" + std::to_string(g / kGramsPerKilogram) + ")千克(" +
                            std::to_string(g % kGramsPerKilogram) + ")克"});
}

// C4: "{d}千克{e}克 = (     )克".
std::optional<Wording> kilograms_and_grams_to_grams(BlockContext& c) {
  const std::int64_t kg = c.random.uniform(1, 9);
  // g runs 10..990 in tens, so it stays below a full kilogram: 3千克250克 = (3250)克.
  const std::int64_t g = c.random.stepped(10, 991, 10);
  const std::string lead = kilograms_grams(kg, g) + " = ";
  return fixed_wording({lead + std::string(kWideGap) + "克",
                        lead + "(" + std::to_string(kg * kGramsPerKilogram + g) + ")克"});
}

// "{left} 〇 {right}", the answer with the sign of left against right (both in grams).
std::optional<Wording> comparison(const std::string& left, std::int64_t left_g,
                                  const std::string& right, std::int64_t right_g) {
  const std::int64_t difference = left_g - right_g;
  // Both masses are in grams, so the plain difference is bounded. 2千克 against 2150克 differs by 150
  // and is kept; against 2300克 it differs by 300 and is dropped.
  if (difference < -kCloseGrams || difference > kCloseGrams) return std::nullopt;
  return fixed_wording({left + " " + std::string(kCompareCircle) + " " + right,
                        left + " " + std::string(compare_sign(left_g, right_g)) + " " + right});
}

// K1 and K2: whole kilograms against grams, kilograms first or second.
template <bool kKilogramsFirst>
std::optional<Wording> kilograms_against_grams(BlockContext& c) {
  const std::int64_t kg = c.random.uniform(1, 9);
  // g spans 10..9990 while kg x 1000 takes only nine values, so only draws within 200 g of a whole
  // kilogram are kept.
  const std::int64_t g = c.random.stepped(10, 9991, 10);
  if (kKilogramsFirst) return comparison(kilograms(kg), kg * kGramsPerKilogram, grams(g), g);
  return comparison(grams(g), g, kilograms(kg), kg * kGramsPerKilogram);
}

// K3 and K4: grams against kilograms and grams, grams first or second.
template <bool kGramsFirst>
std::optional<Wording> grams_against_mixed(BlockContext& c) {
  const std::int64_t g = c.random.stepped(10, 9991, 10);
  const std::int64_t kg = c.random.uniform(1, 9);
  const std::int64_t rest = c.random.stepped(10, 991, 10);
  // This is the mixed side in grams: 3千克250克 is 3250.
  const std::int64_t mixed = kg * kGramsPerKilogram + rest;
  if (kGramsFirst) return comparison(grams(g), g, kilograms_grams(kg, rest), mixed);
  return comparison(kilograms_grams(kg, rest), mixed, grams(g), g);
}

std::vector<Block> conversions() {
  // This order fixes block indices 0-3, which the mixed selector's masks rely on.
  return {large_to_small(kMass), small_to_large(kMass), grams_to_kilograms_and_grams,
          kilograms_and_grams_to_grams};
}

std::vector<Block> comparisons() {
  return {kilograms_against_grams<true>, kilograms_against_grams<false>, grams_against_mixed<true>,
          grams_against_mixed<false>};
}

void add(Registry& registry, std::string id, std::string title, std::vector<Block> blocks,
         Selector selector = {}) {
  TypeEntry e;
  e.id = std::move(id);
  // label takes a copy before title is moved into fixed_title, so both hold the same text.
  e.label = title;
  e.title = fixed_title(std::move(title));
  e.blocks = std::move(blocks);
  e.selector = std::move(selector);
  e.layout = SheetLayout::ThreeColumn;
  e.variants = VariantForms::None;
  registry.add(std::move(e));
}

}  // namespace

void register_grams(Registry& registry) {
  add(registry, "g_kg_huansuan", "克与千克的换算", conversions());
  add(registry, "g_kg_bidaxiao", "克与千克的比大小", comparisons());
  // One pass in fifteen the selector returns 0x0F, which sets bits 0-3 and runs the conversions.
  // Otherwise it returns 0xF0, which sets bits 4-7 and runs the comparisons.
  auto mixed = conversions();
  for (auto& block : comparisons()) mixed.push_back(std::move(block));
  // Blocks 0-3 are the conversions, 4-7 the comparisons.
  add(registry, "g_kg_huansuan_and_bidaxiao_hunhe", "克与千克的换算与比大小混合", std::move(mixed),
      [](BlockContext& c) -> std::uint64_t { return c.random.uniform(1, 15) == 1 ? 0x0F : 0xF0; });
}

}  // namespace xingya::problems::grade3a
