#include "problems/supplementary/fill_ins.h"

#include <array>
#include <utility>

namespace xingya::problems::supplementary {
namespace {

constexpr std::string_view kCircle = "〇";
constexpr std::string_view kNotUnique = "(不唯一)";
constexpr const char* kPreset = "20";

std::string num(std::int64_t n) { return std::to_string(n); }

std::int64_t draw_up_to(BlockContext& context) {
  return context.random.uniform(1, context.range());
}

// One side of a balance or comparison: first op second.
struct Side {
  std::int64_t first = 0;
  std::string_view op;
  std::int64_t second = 0;

  std::int64_t value() const { return op == kPlus ? first + second : first - second; }
  std::string text() const { return num(first) + " " + std::string(op) + " " + num(second); }
};

bool within(std::int64_t value, std::int64_t n) { return value >= 0 && value <= n; }

std::string_view relation(std::int64_t left, std::int64_t right) {
  if (left > right) return ">";
  return left < right ? "<" : "=";
}

// A type without text modes: the wording is the same in every mode.
Wording fixed_form(ProblemPair pair) {
  return [pair = std::move(pair)](const FormContext&) { return pair; };
}

struct Names {
  const char* id;
  const char* label;
};

// Title = the label and, for most fill-ins, one closing blank; the list log names the label.
TypeEntry fill_in(const Names& names, bool title_blank, std::vector<Block> blocks) {
  TypeEntry e;
  e.id = names.id;
  e.label = names.label;
  const std::string title = std::string(names.label) + (title_blank ? " " : "");
  e.title = fixed_title(title);
  e.file_stem = fixed_title(relation_safe_stem(title));
  e.blocks = std::move(blocks);
  e.variants = VariantForms::Single;
  e.list_title = fixed_title(names.label);
  e.list_log = ListLog::CountOnly;
  return e;
}

TypeEntry ranged(TypeEntry e, std::string key, std::int64_t minimum) {
  e.ranges.push_back({std::move(key), kPreset, [minimum](const Options&) { return minimum; }});
  e.list_log = ListLog::CountWithRangeNote;
  return e;
}

// The balance's kinds, a op1 b = c op2 d with both sides equal and within N. `distinct` keeps
// the right side from repeating the left one.
struct BalanceKind {
  std::string_view op1;
  std::string_view op2;
  bool (*distinct)(std::int64_t a, std::int64_t c, std::int64_t d);

