// The 三年级上册 division types: exact quotients, remainders, chains and comparisons, and their
// variants, checked on the printed lines.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <utility>

#include "grade3a_lines.h"
#include "problems/common/registry.h"
#include "problems/grade3a/wordings.h"
#include "type_properties.h"

namespace xingya::problems::testing {
namespace {

using namespace grade3a_lines;

using Forms = std::set<std::pair<std::string, std::string>>;

// Dividend a and divisor b as read back from a printed line.
struct Division {
  std::int64_t a = 0, b = 0;
};

// True for dividends from 10 to 99 as in() checks them; used to keep both sides of a comparison
// the same size.
bool two_digit(std::int64_t a) { return in(a, 10, 99); }

// Reads an exact quotient line back and checks it: the evaluator gives the whole quotient, the
// question is the answer in the mode's form, the divisor is 2 to 9.
std::optional<Division> check_exact(const ProblemPair& pair, ModeCase m) {
  const auto line = read_two_operand(pair.answer);
  EXPECT_TRUE(line && line->op == "÷") << pair.answer;
  // Stops before the checks below use the line's fields, because the EXPECT above does not end the
  // test.
  if (!line || line->op != "÷" || line->result.find('.') != std::string::npos) return std::nullopt;
  EXPECT_TRUE(
      evaluates_to(pair.answer.substr(0, pair.answer.rfind(" = ")), std::stoll(line->result)))
      << pair.answer;
  EXPECT_TRUE(blanks_fit(filled_count({line->p, line->q}), m.mode)) << pair.answer;
  EXPECT_EQ(pair.question, two_operand_question(*line, m.mode, true)) << pair.answer;
  EXPECT_TRUE(in(line->q.value, 2, 9)) << pair.answer;
  return Division{line->p.value, line->q.value};
}

// A remainder line "a ÷ b = q...r": never exact, 0 < r < b, and q x b + r is a.
std::optional<Division> check_remainder(const ProblemPair& pair, ModeCase m) {
  const auto line = read_two_operand(pair.answer);
  EXPECT_TRUE(line && line->op == "÷") << pair.answer;
  if (!line || line->op != "÷") return std::nullopt;
  const auto dots = line->result.find("...");
  EXPECT_NE(dots, std::string::npos) << pair.answer;
  if (dots == std::string::npos) return std::nullopt;
  const std::int64_t a = line->p.value, b = line->q.value;
  const std::int64_t r = std::stoll(line->result.substr(dots + 3));
  EXPECT_TRUE(in(b, 2, 9)) << pair.answer;
  EXPECT_TRUE(r >= 1 && r < b) << pair.answer;
  EXPECT_TRUE(evaluates_to(
      line->result.substr(0, dots) + " x " + std::to_string(b) + " + " + std::to_string(r), a))
      << pair.answer;
  EXPECT_TRUE(blanks_fit(filled_count({line->p, line->q}), m.mode)) << pair.answer;
  EXPECT_EQ(pair.question, two_operand_question(*line, m.mode, false)) << pair.answer;
  return Division{a, b};
}

// A chain "a÷b÷c=x": both steps exact, a ÷ b greater than c. Returns the dividend.
std::optional<std::int64_t> check_chain_division(const ProblemPair& pair, ModeCase m) {
  // For example, 72÷2÷4 has 72 / 2 = 36, a multiple of 4 and greater than 4, with result 9.
  // Several question forms are accepted, so the check is only that the question is one of those
  // chain_questions offers.
  const auto line = read_chain(pair.answer);
  EXPECT_TRUE(line && line->op == "÷") << pair.answer;
  if (!line || line->op != "÷") return std::nullopt;
  const std::int64_t a = line->a.value, b = line->b.value, c = line->c.value;
  EXPECT_TRUE(in(b, 2, 9) && in(c, 2, 9)) << pair.answer;
  EXPECT_TRUE(a % b == 0 && (a / b) % c == 0 && a / b > c) << pair.answer;
  EXPECT_TRUE(evaluates_to(pair.answer.substr(0, pair.answer.find('=')), line->result))
      << pair.answer;
  // This follows from the line above: a / b is a multiple of c and greater than c, so it is at
  // least 2c and the result is at least 2.
  EXPECT_GE(line->result, 2) << pair.answer;
  EXPECT_TRUE(blanks_fit(filled_count({line->a, line->b, line->c}), m.mode)) << pair.answer;
  const auto questions = chain_questions(*line, m.mode, m.difficulty);
  EXPECT_NE(std::find(questions.begin(), questions.end(), pair.question), questions.end())
      << pair.question << " / " << pair.answer;
  return a;
}

// "a÷b 〇 c÷d" answered with the sign the evaluator gives. Returns both dividends.
std::optional<std::pair<std::int64_t, std::int64_t>> check_comparison(const ProblemPair& pair) {
  // Groups 1 and 5 are the two expressions with no blanks around ÷, groups 2, 3, 6 and 7 their
  // numbers, and group 4 the sign.
  static const std::regex kAnswer(R"(^((\d+)÷(\d+)) ([<>=]) ((\d+)÷(\d+))$)");
  std::smatch m;
  EXPECT_TRUE(std::regex_match(pair.answer, m, kAnswer)) << pair.answer;
  // The match is repeated so the function can return after a failed EXPECT without reading empty
  // groups.
  if (!std::regex_match(pair.answer, m, kAnswer)) return std::nullopt;
  EXPECT_EQ(pair.question, m[1].str() + " 〇 " + m[5].str());
  const EvalResult left = evaluate_expression(m[1].str()), right = evaluate_expression(m[5].str());
  EXPECT_TRUE(left.ok() && right.ok());
  const double l = left.value().as_double(), r = right.value().as_double();
  const std::string sign = l > r ? ">" : l < r ? "<" : "=";
  EXPECT_EQ(m[4].str(), sign) << pair.answer;
  const std::int64_t a = std::stoll(m[2]), b = std::stoll(m[3]);
  const std::int64_t c = std::stoll(m[6]), d = std::stoll(m[7]);
  EXPECT_TRUE(in(b, 2, 9) && in(d, 2, 9) && a % b == 0 && c % d == 0) << pair.answer;
  // Both dividends must have the same number of digits, so a page never compares a two-digit
  // quotient with a three-digit one.
  EXPECT_EQ(two_digit(a), two_digit(c)) << "one size per problem: " << pair.answer;
  return std::pair{a, c};
}

// Chooses which checker check_line applies to a type's problems.
enum class Family { Exact, Remainder, Chain, Comparison };

struct DivisionType {
  const char* id;
  const char* label;
  Family family;
  // Every problem's dividend and divisor satisfy it (the family's own checks aside).
  std::function<bool(const Division&)> fits;
  std::set<int> sizes;  // dividend sizes that occur
};

// Counts the decimal digits, for example 3 for 360.
int size_of(std::int64_t a) { return static_cast<int>(std::to_string(a).size()); }

std::vector<DivisionType> division_types() {
  // Makes a predicate that looks only at the dividend's digit count; the set is captured by value,
  // so it outlives this call.
  auto sized = [](std::set<int> sizes) {
    return [=](const Division& d) { return sizes.contains(size_of(d.a)); };
  };
  // For example, 360 ÷ 6 passes: 360 is a whole ten up to 810 and the quotient 60 is a whole ten
  // from 10 to 90.
  auto whole_tens = [](const Division& d) {
    const std::int64_t q = d.a / d.b;
    return d.a % 10 == 0 && d.a <= 810 && q % 10 == 0 && in(q, 10, 90);
  };
  // Looks for a 0 anywhere in the quotient, for example 408 ÷ 4 = 102 or 90 ÷ 3 = 30.
  auto zero_in_quotient = [](const Division& d) {
    return std::to_string(d.a / d.b).find('0') != std::string::npos;
  };
  // The listings built in the button-order test follow the order of this table.
  return {
      {"chufa_23_chu_1_zhengshizhengbai",
       "2位数3位数 ÷ 1位数(整十、整百)",
       Family::Exact,
       whole_tens,
       {2, 3}},
      {"chufa_2_chu_1_zhengchu", "2位数 ÷ 1位数(整除)", Family::Exact, sized({2}), {2}},
      {"chufa_3_chu_1_zhengchu", "3位数 ÷ 1位数(整除)", Family::Exact, sized({3}), {3}},
      {"chufa_23_chu_1_zhengchu", "2位数3位数 ÷ 1位数(整除)", Family::Exact, sized({2, 3}), {2, 3}},
      {"shang_middle_have_0_or_end_have_0_zhengchu",
       "商中间或末尾有0的除法(整除)",
       Family::Exact,
       zero_in_quotient,
       {2, 3}},
      {"chufa_2_chu_1_youyushu", "2位数 ÷ 1位数(有余数)", Family::Remainder, sized({2}), {2}},
      {"chufa_3_chu_1_youyushu", "3位数 ÷ 1位数(有余数)", Family::Remainder, sized({3}), {3}},
      {"chufa_23_chu_1_youyushu",
       "2位数3位数 ÷ 1位数(有余数)",
       Family::Remainder,
       sized({2, 3}),
       {2, 3}},
      {"chufa_2_chu_1_chu_1_lianchu_zhengchu",
       "2位数 ÷ 1位数 ÷ 1位数(整除)",
       Family::Chain,
       sized({2}),
       {2}},
      {"chufa_3_chu_1_chu_1_lianchu_zhengchu",
       "3位数 ÷ 1位数 ÷ 1位数(整除)",
       Family::Chain,
       sized({3}),
       {3}},
      {"chufa_23_chu_1_chu_1_lianchu_zhengchu",
       "2位数3位数 ÷ 1位数 ÷ 1位数(整除)",
       Family::Chain,
       sized({2, 3}),
       {2, 3}},
      {"chufa_2_chu_1_bidaxiao_zhengchu",
       "2位数 ÷ 1位数(整除) 比大小",
       Family::Comparison,
       sized({2}),
       {2}},
      {"chufa_3_chu_1_bidaxiao_zhengchu",
       "3位数 ÷ 1位数(整除) 比大小",
       Family::Comparison,
       sized({3}),
       {3}},
      {"chufa_23_chu_1_bidaxiao_zhengchu",
       "2位数3位数 ÷ 1位数(整除) 比大小",
       Family::Comparison,
       sized({2, 3}),
       {2, 3}},
  };
}

// Checks one line of a type in a mode; returns the dividend sizes it shows.
std::vector<int> check_line(const DivisionType& t, const ProblemPair& pair, ModeCase m) {
  // Returns the dividend sizes a line shows, or nothing when its checker rejected it, so a bad
  // line adds no size to the page check.
  switch (t.family) {
    case Family::Exact:
    case Family::Remainder: {
      const auto d = t.family == Family::Exact ? check_exact(pair, m) : check_remainder(pair, m);
      if (!d) return {};
      EXPECT_TRUE(t.fits(*d)) << t.id << ": " << pair.answer;
      return {size_of(d->a)};
    }
    case Family::Chain: {
      const auto a = check_chain_division(pair, m);
      if (!a) return {};
      // The chain checker returns only the dividend. The divisor 2 is a placeholder, which is
      // enough because the chain types use predicates that read only d.a.
      EXPECT_TRUE(t.fits({*a, 2})) << t.id << ": " << pair.answer;
      return {size_of(*a)};
    }
    case Family::Comparison: {
      const auto dividends = check_comparison(pair);
      if (!dividends) return {};
      EXPECT_TRUE(t.fits({dividends->first, 2}) && t.fits({dividends->second, 2}))
          << t.id << ": " << pair.answer;
      // One size is enough because check_comparison already expects both dividends to be the same
      // size.
      return {size_of(dividends->first)};
    }
  }
  return {};
}

// Each type must be found by id and by label and be titled with its label. A comparison must have
// one variant named "super_<id>"; every other type must have one variant per text mode, named with
// the mode's number.
TEST(Grade3aDivision, TypesAreListedUnderTheirButtons) {
  std::vector<Listing> listings;
  for (const DivisionType& t : division_types()) {
    SCOPED_TRACE(t.id);
    listings.push_back({t.id, t.label, t.label, false});
    const TypeEntry* entry = registry().find(t.id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->label, t.label);
    EXPECT_EQ(registry().find_by_label(t.label), entry);
    EXPECT_EQ(entry->title(Options{}), t.label);
    EXPECT_TRUE(entry->ranges.empty());
    const bool single = t.family == Family::Comparison;
    EXPECT_EQ(entry->variants, single ? VariantForms::Single : VariantForms::FourModes);
    for (TextMode mode : {TextMode::Tiankong, TextMode::SuanshiTiankong, TextMode::TianYunsuanfu,
                          TextMode::Plain}) {
      const std::string name =
          single ? "super_" + std::string(t.id)
                 : "super_" + std::string(t.id) + "_" + std::to_string(static_cast<int>(mode));
      EXPECT_EQ(variant_name(*entry, mode), name);
      const auto variant = registry().find_variant(name);
      ASSERT_TRUE(variant) << name;
      EXPECT_EQ(variant->entry, entry);
    }
  }
  expect_button_order(listings);
}

// Two seeds per mode case, 100 problems a page. The union of sizes must equal the declared set, so
// a two-and-three-digit type must show both sizes.
TEST(Grade3aDivision, EveryPageHoldsRightProblemsInEveryMode) {
  for (const DivisionType& t : division_types()) {
    SCOPED_TRACE(t.id);
    std::set<int> sizes;
    for (ModeCase m : kModeCases) {
      for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        // The mode enters the seed, so the mode cases draw different pages.
        Random random(seed * 31 + static_cast<int>(m.mode));
        const DrawOutcome page = draw_page(type(t.id), options_in(m, true), random);
        ASSERT_TRUE(page.ok());
        ASSERT_EQ(page.pairs.size(), 100u);
        for (const ProblemPair& pair : page.pairs) {
          for (int size : check_line(t, pair, m)) sizes.insert(size);
        }
      }
    }
    EXPECT_EQ(sizes, t.sizes);
  }
}

// The comparison reads no text mode: the same seed gives the same page whatever is ticked.
TEST(Grade3aDivision, ComparisonsIgnoreTheTextMode) {
  // Every mode case is drawn from the same seed 9, and each page must equal the first case's page
  // pair for pair.
  for (const char* id : {"chufa_2_chu_1_bidaxiao_zhengchu", "chufa_23_chu_1_bidaxiao_zhengchu"}) {
    Random first(9);
    const DrawOutcome plain = draw_page(type(id), options_in(kModeCases[0], true), first);
    for (ModeCase m : kModeCases) {
      Random random(9);
      EXPECT_EQ(draw_page(type(id), options_in(m, true), random).pairs, plain.pairs) << id;
    }
  }
}

// The whole-ten quotients come from exactly 14 two-digit and 58 three-digit problems, and about
// 45 % of a page has 2-digit dividends (the 2-digit attempt runs in one pass of three).
TEST(Grade3aDivision, WholeTenQuotientsComeFromTheirFixedProblems) {
  // Distinct (dividend, divisor) pairs are collected over 40 seeds with default options and split
  // by dividend size.
  std::set<std::pair<std::int64_t, std::int64_t>> two, three;
  int two_count = 0, total = 0;
  Options options;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    for (const ProblemPair& pair :
         draw_page(type("chufa_23_chu_1_zhengshizhengbai"), options, random).pairs) {
      const auto d = check_exact(pair, kModeCases[0]);
      ASSERT_TRUE(d);
      (two_digit(d->a) ? two : three).emplace(d->a, d->b);
      two_count += two_digit(d->a) ? 1 : 0;
      ++total;
    }
  }
  const std::set<std::pair<std::int64_t, std::int64_t>> expected_two = {
      {20, 2}, {30, 3}, {40, 2}, {40, 4}, {50, 5}, {60, 2}, {60, 3},
      {60, 6}, {70, 7}, {80, 2}, {80, 4}, {80, 8}, {90, 3}, {90, 9}};
  EXPECT_EQ(two, expected_two);
  EXPECT_EQ(three.size(), 58u);
  std::set<std::pair<std::int64_t, std::int64_t>> hundreds;
  for (const auto& d : three) {
    if (d.first % 100 == 0) hundreds.insert(d);
  }
  EXPECT_EQ(hundreds,
            (std::set<std::pair<std::int64_t, std::int64_t>>{
                {100, 2}, {100, 5}, {200, 4}, {200, 5}, {300, 5}, {300, 6}, {400, 5}, {400, 8}}));
  EXPECT_NEAR(static_cast<double>(two_count) / total, 0.446, 0.04);
}

