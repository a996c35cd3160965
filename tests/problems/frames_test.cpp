/*
 * Checks the draw frames with fixture types built from blocks. A block gets a BlockContext and
 * returns a Wording or nothing; the frame runs blocks in passes, an optional selector mask picks
 * each pass's blocks, and drawing stops as soon as the target count is met. Range texts are
 * checked before any block runs, drawing that cannot finish ends with kInputError and no pairs,
 * and draw_pages returns every page or none.
 */
#include "problems/common/frames.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace xingya::problems {
namespace {

// A block that always passes and words its problem as its own name, so a page shows the order
// in which blocks appended.
Block named(std::string name, std::shared_ptr<int> worded = nullptr) {
  // The counter rises only when the Wording is called, not when the block returns it, so it counts
  // pairs actually worded.
  return [name, worded](BlockContext&) -> std::optional<Wording> {
    return Wording([name, worded](const FormContext&) {
      if (worded) ++*worded;
      return ProblemPair{name, name};
    });
  };
}

// Fails on every call, so a type made of it can never fill a page.
Block never() {
  return [](BlockContext&) -> std::optional<Wording> { return std::nullopt; };
}

// The smallest usable entry; tests then set selector, reads_chu0 or ranges on the copy.
TypeEntry fixture(std::vector<Block> blocks) {
  TypeEntry entry;
  entry.id = "fixture";
  entry.title = fixed_title("fixture");
  entry.blocks = std::move(blocks);
  return entry;
}

std::string joined(const std::vector<ProblemPair>& pairs) {
  std::string out;
  for (const auto& p : pairs) out += p.question;
  return out;
}

TEST(Frames, PassesRunBlocksInOrderAndStopMidPassAtTheTarget) {
  auto worded = std::make_shared<int>(0);
  const TypeEntry entry = fixture({named("a", worded), named("b", worded), named("c", worded)});
  Options options;
  Random random(1);

  options.fifty = true;  // 50 题 trims the sheet, never the draw
  const DrawOutcome page = draw_page(entry, options, random);
  ASSERT_TRUE(page.ok());
  ASSERT_EQ(page.pairs.size(), 100u);
  EXPECT_EQ(joined(page.pairs).substr(0, 7), "abcabca");
  EXPECT_EQ(page.pairs.back().question, "a");  // 100 = 33 passes of three, then one more
  // Exactly 100 wordings show the frame stops mid-pass: a full 34th pass would word 102.
  EXPECT_EQ(*worded, 100) << "a pair worded after the page was full";

  // Counts include 0 and sizes that end inside a pass; each must word exactly as many pairs as it
  // returns.
  for (int count : {0, 1, 5, 7, 100}) {
    options.per_type_count = count;
    *worded = 0;
    const DrawOutcome variant = draw_variant(entry, TextMode::Plain, options, random);
    ASSERT_TRUE(variant.ok());
    EXPECT_EQ(variant.pairs.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(*worded, count);
  }
  options.per_type_count = 5;
  // Five from a three-block pass is a, b, c, then a, b of the second pass.
  EXPECT_EQ(joined(draw_variant(entry, TextMode::Plain, options, random).pairs), "abcab");
}

TEST(Frames, AFailingBlockIsNotRetriedWithinItsPass) {
  auto calls = std::make_shared<int>(0);
  Block every_other = [calls](BlockContext& c) -> std::optional<Wording> {
    // Calls 1, 3, 5 fail and 2, 4, 6 word x; the passes give y, xy, y, xy, so six pairs read
    // yxyyxy. The failing block is skipped for the rest of its pass and tried again in the next.
    if (++*calls % 2 == 1) return std::nullopt;
    return named("x")(c);
  };
  const TypeEntry entry = fixture({every_other, named("y")});
  Options options;
  options.per_type_count = 6;
  Random random(1);
  EXPECT_EQ(joined(draw_variant(entry, TextMode::Plain, options, random).pairs), "yxyyxy");
}

TEST(Frames, ASelectorChoosesTheBlocksOfEachPass) {
  TypeEntry entry = fixture({named("a"), named("b")});
  auto pass = std::make_shared<int>(0);
  entry.selector = [pass](BlockContext&) -> std::uint64_t {
    // Bit 0 selects block a and bit 1 block b: masks 01, 10, 11 give a, b, ab per pass, eight
    // pairs abababab. The pass counter outlives the draw, so it is reset to 1 to start from mask
    // 10 and get babababa.
    const std::uint64_t masks[] = {0b01, 0b10, 0b11};
    return masks[(*pass)++ % 3];
  };
  Options options;
  options.per_type_count = 8;
  Random random(1);
  EXPECT_EQ(joined(draw_variant(entry, TextMode::Plain, options, random).pairs), "abababab");
  *pass = 1;
  EXPECT_EQ(joined(draw_variant(entry, TextMode::Plain, options, random).pairs), "babababa");
}

TEST(Frames, TheSingleTypeFrameWordsInTheTickedModeAndTheVariantInItsOwn) {
  const TypeEntry entry = fixture(
      {[](BlockContext&) -> std::optional<Wording> { return two_operand(2, kPlus, 3, 5); }});
  Options options;
  options.tian_yunsuanfu = true;
  options.tiankong = true;  // wins over 填运算符
  Random random(4);
  for (const auto& pair : draw_page(entry, options, random).pairs) {
    EXPECT_TRUE(pair.question == "2 + (   ) = 5" || pair.question == "(   ) + 3 = 5");
  }
  // The variant draw words in its own Plain mode, ignoring the ticked boxes.
  for (const auto& pair : draw_variant(entry, TextMode::Plain, options, random).pairs) {
    EXPECT_EQ(pair.question, "2 + 3 = ");
  }
}

TEST(Frames, TheOperandFloorFollowsChu0OnlyForTypesThatReadIt) {
  std::int64_t seen = -1;
  TypeEntry entry = fixture({[&seen](BlockContext& c) -> std::optional<Wording> {
    seen = c.floor;
    return two_operand(1, kPlus, 1, 2);
  }});
  Options options;
  options.per_type_count = 1;
  Random random(1);
  struct Case {
    bool reads, ticked;
    std::int64_t floor;
  };
  // The floor is 1 only when the type reads chu0 and chu0 is ticked; a type that ignores chu0 sees
  // 0 even with it ticked.
  for (Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    entry.reads_chu0 = c.reads;
    options.chu0 = c.ticked;
    ASSERT_TRUE(draw_variant(entry, TextMode::Plain, options, random).ok());
    EXPECT_EQ(seen, c.floor) << c.reads << c.ticked;
  }
}

TEST(Frames, DrawsThatCannotFinishEndInTheRefusal) {
  TypeEntry no_selection = fixture({named("a")});
  no_selection.selector = [](BlockContext&) -> std::uint64_t { return 0; };
  // A block asking the random source for the empty range 1..0 must still end in the refusal, like
  // the other cases.
  const TypeEntry empty_range = fixture({[](BlockContext& c) -> std::optional<Wording> {
    c.random.uniform(1, 0);
    return std::nullopt;
  }});
  const struct {
    const char* name;
    TypeEntry entry;
  } cases[] = {
      {"never passes", fixture({never()})},
      {"no blocks", fixture({})},
      {"selector picks nothing", no_selection},
      {"empty operand range", empty_range},
  };
  Options options;
  Random random(1);
  for (const auto& c : cases) {
    // 50,000 is passed as the budget here, so these cases end fast; draw_page below runs with its
    // own.
    const DrawOutcome out = draw(c.entry, 10, TextMode::Plain, options, random, 50'000);
    EXPECT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.error, kInputError) << c.name;
    EXPECT_TRUE(out.pairs.empty()) << c.name;
  }
  // The real budget ends too (and quickly enough for an interactive refusal).
  const DrawOutcome page = draw_page(fixture({never()}), options, random);
  EXPECT_EQ(page.error, kInputError);
}

TEST(Frames, RangeValuesAreCheckedBeforeAnyDraw) {
  auto attempts = std::make_shared<int>(0);
  TypeEntry entry = fixture({[attempts](BlockContext& c) -> std::optional<Wording> {
    ++*attempts;
    return two_operand(c.range(0), kPlus, c.range(1), c.range(0) + c.range(1));
  }});
  RangeRule low{"number_a_fixture", "1", [](const Options& o) { return o.chu0 ? 1 : 0; }};
  RangeRule high{"number_b_fixture", "100", [](const Options&) { return 5; }, 100};
  entry.ranges = {low, high};
  Options options;
  Random random(1);

  struct Case {
    const char* a;
    const char* b;
    bool ok;
  };
  // a: "0" is refused and "1" accepted; b: "4" and "101" are refused while 100 passes; leading
  // zeros and surrounding blanks are accepted; empty, letters and negatives are refused.
  const Case cases[] = {{"1", "100", true},  {"08", " 9 ", true}, {"0", "100", false},
                        {"1", "101", false}, {"1", "4", false},   {"", "10", false},
                        {"1", "", false},    {"x", "10", false},  {"-1", "10", false}};
  for (const Case& c : cases) {
    options.ranges = {{"number_a_fixture", c.a}, {"number_b_fixture", c.b}};
    EXPECT_EQ(check_ranges(entry, options).empty(), c.ok) << c.a << "/" << c.b;
    *attempts = 0;
    const DrawOutcome out = draw_page(entry, options, random);
    EXPECT_EQ(out.ok(), c.ok) << c.a << "/" << c.b;
    if (!c.ok) {
      // A refused range must leave the block uncalled, so the attempt counter stays 0.
      EXPECT_EQ(*attempts, 0) << "drew before refusing " << c.a << "/" << c.b;
    }
  }
  options.ranges = {{"number_a_fixture", "08"}, {"number_b_fixture", " 9 "}};
  // "08" and " 9 " are read as 8 and 9, so the first question is "8 + 9 = ".
  EXPECT_EQ(draw_page(entry, options, random).pairs.front().question, "8 + 9 = ");
}

TEST(Frames, DrawPagesIsAllOrNothing) {
  Options options;
  options.pages = 3;
  Random random(1);
  // Three pages, each the full 100; a type that can never fill a page returns the error and an
  // empty page list.
  const PagesOutcome run = draw_pages(fixture({named("a")}), options, random);
  ASSERT_TRUE(run.ok());
  ASSERT_EQ(run.pages.size(), 3u);
  for (const auto& page : run.pages) EXPECT_EQ(page.size(), 100u);

  const PagesOutcome refused = draw_pages(fixture({never()}), options, random);
  EXPECT_EQ(refused.error, kInputError);
  EXPECT_TRUE(refused.pages.empty());
}

}  // namespace
}  // namespace xingya::problems