  bool accepts(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
               std::int64_t n) const {
    const Side left{a, op1, b}, right{c, op2, d};
    if (left.value() != right.value() || !within(left.value(), n)) return false;
    return !distinct || distinct(a, c, d);
  }
};

bool different_first(std::int64_t a, std::int64_t c, std::int64_t) { return a != c; }
bool not_the_left_pair(std::int64_t a, std::int64_t c, std::int64_t d) { return a != c && a != d; }

// In pass order.
constexpr std::array<BalanceKind, 4> kBalanceKinds = {{{kPlus, kPlus, not_the_left_pair},
                                                       {kMinus, kMinus, different_first},
                                                       {kPlus, kMinus, nullptr},
                                                       {kMinus, kPlus, nullptr}}};

// Far more than any kind the pass picked needs (at worst one draw in 27 is accepted).
constexpr int kBalanceAttempts = 10'000;

Wording balance_wording(const BalanceKind& kind, std::array<std::int64_t, 4> numbers) {
  return [kind, numbers](const FormContext& form) {
    const auto blank = static_cast<std::size_t>(form.random.uniform(1, 4) - 1);
    auto line = [&](const std::string& hole) {
      std::array<std::string, 4> t;
      for (std::size_t i = 0; i < t.size(); ++i) t[i] = i == blank ? hole : num(numbers[i]);
      return t[0] + " " + std::string(kind.op1) + " " + t[1] + " = " + t[2] + " " +
             std::string(kind.op2) + " " + t[3];
    };
    return ProblemPair{line(std::string(kBlank)), line("(" + num(numbers[blank]) + ")")};
  };
}

// A pass draws four numbers in 1..N for each kind in turn, and a kind accepts its draw with the
// chance solutions / N^4: for a large N a page would take hundreds of thousands of draws. Passes
// that accept nothing leave no trace on the page, so a pass picks at once which kinds it
// accepts, with that set's chance among the sets that are not empty.
std::uint64_t balance_pass(BlockContext& context) {
  const auto n = static_cast<double>(context.range());
  const auto solutions = balance_solutions(context.range());
  std::array<double, 4> chance{};
  for (std::size_t i = 0; i < chance.size(); ++i) {
    chance[i] = static_cast<double>(solutions[i]) / (n * n * n * n);
  }
  std::array<double, 16> weight{};
  double total = 0;
  for (std::size_t set = 1; set < weight.size(); ++set) {
    weight[set] = 1;
    for (std::size_t i = 0; i < chance.size(); ++i) {
      weight[set] *= (set >> i) & 1U ? chance[i] : 1 - chance[i];
    }
    total += weight[set];
  }
  if (total <= 0) return 0;
  double r = context.random.real(0, total);
  std::uint64_t picked = 0;
  for (std::size_t set = 1; set < weight.size(); ++set) {
    if (weight[set] <= 0) continue;
    picked = set;
    if (r < weight[set]) break;
    r -= weight[set];
  }
  return picked;
}

// One problem of the kind, as likely as every other the kind accepts: three numbers drawn as
// before, the fourth the one that balances them, then the same test. Each accepted line comes
// from exactly one draw of three, so about one draw in three to six is kept.
Block balance_block(const BalanceKind& kind) {
  return [kind](BlockContext& context) -> std::optional<Wording> {
    const std::int64_t n = context.range();
    for (int attempt = 0; attempt < kBalanceAttempts; ++attempt) {
      const std::int64_t a = draw_up_to(context), b = draw_up_to(context);
      const std::int64_t c = draw_up_to(context);
      const std::int64_t left = Side{a, kind.op1, b}.value();
      const std::int64_t d = kind.op2 == kPlus ? left - c : c - left;
      if (d >= 1 && d <= n && kind.accepts(a, b, c, d, n)) {
        return balance_wording(kind, {a, b, c, d});
      }
    }
    return std::nullopt;
  };
}

// Two sides in a comparison: the circle asks for >, < or =. A side of one number is "c".
ProblemPair comparison_pair(const std::string& left, std::int64_t left_value,
                            const std::string& right, std::int64_t right_value) {
  return {left + " " + std::string(kCircle) + " " + right,
          left + " " + std::string(relation(left_value, right_value)) + " " + right};
}

Block sum_against_number(std::string_view op) {
  return [op](BlockContext& context) -> std::optional<Wording> {
    const Side left{draw_up_to(context), op, draw_up_to(context)};
    const std::int64_t c = draw_up_to(context);
    if (!within(left.value(), context.range())) return {};
    return fixed_form(comparison_pair(left.text(), left.value(), num(c), c));
  };
}

Block sum_against_sum(std::string_view op1, std::string_view op2) {
  return [op1, op2](BlockContext& context) -> std::optional<Wording> {
    const Side left{draw_up_to(context), op1, draw_up_to(context)};
    const Side right{draw_up_to(context), op2, draw_up_to(context)};
    if (!within(left.value(), context.range()) || !within(right.value(), context.range())) {
      return {};
    }
    return fixed_form(comparison_pair(left.text(), left.value(), right.text(), right.value()));
  };
}

// "(   ) x 5 < 32 填最大数" (less) and "(   ) x 8 > 45 填最小数": a bound within 5 of a product
// of two factors 2..9; the answer is the greatest (least) number that keeps the line true with
// the shown factor, which need not be the factor drawn for the blank.
Block product_bound_block(bool less) {
  return [less](BlockContext& context) -> std::optional<Wording> {
    Random& random = context.random;
    const std::int64_t a = random.uniform(2, 9), b = random.uniform(2, 9);
    const std::int64_t above = a * b + random.uniform(1, 5);
    const std::int64_t below = a * b - random.uniform(1, 5);
    if (below <= 0 || above <= a || above <= b || below <= a || below <= b) return {};
    return Wording([=](const FormContext& form) {
      const std::int64_t bound = form.random.uniform(1, 2) == 1 ? above : below;
      const bool blank_first = form.random.uniform(1, 2) == 1;
      const std::int64_t shown = blank_first ? b : a;
      // Greatest i with i x shown < bound, or least i with i x shown > bound.
      const std::int64_t i = less ? (bound - 1) / shown : bound / shown + 1;
      const std::string sign = less ? " < " : " > ";
      auto line = [&](const std::string& hole) {
        return (blank_first ? hole + " x " + num(shown) : num(shown) + " x " + hole) + sign +
               num(bound);
      };
      return ProblemPair{line(std::string(kBlank)), line(filled(i))};
    });
  };
}

// "10 + (   ) < 20 填最大数" (less) and "9 + (   ) > 17 填最小数": a + (   ) against c.
Block sum_bound_block(bool less) {
  return [less](BlockContext& context) -> std::optional<Wording> {
    const std::int64_t a = draw_up_to(context), c = draw_up_to(context);
    if (less ? !(c - 1 > a) : !(c > a)) return {};
    const std::int64_t x = less ? c - a - 1 : c - a + 1;
    return Wording([=](const FormContext& form) {
      const std::string tail = std::string(less ? " < " : " > ") + num(c);
      if (form.random.uniform(1, 2) == 1) {
        return ProblemPair{std::string(kBlank) + " + " + num(a) + tail,
                           filled(x) + " + " + num(a) + tail};
      }
      return ProblemPair{num(a) + " + " + std::string(kBlank) + tail,
                         num(a) + " + " + filled(x) + tail};
    });
  };
}

// "18 - (   ) > 12" (greater) and "17 - (   ) < 6": many numbers fit the blank.
Block open_difference_block(bool greater) {
  return [greater](BlockContext& context) -> std::optional<Wording> {
    const std::int64_t a = draw_up_to(context), b = draw_up_to(context);
    const std::int64_t c = draw_up_to(context);
    if (greater ? !(a - b > c) : !(a - b >= 0 && a - b < c)) return {};
    return Wording([=](const FormContext& form) {
      const std::string tail = std::string(greater ? " > " : " < ") + num(c);
      if (form.random.uniform(1, 2) == 1) {
        return ProblemPair{std::string(kBlank) + " - " + num(b) + tail,
                           std::string(kNotUnique) + " - " + num(b) + tail};
      }
      return ProblemPair{num(a) + " - " + std::string(kBlank) + tail,
                         num(a) + " - " + std::string(kNotUnique) + tail};
    });
  };
}

// 2元8角=(   )角 and 5角6分=(   )分: two nonzero digits, read as one amount in the smaller unit.
Block join_block(const char* bigger, const char* unit) {
  return [bigger, unit](BlockContext& context) -> std::optional<Wording> {
    const std::int64_t a = context.random.uniform(1, 9), b = context.random.uniform(1, 9);
    const std::string given = num(a) + bigger + num(b) + unit + "=";
    return fixed_form({given + std::string(kBlank) + unit, given + filled(10 * a + b) + unit});
  };
}

// 39分=(   )角(   )分 and 28角=(   )元(   )角: the tens and the ones of the amount.
Block split_block(const char* unit, const char* bigger) {
  return [unit, bigger](BlockContext& context) -> std::optional<Wording> {
    const std::int64_t a = context.random.uniform(11, 99);
    const std::string blank(kBlank);
    return fixed_form({num(a) + unit + "=" + blank + bigger + blank + unit,
                       num(a) + unit + "=" + filled(a / 10) + bigger + filled(a % 10) + unit});
  };
}

}  // namespace

std::array<std::int64_t, 4> balance_solutions(std::int64_t n) {
  if (n < 1) return {};
  const std::int64_t m = n - 1;
  // a + b = c + d = s, s = 2..N: (s - 1)^2 pairs of pairs, less a = c and a = d (s - 1 each),
  // plus a = b = c = d, taken away twice when s is even.
  const std::int64_t sums = m * (m + 1) * (2 * m + 1) / 6 - m * (m + 1) + n / 2;
  // a - b = c - d = k, k = 0..N-1: (N - k)^2 pairs of pairs, less the N - k with a = c.
  const std::int64_t differences = (n + 1) * n * (n - 1) / 3;
  // a + b = c - d = s (or a - b = c + d): s - 1 sums times N - s differences.
  const std::int64_t mixed = n * (n - 1) * (n - 2) / 6;
  return {sums, differences, mixed, mixed};
}

std::string relation_safe_stem(std::string title) {
  for (auto [sign, safe] : {std::pair{"<", "《"}, std::pair{">", "》"}}) {
    for (auto at = title.find(sign); at != std::string::npos; at = title.find(sign, at)) {
      title.replace(at, 1, safe);
    }
  }
  return title;
}

void register_fill_ins(Registry& registry) {
  TypeEntry balance =
      ranged(fill_in({"a_jiajian_b_dengyu_c_jiajian_d_tiankong", "(   ) + 8 = 16 - 7"}, true, {}),
             "number_a", 2);
  for (const BalanceKind& kind : kBalanceKinds) balance.blocks.push_back(balance_block(kind));
  balance.selector = balance_pass;
  registry.add(std::move(balance));

  registry.add(
      fill_in({"fen_dengyu_jiao_fen", "39分=(   )角(   )分"}, false, {split_block("分", "角")}));
  registry.add(
      fill_in({"jiao_dengyu_yuan_jiao", "28角=(   )元(   )角"}, false, {split_block("角", "元")}));
  registry.add(
      fill_in({"yuan_jiao_dengyu_jiao", "2元8角=(   )角"}, false, {join_block("元", "角")}));
  registry.add(fill_in({"jiao_fen_dengyu_fen", "5角6分=(   )分"}, false, {join_block("角", "分")}));

  registry.add(ranged(fill_in({"a_jiajian_b_bidaxiao_c", "8 + 7 〇 16"}, true,
                              {sum_against_number(kPlus), sum_against_number(kMinus)}),
                      "number_a_jiajian_b_bidaxiao_c", 1));
  registry.add(fill_in({"a_cheng_b_xiaoyu_c_tianzuidashu", "(   ) x 5 < 32 填最大数"}, true,
                       {product_bound_block(true)}));
  registry.add(fill_in({"a_cheng_b_dayu_c_tianzuixiaoshu", "(   ) x 8 > 45 填最小数"}, true,
                       {product_bound_block(false)}));
  registry.add(ranged(fill_in({"a_jia_b_xiaoyu_c_tianzuidashu", "10 + (   ) < 20 填最大数"}, true,
                              {sum_bound_block(true)}),
                      "number_a_jia_b_xiaoyu_c_tianzuidashu", 3));
  registry.add(ranged(fill_in({"a_jia_b_dayu_c_tianzuixiaoshu", "9 + (   ) > 17 填最小数"}, true,
                              {sum_bound_block(false)}),
                      "number_a_jia_b_dayu_c_tianzuixiaoshu", 2));
  registry.add(
      ranged(fill_in({"a_jian_b_dayu_c", "18 - (   ) > 12"}, true, {open_difference_block(true)}),
             "number_a_jian_b_dayu_c", 3));
  registry.add(
      ranged(fill_in({"a_jian_b_xiaoyu_c", "17 - (   ) < 6"}, true, {open_difference_block(false)}),
             "number_a_jian_b_xiaoyu_c", 1));
  registry.add(ranged(fill_in({"a_jiajian_b_bidaxiao_c_jiajian_d", "13 + 4 〇 19 - 4"}, true,
                              {sum_against_sum(kPlus, kPlus), sum_against_sum(kMinus, kMinus),
                               sum_against_sum(kPlus, kMinus), sum_against_sum(kMinus, kPlus)}),
                      "number_a_jiajian_b_bidaxiao_c_jiajian_d", 1));
}

}  // namespace xingya::problems::supplementary
