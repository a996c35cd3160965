#include "problems/grade3a/fractions.h"

#include <string>
#include <utility>

#include "problems/common/forms.h"
#include "problems/common/unit_conversion.h"
#include "problems/grade3a/grams.h"

namespace xingya::problems::grade3a {

namespace {

constexpr std::int64_t kTen = 10;

// The blanks between two numbers of a line: one fewer when the line's first number has two
// digits, so the columns stay under the bars.
std::string gap(std::int64_t first, std::size_t blanks) {
  return std::string(first == kTen ? blanks - 1 : blanks, ' ');
}

// The sheet's face joins "——" into one dash narrower than the four columns the number lines
// leave for it, so each bar ends further short of its numbers than the one before. An answer
// moves its second bar a blank to the right and draws its result's bar a dash longer, so each
// bar spans its numbers, two-digit ones too, and the result's also the numerator of
// 10/10 - b/10, which stands a column left of its denominator.
constexpr std::size_t kQuestionBlanks = 2;
constexpr std::size_t kAnswerBlanks = 3;
constexpr std::string_view kResultBar = "———";

std::string bars(std::string_view sign, std::size_t blanks) {
  return std::string(kFractionBar) + "  " + std::string(sign) + std::string(blanks, ' ') +
         std::string(kFractionBar);
}

std::string lines(const std::string& top, const std::string& middle, const std::string& bottom) {
  return top + "\n" + middle + "\n" + bottom;
}

// One run of a line: " {first}<gap>{second}".
std::string numbers(std::int64_t first, std::size_t blanks, std::int64_t second) {
  return " " + std::to_string(first) + gap(first, blanks) + std::to_string(second);
}

struct Draw {
  std::int64_t a, b, c, d;
};

Draw draw(BlockContext& ctx) {
  Draw f{};
  f.a = ctx.random.uniform(1, kTen);
  f.b = ctx.random.uniform(1, kTen);
  f.c = ctx.random.uniform(1, kTen);
  f.d = ctx.random.uniform(1, kTen);
  return f;
}

// Two proper (or whole) fractions sharing a numerator or a denominator.
std::optional<Wording> comparison(BlockContext& ctx) {
  const Draw f = draw(ctx);
  if (!((f.a == f.b || f.c == f.d) && f.a <= f.c && f.b <= f.d)) return std::nullopt;
  return fixed_wording(fraction_comparison_pair(f.a, f.b, f.c, f.d));
}

// Same denominator, the sum at most 1.
std::optional<Wording> sum(BlockContext& ctx) {
  const Draw f = draw(ctx);
  if (!(f.c == f.d && f.a <= f.c && f.b <= f.d && f.a + f.b <= f.c)) return std::nullopt;
  return fixed_wording(fraction_sum_pair(f.a, kPlus, f.b, f.c));
}

// Same denominator, the difference above 0.
std::optional<Wording> difference(BlockContext& ctx) {
  const Draw f = draw(ctx);
  if (!(f.c == f.d && f.a <= f.c && f.b <= f.d && f.a - f.b >= 1 && f.a - f.b <= f.c)) {
    return std::nullopt;
  }
  return fixed_wording(fraction_sum_pair(f.a, kMinus, f.b, f.c));
}

void add(Registry& registry, std::string id, std::string label, std::string title,
         std::vector<Block> blocks) {
  TypeEntry e;
  e.id = std::move(id);
  e.label = std::move(label);
  e.title = fixed_title(std::move(title));
  e.blocks = std::move(blocks);
  e.layout = SheetLayout::Fraction;
  e.variants = VariantForms::None;
  registry.add(std::move(e));
}

}  // namespace

ProblemPair fraction_comparison_pair(std::int64_t a, std::int64_t b, std::int64_t c,
                                     std::int64_t d) {
  // Compare a/c with b/d by cross products: exact in integers.
  const std::string_view sign = compare_sign(a * d, b * c);
  return {lines(numbers(a, 9, b), bars(kCompareCircle, kQuestionBlanks), numbers(c, 9, d)),
          lines(numbers(a, 8, b), bars(sign, kAnswerBlanks), numbers(c, 8, d))};
}

ProblemPair fraction_sum_pair(std::int64_t a, std::string_view op, std::int64_t b, std::int64_t c) {
  const std::int64_t x = op == kPlus ? a + b : a - b;
  const std::string top = numbers(a, 8, b);
  const std::string bottom = numbers(c, 8, c);
  return {lines(top, bars(op, kQuestionBlanks) + " =", bottom),
          lines(top + gap(a, 6) + std::to_string(x),
                bars(op, kAnswerBlanks) + " = " + std::string(kResultBar),
                bottom + gap(c, 6) + std::to_string(c))};
}

void register_fractions_and_grams(Registry& registry) {
  // The labels carry a blank after "10以内" that the titles lack.
  add(registry, "in10_fenshu_bidaxiao", "10以内 分数比大小", "10以内分数比大小", {comparison});
  add(registry, "in10_fenshu_jia_jian", "10以内 分数加减法", "10以内分数加减法", {sum, difference});
  add(registry, "in10_fenshu_bidaxiao_and_jiajian_hunhe", "10以内 分数比大小与加减法混合",
      "10以内分数比大小与加减法混合", {comparison, sum, difference});
  register_grams(registry);
}

}  // namespace xingya::problems::grade3a
