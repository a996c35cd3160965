#include "problems/practice/free_setting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "problems/common/expression.h"
#include "problems/common/number_text.h"

namespace xingya::problems {

namespace {

struct IntRange {
  std::int64_t low = 0;
  std::int64_t high = 0;
};

// The entries read into numbers; built only from input that passed every check.
struct Plan {
  int count = 0;
  std::array<std::optional<IntRange>, 5> operands;  // empty: not filled, never drawn
  std::vector<char> operators;                      // the k operators in use, as + - * /
  std::int64_t result_min = 0;
  std::int64_t result_max = 0;
};

using PlanOrError = std::pair<std::optional<Plan>, std::optional<FreeSettingError>>;

FreeSettingError count_error(const char* message) { return {FreeSettingErrorKind::Count, message}; }

FreeSettingError setting_error() { return {FreeSettingErrorKind::Setting, kSettingErrorMessage}; }

std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// A whole number as typed: blanks around it and a sign allowed, nothing else.
std::optional<std::int64_t> read_whole(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec != std::errc()) return std::nullopt;
  return value;
}

// An operand entry is a decimal number holding a whole value, so 3.0 reads as 3.
std::optional<std::int64_t> read_whole_decimal(std::string_view text) {
  if (auto exact = read_whole(text)) return exact;
  text = trimmed(text);
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  double value = 0.0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  // 2^63 is exact as a double; whole values from it up do not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(value) || value != std::trunc(value) || value >= kLimit) return std::nullopt;
  const auto whole = static_cast<std::int64_t>(value);
  return negative ? -whole : whole;
}

std::optional<char> read_operator(const std::string& text) {
  if (text == "+" || text == "-") return text[0];
  if (text == "*" || text == "x") return '*';
  if (text == "/" || text == "\xC3\xB7") return '/';
  return std::nullopt;
}

std::optional<FreeSettingError> read_count(const std::string& text, Plan& plan) {
  const auto count = read_whole(text);
  if (!count) return count_error(kCountInvalidMessage);
  if (*count > kFreeSettingMaxCount) return count_error(kCountTooLargeMessage);
  if (*count < 1) return count_error(kCountInvalidMessage);
  plan.count = static_cast<int>(*count);
  return std::nullopt;
}

// Operators in use: the chosen ones up to the first unchosen; later choices are ignored.
std::optional<FreeSettingError> read_operators(const FreeSettingInput& input, Plan& plan) {
  for (const std::string& text : input.operators) {
    if (text.empty()) break;
    const auto op = read_operator(text);
    if (!op) return setting_error();
    plan.operators.push_back(*op);
  }
  if (plan.operators.empty()) return setting_error();
  return std::nullopt;
}

// Every filled operand must be drawable, used or not; every operand in use must be filled.
std::optional<FreeSettingError> read_operands(const FreeSettingInput& input, Plan& plan) {
  for (std::size_t i = 0; i < input.operands.size(); ++i) {
    const auto& range = input.operands[i];
    if (range.low.empty() || range.high.empty()) continue;
    const auto low = read_whole_decimal(range.low);
    const auto high = read_whole_decimal(range.high);
    if (!low || !high || *low > *high) return setting_error();
    plan.operands[i] = IntRange{*low, *high};
  }
  for (std::size_t i = 0; i <= plan.operators.size(); ++i) {
    if (!plan.operands[i]) return setting_error();
  }
  return std::nullopt;
}

std::optional<FreeSettingError> read_result_range(const FreeSettingInput& input, Plan& plan) {
  const auto min = read_whole(input.result_min);
  const auto max = read_whole(input.result_max);
  // An empty range can never be met: refuse it now rather than drawing until the budget ends.
  if (!min || !max || *min > *max) return setting_error();
  plan.result_min = *min;
  plan.result_max = *max;
  return std::nullopt;
}

PlanOrError make_plan(const FreeSettingInput& input) {
  Plan plan;
  if (auto e = read_count(input.count, plan)) return {std::nullopt, e};
  if (auto e = read_operators(input, plan)) return {std::nullopt, e};
  if (auto e = read_operands(input, plan)) return {std::nullopt, e};
  if (auto e = read_result_range(input, plan)) return {std::nullopt, e};
  return {plan, std::nullopt};
}

// Exact comparison of a value with a whole bound: long double holds every 64-bit integer.
bool in_result_range(const Value& v, const Plan& plan) {
  if (!v.is_real) return plan.result_min <= v.integer && v.integer <= plan.result_max;
  const long double r = v.real;
  return static_cast<long double>(plan.result_min) <= r &&
         r <= static_cast<long double>(plan.result_max);
}

std::string display_form(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '*') {
      out += 'x';
    } else if (c == '/') {
      out += "\xC3\xB7";
    } else {
      out += c;
    }
  }
  return out;
}

// The problem text of one draw: operands and operators without blanks, then "=".
std::string problem_text(const std::array<std::int64_t, 5>& values, const Plan& plan) {
  std::string text = std::to_string(values[0]);
  for (std::size_t i = 0; i < plan.operators.size(); ++i) {
    text += plan.operators[i];
    text += std::to_string(values[i + 1]);
  }
  return text + "=";
}

}  // namespace

std::optional<FreeSettingError> validate_free_setting(const FreeSettingInput& input) {
  return make_plan(input).second;
}

FreeSettingSheet draw_free_setting(const FreeSettingInput& input, const UniformInt& uniform,
                                   long long max_attempts, const Progress* progress) {
  auto [plan, error] = make_plan(input);
  if (error) return {{}, error};

  FreeSettingSheet sheet;
  std::array<std::int64_t, 5> values{};
  while (static_cast<int>(sheet.problems.size()) < plan->count) {
    if (sheet.attempts >= max_attempts)
      return {{}, setting_error(), true, sheet.attempts, false, sheet.problems.size()};
    // A sheet of rare hits draws for a good part of a second: 停止 must not wait for it.
    if (progress && progress->stop_requested())
      return {{}, std::nullopt, false, sheet.attempts, true};
    ++sheet.attempts;
    // Every filled operand is drawn, used or not, so a seed draws the same whatever k is.
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (plan->operands[i]) values[i] = uniform(plan->operands[i]->low, plan->operands[i]->high);
    }
    const std::string text = problem_text(values, *plan);
    const EvalResult result = value_of_question_text(text);
    if (result.error() == EvalError::Overflow ||
        (result && !in_result_range(result.value(), *plan))) {
      continue;
    }
    if (!result) return {{}, setting_error(), false, sheet.attempts};
    const std::string shown = display_form(text);
    sheet.problems.push_back({shown, shown + answer_number_text(result.value())});
  }
  return sheet;
}

FreeSettingPages draw_free_setting_pages(const FreeSettingInput& input, int sheets,
                                         const UniformInt& uniform, Progress* progress,
                                         long long sheet_attempts) {
  FreeSettingPages out;
  for (int page = 0; page < sheets; ++page) {
    if (progress && progress->stop_requested()) {
      out.stopped = true;
      break;
    }
    FreeSettingSheet sheet = draw_free_setting(input, uniform, sheet_attempts, progress);
    if (sheet.stopped) {
      out.stopped = true;
      break;
    }
    if (progress) progress->sheet_done();
    if (sheet.ok()) {
      out.pages.push_back(std::move(sheet.problems));
      continue;
    }
    ++out.failed;
    if (sheet.out_of_attempts && sheet.found == 0) break;
  }
  return out;
}

}  // namespace xingya::problems
