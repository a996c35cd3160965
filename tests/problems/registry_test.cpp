/*
 * Exercises Registry lookups and additions. Lookup goes by id, by label, and from "super_" names
 * to variants; variant_name builds those names back for each text mode. add must refuse a repeated
 * id, label or variant name, and an entry without a title, leaving the registry unchanged. A last
 * sweep draws every registered type's page and variants with the range presets. Local Registry
 * objects built from minimal entries keep the add tests apart from the global registry.
 */
#include "problems/common/registry.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace xingya::problems {
namespace {

// Builds the smallest entry the add tests use: an id, an optional label, a fixed title and one
// block that returns the same two-operand wording on every draw.
TypeEntry minimal(std::string id, std::string label = "") {
  TypeEntry entry;
  entry.id = std::move(id);
  entry.label = std::move(label);
  entry.title = fixed_title("t");
  entry.blocks = {
      [](BlockContext&) -> std::optional<Wording> { return two_operand(1, kPlus, 1, 2); }};
  return entry;
}

TEST(Registry, FindsTheWithin10TypesByEveryDocumentedName) {
  const Registry& all = registry();
  const char* ids[] = {"in10_jia",
                       "in10_jian",
                       "in10_jia_and_jian",
                       "in10_lianjia",
                       "in10_lianjian",
                       "in10_lianjia_and_lianjian",
                       "in10_lianjia_and_lianjian_ronghe"};
  for (const char* id : ids) {
    const TypeEntry* entry = all.find(id);
    ASSERT_NE(entry, nullptr) << id;
    EXPECT_EQ(all.find_by_label(entry->label), entry);
    EXPECT_TRUE(entry->reads_chu0);
    const TextMode modes[] = {TextMode::Tiankong, TextMode::SuanshiTiankong,
                              TextMode::TianYunsuanfu, TextMode::Plain};
    // Suffixes 1 to 4 map to Tiankong, SuanshiTiankong, TianYunsuanfu and Plain in that order, and
    // variant_name gives back the same name for that mode.
    for (int k = 1; k <= 4; ++k) {
      const std::string name = "super_" + std::string(id) + "_" + std::to_string(k);
      const auto variant = all.find_variant(name);
      ASSERT_TRUE(variant) << name;
      EXPECT_EQ(variant->entry, entry);
      EXPECT_EQ(variant->mode, modes[k - 1]);
      EXPECT_EQ(variant_name(*entry, modes[k - 1]), name);
    }
    // A numbered-form type has no bare "super_" name and no fifth form.
    EXPECT_FALSE(all.find_variant("super_" + std::string(id)));
    EXPECT_FALSE(all.find_variant("super_" + std::string(id) + "_5"));
  }
  // find takes ids only; the label reaches the entry through find_by_label.
  EXPECT_EQ(all.find("10以内-加法"), nullptr);
  EXPECT_EQ(all.find_by_label("10以内-加法")->id, "in10_jia");
  EXPECT_EQ(all.find("in10_jia")->ranges.at(0).key, "number_a_in10_jia");
  EXPECT_EQ(all.find("in10_jia_and_jian")->ranges.at(0).key, "number_a_in10_jia_and_jian");
  EXPECT_TRUE(all.find("in10_lianjia")->ranges.empty());
}

TEST(Registry, SingleAndNoVariantTypes) {
  Registry local;
  TypeEntry single = minimal("bidaxiao_x");
  single.variants = VariantForms::Single;
  TypeEntry online = minimal("chenfa_x_online");
  online.variants = VariantForms::Single;
  online.single_variant_name = "super_chenfa_x_4_online";
  TypeEntry none = minimal("coushifa_x", "凑十法(X)");
  none.variants = VariantForms::None;
  local.add(std::move(single));
  local.add(std::move(online));
  local.add(std::move(none));

  // A Single type has one name, "super_" plus id, for every mode; a None type has no name, shown
  // as an empty string.
  for (TextMode mode : {TextMode::Tiankong, TextMode::Plain}) {
    EXPECT_EQ(variant_name(*local.find("bidaxiao_x"), mode), "super_bidaxiao_x");
    EXPECT_EQ(variant_name(*local.find("coushifa_x"), mode), "");
  }
  EXPECT_EQ(local.find_variant("super_bidaxiao_x")->entry->id, "bidaxiao_x");
  // single_variant_name replaces the default "super_" plus id.
  EXPECT_EQ(local.find_variant("super_chenfa_x_4_online")->entry->id, "chenfa_x_online");
  EXPECT_FALSE(local.find_variant("super_coushifa_x"));
  EXPECT_FALSE(local.find_variant("super_bidaxiao_x_4"));
  // Entries added with an empty label do not make "" a findable label.
  EXPECT_EQ(local.find_by_label(""), nullptr);
}

TEST(Registry, ANameTakenTwiceIsRefusedAndLeavesTheRegistryAsItWas) {
  Registry local;
  local.add(minimal("a", "A"));
  // Each refused add throws logic_error: a repeated id, a repeated label, a single variant name
  // that collides with one of a's variant names, and a missing title.
  EXPECT_THROW(local.add(minimal("a", "B")), std::logic_error);
  EXPECT_THROW(local.add(minimal("b", "A")), std::logic_error);
  TypeEntry clash = minimal("c", "C");
  clash.variants = VariantForms::Single;
  clash.single_variant_name = "super_a_1";
  EXPECT_THROW(local.add(std::move(clash)), std::logic_error);
  TypeEntry untitled = minimal("d");
  untitled.title = nullptr;
  EXPECT_THROW(local.add(std::move(untitled)), std::logic_error);
  // Only "a" remains, and nothing of "c" is half-registered under its id or label.
  EXPECT_EQ(local.entries().size(), 1u);
  EXPECT_EQ(local.find("c"), nullptr);
  EXPECT_EQ(local.find_by_label("C"), nullptr);
}

// Holds for every family registered, present and future: with the range presets every type
// fills its page and every variant its count, under both settings of "除 '0'".
TEST(Registry, EveryRegisteredTypeFillsItsPagesWithThePresets) {
  std::set<std::string> ids;
  for (const TypeEntry& entry : registry().entries()) {
    // insert returns false in .second for an id already seen, so a duplicate id fails here.
    EXPECT_TRUE(ids.insert(entry.id).second);
    EXPECT_FALSE(entry.blocks.empty()) << entry.id;
    for (bool chu0 : {true, false}) {
      Options options;
      options.chu0 = chu0;
      options.per_type_count = 30;
      // Every range is set to its preset, as a user who never edits a range would have it.
      for (const RangeRule& rule : entry.ranges) options.ranges[rule.key] = rule.preset;
      EXPECT_FALSE(entry.title(options).empty()) << entry.id;
      Random random(42);
      const DrawOutcome page = draw_page(entry, options, random);
      ASSERT_TRUE(page.ok()) << entry.id;
      EXPECT_EQ(page.pairs.size(), entry.per_page) << entry.id;
      for (TextMode mode : {TextMode::Tiankong, TextMode::SuanshiTiankong, TextMode::TianYunsuanfu,
                            TextMode::Plain}) {
        const std::string name = variant_name(entry, mode);
        // An empty name means the type has no variant for this mode; a Single type gives the same
        // name for all four modes, so it is drawn four times.
        if (name.empty()) continue;
        const auto variant = registry().find_variant(name);
        ASSERT_TRUE(variant) << name;
        // The same Random runs on from the page draw, so each variant's problems depend on all
        // earlier draws in this loop.
        const DrawOutcome drawn = draw_variant(*variant, options, random);
        ASSERT_TRUE(drawn.ok()) << name;
        EXPECT_EQ(drawn.pairs.size(), 30u) << name;
      }
    }
  }
  // The seven within-10 types checked above account for at least seven ids.
  EXPECT_GE(ids.size(), 7u);
}

}  // namespace
}  // namespace xingya::problems
