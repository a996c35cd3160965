// The 三年级上册 product types: carry classes, blocks and orders, chains, and their variants,
// checked on the printed lines.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "grade3a_lines.h"
#include "problems/common/registry.h"
#include "problems/grade3a/multiplication.h"
#include "problems/grade3a/wordings.h"
#include "type_properties.h"

namespace xingya::problems::testing {
namespace {

using namespace grade3a_lines;

using grade3a::carry_class;

// Counted from the printed digits, apart from the code under test.
int carries(std::int64_t a, std::int64_t b) {
  // The count looks at each digit of a alone, with no carry coming in from the digit to its right.
  // 47 x 3 gives 2 (4 x 3 = 12 and 7 x 3 = 21), while 34 x 3 gives 1: 3 x 3 = 9 is not counted
  // even though the carried 1 from 4 x 3 would lift that place to 10.
  int n = 0;
  for (char digit : std::to_string(a)) n += (digit - '0') * b >= 10 ? 1 : 0;
  return n;
}

// Number of characters in the decimal text of a, so 460 gives 3 and 9 gives 1.
int digits(std::int64_t a) { return static_cast<int>(std::to_string(a).size()); }

// Each case is checked against both carry_class and the local carries count, so the two must agree
// with each other and with the table.
TEST(Grade3aCarryClass, CountsDigitProductsOfTenOrMoreEachTakenAlone) {
  const struct {
    std::int64_t a, b;
    int expected;
  } cases[] = {
      {23, 3, 0}, {20, 3, 0},  {111, 9, 0}, {101, 9, 0}, {430, 2, 0}, {15, 2, 1},  {25, 4, 1},
      {18, 6, 1}, {34, 3, 1},  {52, 3, 1},  {125, 4, 1}, {105, 3, 1}, {500, 2, 1}, {47, 3, 2},
      {99, 9, 2}, {152, 7, 2}, {350, 4, 2}, {345, 6, 3}, {555, 2, 3}, {999, 9, 3},
  };
  // The streamed factors name the failing case in the message.
  for (const auto& c : cases) {
    EXPECT_EQ(carry_class(c.a, c.b), c.expected) << c.a << " x " << c.b;
    EXPECT_EQ(carries(c.a, c.b), c.expected) << c.a << " x " << c.b;
  }
}

// A product as printed: the many-digit factor a, the 1-digit factor b, which of them is first.
struct Product {
  // a is the many-digit factor and b the one-digit factor, whichever of them was printed first.
  std::int64_t a = 0, b = 0;
  // True when the many-digit factor is on the left of the x.
  bool a_first = true;
};

// Reads a spaced product line back and checks it: the answer by the evaluator, the question as
// the answer in the mode's form, both factors in range.
std::optional<Product> check_product(const ProblemPair& pair, ModeCase m) {
  // Any line that is not a spaced two-operand answer yields an empty optional, and that fails the
  // check below.
  const auto line = read_two_operand(pair.answer);
  EXPECT_TRUE(line && line->op == "x") << pair.answer;
  // Stops here so that the lines below never dereference an empty line; the failure has already
  // been recorded above.
  if (!line || line->op != "x") return std::nullopt;
  // Everything before the last " = " goes to the evaluator, including the brackets of a filled
  // blank such as "( 23 ) x 4", and its value must equal the printed result.
  EXPECT_TRUE(
      evaluates_to(pair.answer.substr(0, pair.answer.rfind(" = ")), std::stoll(line->result)))
      << pair.answer;
  // The number of filled operands must be one the mode permits, as set out in blanks_fit.
  EXPECT_TRUE(blanks_fit(filled_count({line->p, line->q}), m.mode)) << pair.answer;
  // The true argument makes the plain question of a product end in " = ".
  EXPECT_EQ(pair.question, two_operand_question(*line, m.mode, true)) << pair.answer;
  Product product;
  // The many-digit factor is at least 10 and the other is a single digit, so p alone settles the
  // order. For "4 x 23 = 92", p is 4, so a_first is false, a is 23 and b is 4.
  product.a_first = line->p.value >= 10;
  product.a = product.a_first ? line->p.value : line->q.value;
  product.b = product.a_first ? line->q.value : line->p.value;
  // Factors 0 and 1 are not allowed for the one-digit factor.
  EXPECT_TRUE(product.b >= 2 && product.b <= 9) << pair.answer;
  return product;
}

using Kind = std::function<bool(const Product&)>;

// unit x 1 .. unit x 9.
Kind whole(std::int64_t unit, bool a_first) {
  // With unit 10, 70 passes (70 / 10 = 7), 75 fails the remainder test and 100 fails because 10 is
  // above 9. With unit 100, 300 passes.
  return [=](const Product& p) {
    return p.a_first == a_first && p.a % unit == 0 && p.a / unit >= 1 && p.a / unit <= 9;
  };
}

// Matches by digit count and by the per-digit carry count from carries, never by the code under
// test.
Kind of_class(int size, int k, bool a_first) {
  return [=](const Product& p) {
    return p.a_first == a_first && digits(p.a) == size && carries(p.a, p.b) == k;
  };
}

// Requires exactly one zero among the tens and ones digits. 105 and 150 match; 100 has two zeros
// and 123 has none, so neither matches.
Kind lower_zero(bool a_first) {
  return [=](const Product& p) {
    const std::string a = std::to_string(p.a);
    return p.a_first == a_first && a.size() == 3 && (a[1] == '0') + (a[2] == '0') == 1;
  };
}

// Any product whose many-digit factor has the given size, in the given order.
Kind any_of_size(int size, bool a_first) {
  return [=](const Product& p) { return p.a_first == a_first && digits(p.a) == size; };
}

// The a-first kind comes at index 0 and the other order at index 1. The opening-pair checks of the
// 综合 types rely on this order.
std::vector<Kind> both(const std::function<Kind(bool)>& kind) { return {kind(true), kind(false)}; }

// Kinds are ordered first by carry count and then by order: for {0, 1} the list is class 0
// a-first, class 0 b-first, class 1 a-first, class 1 b-first.
std::vector<Kind> classes(int size, std::initializer_list<int> ks) {
  std::vector<Kind> kinds;
  for (int k : ks) {
    for (bool a_first : {true, false}) kinds.push_back(of_class(size, k, a_first));
  }
  return kinds;
}

// Concatenates the parts and keeps their order, so the "kind k" indices in failure messages follow
// the listing order.
std::vector<Kind> joined(std::initializer_list<std::vector<Kind>> parts) {
  std::vector<Kind> kinds;
  for (const auto& part : parts) kinds.insert(kinds.end(), part.begin(), part.end());
  return kinds;
}

// Describes one product type by its registry id, its button label and the kinds its problems must
// fall into.
struct ProductType {
  const char* id;
  const char* label;
  std::vector<Kind> kinds;  // every problem is of one of them, and each of them occurs
  bool mix = false;         // 综合: each pass opens with a whole pair in each order
};

// Each 综合 list starts with both(whole_...), so kinds 0 and 1 are the whole pairs in each order
// that its opening pairs are checked against.
std::vector<ProductType> product_types() {
  auto whole_tens = [](bool a_first) { return whole(10, a_first); };
  auto whole_hundreds = [](bool a_first) { return whole(100, a_first); };
  return {
      {"chenfa_2_x_1_zhengshishu", "2位数 x 1位数 (整十数)", both(whole_tens)},
      {"chenfa_2_x_1_bujinwei", "2位数 x 1位数 (不进位)", classes(2, {0})},
      {"chenfa_2_x_1_jinwei_x1", "2位数 x 1位数 (1次进位)", classes(2, {1})},
      {"chenfa_2_x_1_jinwei_x2", "2位数 x 1位数 (2次进位)", classes(2, {2})},
      {"chenfa_2_x_1_zonghe", "2位数 x 1位数 (综合)",
       joined({both(whole_tens), classes(2, {0, 1, 2})}), true},
      {"chenfa_3_x_1_zhengbaishu", "3位数 x 1位数 (整百数)", both(whole_hundreds)},
      {"chenfa_3_x_1_bujinwei", "3位数 x 1位数 (不进位)", classes(3, {0})},
      {"chenfa_3_x_1_jinwei_x1", "3位数 x 1位数 (1次进位)", classes(3, {1})},
      {"chenfa_3_x_1_jinwei_x2", "3位数 x 1位数 (2次进位)", classes(3, {2})},
      {"chenfa_3_x_1_jinwei_x3", "3位数 x 1位数 (3次进位)", classes(3, {3})},
      {"chenfa_3_x_1_han_0", "3位数 x 1位数 (含0)", both(lower_zero)},
      {"chenfa_3_x_1_zonghe", "3位数 x 1位数 (综合)",
       joined({both(whole_hundreds), classes(3, {0, 1, 2, 3}), both(lower_zero)}), true},
      {"chenfa_23_x_1_hunhe", "2位数3位数 x 1位数 (混合)",
       joined({both([](bool f) { return any_of_size(2, f); }),
               both([](bool f) { return any_of_size(3, f); })})},
  };
}

// Describes one chain type by its registry id and label.
struct ChainType {
  const char* id;
  const char* label;
  std::vector<int> sizes;  // of the many-digit factor; each occurs
};

// Each chain's many-digit factor has one of the listed sizes, and every listed size must show up
// in the drawn pages.
const ChainType kChainTypes[] = {
    {"chenfa_2_x_1_x_1", "2位数 x 1位数 x 1位数", {2}},
    {"chenfa_3_x_1_x_1", "3位数 x 1位数 x 1位数", {3}},
    {"chenfa_23_x_1_x_1_hunhe", "2位数3位数 x 1位数 x 1位数-混合", {2, 3}},
};

// Reads a product chain back and checks it; returns the many-digit factor's size.
std::optional<int> check_chain(const ProblemPair& pair, ModeCase m) {
  // The reader accepts only chains whose two operators are the same.
  const auto line = read_chain(pair.answer);
  EXPECT_TRUE(line && line->op == "x") << pair.answer;
  if (!line || line->op != "x") return std::nullopt;
  // The compact form has no spaces, so everything before the first '=' is the whole expression.
  EXPECT_TRUE(evaluates_to(pair.answer.substr(0, pair.answer.find('=')), line->result))
      << pair.answer;
  EXPECT_TRUE(blanks_fit(filled_count({line->a, line->b, line->c}), m.mode)) << pair.answer;
  // Under 填运算符 with low difficulty, either of the two operators may be the one removed. For that
  // reason the question only has to match one of the candidates.
  const auto questions = chain_questions(*line, m.mode, m.difficulty);
  EXPECT_NE(std::find(questions.begin(), questions.end(), pair.question), questions.end())
      << pair.question << " / " << pair.answer;
  // Both one-digit factors must lie between 2 and 9.
  for (std::int64_t factor : {line->b.value, line->c.value}) {
    EXPECT_TRUE(factor >= 2 && factor <= 9) << pair.answer;
  }
  // The many-digit factor always comes first in a chain, so its digit count is the size.
  return digits(line->a.value);
}

// Which kinds a product fits; it must fit at least one.
void tally(const ProductType& t, const Product& p, std::vector<int>& seen,
           const std::string& line) {
  // One product can match several kinds, and each kind it matches is counted. In 综合, 70 x 3 counts
  // for both the whole-ten kind and the 1-carry kind, because 7 x 3 = 21.
  bool fits = false;
  for (std::size_t k = 0; k < t.kinds.size(); ++k) {
    if (t.kinds[k](p)) {
      ++seen[k];
      fits = true;
    }
  }
  // A product that matches none of its type's kinds does not belong in that type.
  EXPECT_TRUE(fits) << t.id << ": " << line;
}

// Each product type and each chain type must be registered under its own id and label, titled by
// its label under default options, drawn in four modes and printed 100 to a page.
TEST(Grade3aProducts, AreListedUnderTheirButtonsWithFourVariantsEach) {
  std::vector<Listing> listings;
  for (const ProductType& t : product_types()) listings.push_back({t.id, t.label, t.label, false});
  for (const ChainType& t : kChainTypes) listings.push_back({t.id, t.label, t.label, false});
  for (const Listing& l : listings) {
    SCOPED_TRACE(l.id);
    // A missing entry ends the test, so the lines below never read through a null pointer.
    const TypeEntry* entry = registry().find(l.id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->label, l.label);
    EXPECT_EQ(registry().find_by_label(l.label), entry);
    EXPECT_EQ(entry->title(Options{}), l.title);
    EXPECT_FALSE(entry->reads_chu0);
    EXPECT_TRUE(entry->ranges.empty());
    EXPECT_EQ(entry->variants, VariantForms::FourModes);
    EXPECT_EQ(entry->per_page, 100u);
  }
  // The listings go in the order built here: product types first, then chains.
  expect_button_order(listings);
}

// What the online quiz looks up by name.
TEST(Grade3aProducts, PlainVariantsAreFoundByTheQuizNames) {
  // Each name is "super_" + id + "_4", and each must resolve to a plain-mode variant of its own
  // entry.
  const char* const names[] = {
      "super_chenfa_2_x_1_zhengshishu_4", "super_chenfa_2_x_1_bujinwei_4",
      "super_chenfa_2_x_1_jinwei_x1_4",   "super_chenfa_2_x_1_jinwei_x2_4",
      "super_chenfa_2_x_1_zonghe_4",      "super_chenfa_3_x_1_zhengbaishu_4",
      "super_chenfa_3_x_1_bujinwei_4",    "super_chenfa_3_x_1_jinwei_x1_4",
      "super_chenfa_3_x_1_jinwei_x2_4",   "super_chenfa_3_x_1_jinwei_x3_4",
      "super_chenfa_3_x_1_han_0_4",       "super_chenfa_3_x_1_zonghe_4",
      "super_chenfa_23_x_1_hunhe_4",      "super_chenfa_2_x_1_x_1_4",
      "super_chenfa_3_x_1_x_1_4",         "super_chenfa_23_x_1_x_1_hunhe_4",
  };
  for (const char* name : names) {
    const auto variant = registry().find_variant(name);
    ASSERT_TRUE(variant) << name;
    EXPECT_EQ(variant->mode, TextMode::Plain) << name;
    // Checks that the name maps back to this very entry and not just to some entry.
    EXPECT_EQ("super_" + variant->entry->id + "_4", name);
  }
}

// For every product type, every mode and three seeds, each line must read back correctly, fit a
// kind, and be counted toward the kind and order checks below.
TEST(Grade3aProducts, EveryPageHoldsRightProductsOfItsKindsInEveryMode) {
  for (const ProductType& t : product_types()) {
    SCOPED_TRACE(t.id);
    const TypeEntry& entry = type(t.id);
    std::vector<int> seen(t.kinds.size());
    int a_first = 0, total = 0;
    for (ModeCase m : kModeCases) {
      for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        // The seed depends only on the seed counter and the mode value, not on the difficulty.
        Random random(seed * 10 + static_cast<int>(m.mode));
        const DrawOutcome page = draw_page(entry, options_in(m, true), random);
        ASSERT_TRUE(page.ok());
        ASSERT_EQ(page.pairs.size(), 100u);
        for (std::size_t i = 0; i < page.pairs.size(); ++i) {
          const auto product = check_product(page.pairs[i], m);
          // An unreadable line has already failed inside check_product, so it is left out of the
          // tallies.
          if (!product) continue;
          tally(t, *product, seen, page.pairs[i].answer);
          a_first += product->a_first ? 1 : 0;
          ++total;
          // Only the first two pairs are checked here: pair 0 must be the a-first whole kind and
          // pair 1 the b-first one.
          if (t.mix && i < 2) {
            EXPECT_TRUE(t.kinds[i](*product))
                << "opening pair " << i << ": " << page.pairs[i].answer;
          }
        }
      }
    }
    // Seen counts add up over all modes and seeds, so each kind needs to turn up only once in the
    // whole run.
    for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_GT(seen[k], 0) << "kind " << k;
    // Both orders come about equally often.
    EXPECT_NEAR(static_cast<double>(a_first) / total, 0.5, 0.08);
  }
}

// All three chain types are drawn once in each mode case, and the sizes of their many-digit
// factors are collected.
TEST(Grade3aProducts, ChainsMultiplyByTwoOneDigitFactorsInEveryMode) {
  for (const ChainType& t : kChainTypes) {
    SCOPED_TRACE(t.id);
    std::set<int> sizes;
    for (ModeCase m : kModeCases) {
      // The seed adds 1 when the difficulty is 高, so the two difficulty cases of a mode get
      // different draws.
      Random random(static_cast<int>(m.mode) * 7 + (m.difficulty == OperatorDifficulty::High));
      const DrawOutcome page = draw_page(type(t.id), options_in(m, true), random);
      ASSERT_EQ(page.pairs.size(), 100u);
      for (const ProblemPair& pair : page.pairs) {
        // Only lines that read back add a size, since a failed line has already been reported.
        if (const auto size = check_chain(pair, m)) sizes.insert(*size);
      }
    }
    // The comparison is exact, so a single-size type must never draw the other size, and 混合 must
    // draw both sizes.
    EXPECT_EQ(sizes, std::set<int>(t.sizes.begin(), t.sizes.end()));
  }
}

// Variants draw their count in their own mode, whatever is ticked; a short 综合 share starts
// with the two whole pairs of the first pass.
TEST(Grade3aProducts, VariantsDrawTheirCountInTheirOwnMode) {
  // Variant names end in the mode number 1 to 4, and the same number, cast to TextMode, is the
  // mode the lines are checked in.
  const auto types = product_types();
  for (int mode = 1; mode <= 4; ++mode) {
    for (auto difficulty : {OperatorDifficulty::Low, OperatorDifficulty::High}) {
      const ModeCase m{static_cast<TextMode>(mode), difficulty};
      // With a count of 1, only the first opening whole pair of a 综合 share exists to check, and
      // with 5 or 7 the draw stops partway through a pass.
      for (int count : {1, 5, 7, 100}) {
        Options options = options_in(kModeCases[1], true);  // 填空 ticked: not read
        options.difficulty = difficulty;
        options.per_type_count = count;
        for (const ProductType& t : types) {
          const auto variant =
              registry().find_variant("super_" + std::string(t.id) + "_" + std::to_string(mode));
          ASSERT_TRUE(variant) << t.id;
          // The seed depends on count and mode only, so both difficulties draw from the same seed.
          Random random(count + mode);
          const DrawOutcome drawn = draw_variant(*variant, options, random);
          // The variant must return exactly the requested count, including 1.
          ASSERT_EQ(drawn.pairs.size(), static_cast<std::size_t>(count)) << t.id;
          std::vector<int> seen(t.kinds.size());
          for (std::size_t i = 0; i < drawn.pairs.size(); ++i) {
            const auto product = check_product(drawn.pairs[i], m);
            if (!product) continue;
            tally(t, *product, seen, drawn.pairs[i].answer);
            // The checks beyond count 1 follow the same kind order as the page test.
            if (t.mix && i < 2) {
              EXPECT_TRUE(t.kinds[i](*product)) << t.id;
            }
          }
        }
        for (const ChainType& t : kChainTypes) {
          const auto variant =
              registry().find_variant("super_" + std::string(t.id) + "_" + std::to_string(mode));
          ASSERT_TRUE(variant) << t.id;
          // A seed different from the product variants' seed, for the chain types.
          Random random(count * 3 + mode);
          const DrawOutcome drawn = draw_variant(*variant, options, random);
          ASSERT_EQ(drawn.pairs.size(), static_cast<std::size_t>(count)) << t.id;
          // The returned size is not needed here; check_chain records any failure itself.
          for (const ProblemPair& pair : drawn.pairs) check_chain(pair, m);
        }
      }
    }
  }
}

// Every form a mode can draw, collected over many seeds: the set is exactly the forms listed.
std::set<std::pair<std::string, std::string>> chain_forms(TextMode mode,
                                                          OperatorDifficulty difficulty,
                                                          std::string_view op, std::int64_t a,
                                                          std::int64_t b, std::int64_t c,
                                                          std::int64_t x) {
  // Sixty-four seeds collect every distinct question-and-answer pair that a mode produces. Because
  // the tests compare whole sets, each listed form must appear within these seeds and no unlisted
  // form may appear.
  std::set<std::pair<std::string, std::string>> forms;
  for (std::uint64_t seed = 0; seed < 64; ++seed) {
    Random random(seed);
    const ProblemPair pair =
        compact_chain_pair(a, op, b, op, c, x, FormContext{mode, difficulty, random});
    forms.emplace(pair.question, pair.answer);
  }
  return forms;
}

// Pins down the exact text of every chain form for one product and one quotient.
TEST(Grade3aChainForms, AreCompactWithOneBlankPerRemovedOperator) {
  using Forms = std::set<std::pair<std::string, std::string>>;
  const auto low = OperatorDifficulty::Low, high = OperatorDifficulty::High;
  // In every mode the answer is compact; in 填运算符 it is this full line with nothing in brackets.
  const std::string full = "23x4x5=460";
  // Each blank replaces one operand in the question, and the answer shows that operand inside "( 5
  // )".
  const Forms blanks = {{"23x4x(   )=460", "23x4x( 5 )=460"},
                        {"23x(   )x5=460", "23x( 4 )x5=460"},
                        {"(   )x4x5=460", "( 23 )x4x5=460"}};
  // 算式填空 also draws the plain spaced question, which matches blanks_fit allowing zero filled
  // operands there.
  Forms with_plain = blanks;
  with_plain.emplace("23 x 4 x 5 =", full);
  // The plain question is spaced and ends at "=", while its answer stays compact.
  EXPECT_EQ(chain_forms(TextMode::Plain, low, "x", 23, 4, 5, 460), (Forms{{"23 x 4 x 5 =", full}}));
  EXPECT_EQ(chain_forms(TextMode::Tiankong, low, "x", 23, 4, 5, 460), blanks);
  EXPECT_EQ(chain_forms(TextMode::SuanshiTiankong, low, "x", 23, 4, 5, 460), with_plain);
  // Under low difficulty only one operator is removed, and its place shows as a single space.
  EXPECT_EQ(chain_forms(TextMode::TianYunsuanfu, low, "x", 23, 4, 5, 460),
            (Forms{{"23 4x5=460", full}, {"23x4 5=460", full}}));
  // Under 高, both operators are removed.
  EXPECT_EQ(chain_forms(TextMode::TianYunsuanfu, high, "x", 23, 4, 5, 460),
            (Forms{{"23 4 5=460", full}}));
  // Chains of quotients follow the same forms, with ÷ in place of x.
  EXPECT_EQ(chain_forms(TextMode::Plain, low, "÷", 96, 2, 2, 24),
            (Forms{{"96 ÷ 2 ÷ 2 =", "96÷2÷2=24"}}));
  EXPECT_EQ(chain_forms(TextMode::TianYunsuanfu, low, "÷", 96, 2, 2, 24),
            (Forms{{"96 2÷2=24", "96÷2÷2=24"}, {"96÷2 2=24", "96÷2÷2=24"}}));

  // Under 高 the 1..2 draw is made all the same, so the draws after it stay where they were.
  for (auto difficulty : {low, high}) {
    // Each call runs on a fresh generator with the same seed, once for each difficulty.
    Random random(5);
    compact_chain_pair(23, "x", 4, "x", 5, 460,
                       FormContext{TextMode::TianYunsuanfu, difficulty, random});
    Random twin(5);
    // The twin advances only by one uniform(1, 2) draw. Its next value matching means the form
    // choice used up exactly as much of the generator as that one draw, under either difficulty.
    twin.uniform(1, 2);
    EXPECT_EQ(random.next(), twin.next());
  }
}

}  // namespace
}  // namespace xingya::problems::testing