TEST(Grade3aDivision, ExtremesOfQuotientsAndResults) {
  // Over many draws the ends of each range show up, and nothing passes them.
  struct Reach {
    const char* id;
    std::int64_t lo, hi;  // of the quotient (or the chain's result)
  };
  const Reach reaches[] = {
      {"chufa_2_chu_1_zhengchu", 2, 49},
      {"chufa_3_chu_1_zhengchu", 12, 499},
      {"chufa_2_chu_1_youyushu", 1, 49},
      {"chufa_3_chu_1_youyushu", 11, 499},
      {"chufa_2_chu_1_chu_1_lianchu_zhengchu", 2, 24},
      {"chufa_3_chu_1_chu_1_lianchu_zhengchu", 2, 249},
  };
  for (const Reach& r : reaches) {
    // Both bounds start outside any quotient, so the first problem sets them.
    std::int64_t lo = 1'000'000, hi = -1;
    Random random(41);
    for (const ProblemPair& pair :
         draw(type(r.id), 60'000, TextMode::Plain, Options{}, random).pairs) {
      // The number after "=" up to any "...": quotient or result.
      const std::int64_t q = std::stoll(pair.answer.substr(pair.answer.rfind('=') + 1));
      lo = std::min(lo, q);
      hi = std::max(hi, q);
    }
    EXPECT_EQ(lo, r.lo) << r.id;
    EXPECT_EQ(hi, r.hi) << r.id;
  }
}

// Collects the distinct question and answer pairs one wording gives over 64 seeds at low
// difficulty, which the tests take as every form it has in that mode.
Forms forms_of(const Wording& wording, TextMode mode) {
  Forms forms;
  for (std::uint64_t seed = 0; seed < 64; ++seed) {
    Random random(seed);
    const ProblemPair pair = wording(FormContext{mode, OperatorDifficulty::Low, random});
    forms.emplace(pair.question, pair.answer);
  }
  return forms;
}

TEST(Grade3aDivisionForms, RemainderIsSpacedWithQuotientDotsRemainder) {
  // 17 ÷ 5 is 3 remainder 2. The blank forms hide one operand, and in the operator mode the ÷ is
  // removed, which leaves two blanks.
  const Wording w = grade3a::ellipsis_remainder_division(17, 5);
  const std::string plain_answer = "17 ÷ 5 = 3...2";
  const Forms blanks = {{"17 ÷ (   ) = 3...2", "17 ÷ ( 5 ) = 3...2"},
                        {"(   ) ÷ 5 = 3...2", "( 17 ) ÷ 5 = 3...2"}};
  Forms with_plain = blanks;
  with_plain.emplace("17 ÷ 5 =", plain_answer);
  EXPECT_EQ(forms_of(w, TextMode::Plain), (Forms{{"17 ÷ 5 =", plain_answer}}));
  EXPECT_EQ(forms_of(w, TextMode::Tiankong), blanks);
  EXPECT_EQ(forms_of(w, TextMode::SuanshiTiankong), with_plain);
  EXPECT_EQ(forms_of(w, TextMode::TianYunsuanfu), (Forms{{"17  5 = 3...2", plain_answer}}));
}

TEST(Grade3aDivisionForms, ComparisonPutsTheSignInTheCircle) {
  // 12÷2 and 18÷3 are both 6, so "="; 816÷8 = 102 is less than 360÷3 = 120.
  const struct {
    std::int64_t a, b, c, d;
    const char* question;
    const char* answer;
  } cases[] = {
      {12, 2, 18, 3, "12÷2 〇 18÷3", "12÷2 = 18÷3"},
      {96, 2, 18, 9, "96÷2 〇 18÷9", "96÷2 > 18÷9"},
      {18, 9, 96, 2, "18÷9 〇 96÷2", "18÷9 < 96÷2"},
      {816, 8, 360, 3, "816÷8 〇 360÷3", "816÷8 < 360÷3"},
  };
  for (const auto& c : cases) {
    const Wording w = grade3a::quotient_comparison(c.a, c.b, c.c, c.d);
    for (ModeCase m : kModeCases) {
      // Each mode must give the same single form, since a comparison reads no text mode.
      EXPECT_EQ(forms_of(w, m.mode), (Forms{{c.question, c.answer}}));
    }
  }
  // The circle is U+3007, between single blanks.
  EXPECT_EQ(std::string("〇"), "\xE3\x80\x87");
}

// Variants: exactly their count in their own mode; a comparison's single variant writes the one
// form. With a count of 5 the whole-ten variant stops at 5 even when a pass adds two.
TEST(Grade3aDivision, VariantsDrawTheirCountInTheirOwnMode) {
  for (const DivisionType& t : division_types()) {
    SCOPED_TRACE(t.id);
    const bool single = t.family == Family::Comparison;
    for (int mode = 1; mode <= 4; ++mode) {
      // A comparison has one variant, so only the first pass of the mode loop runs for it.
      if (single && mode > 1) break;
      for (auto difficulty : {OperatorDifficulty::Low, OperatorDifficulty::High}) {
        // Comparisons are checked as plain lines; any other variant is checked in the mode its
        // name carries.
        const ModeCase m{single ? TextMode::Plain : static_cast<TextMode>(mode), difficulty};
        const std::string name = single ? "super_" + std::string(t.id)
                                        : "super_" + std::string(t.id) + "_" + std::to_string(mode);
        const auto variant = registry().find_variant(name);
        ASSERT_TRUE(variant) << name;
        for (int count : {1, 5, 7, 100}) {
          Options options = options_in(kModeCases[1], true);  // 填空 ticked: not read
          options.difficulty = difficulty;
          options.per_type_count = count;
          for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            Random random(seed * 100 + count + mode);
            const DrawOutcome drawn = draw_variant(*variant, options, random);
            // The count must be exact for 1, 5, 7 and 100, including counts that do not divide
            // evenly into passes.
            ASSERT_EQ(drawn.pairs.size(), static_cast<std::size_t>(count)) << name;
            for (const ProblemPair& pair : drawn.pairs) check_line(t, pair, m);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace xingya::problems::testing
