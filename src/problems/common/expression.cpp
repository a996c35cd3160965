/*
 * Evaluates arithmetic problem text exactly. A recursive-descent Parser walks the string once with
 * a single position. Each grammar level returns an EvalResult holding either a Value or the first
 * error. apply and negate do the arithmetic with overflow-checked 64-bit integers until a division
 * turns the value into a double. An error stops the descent and is passed upward unchanged.
 * value_of_question_text strips "=" and trailing blanks from a question line before handing it to
 * evaluate_expression.
 */
#include "problems/common/expression.h"

#include <cmath>

namespace xingya::problems {

namespace {

// Deeper bracket nesting than any problem needs is refused rather than risking the stack.
constexpr int kMaxDepth = 200;

constexpr std::string_view kDivideSign = "\xC3\xB7";  // ÷

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Every real result passes through here. An infinity or NaN from a huge sum or product is
// therefore reported as Overflow, never returned.
EvalResult real_result(double v) {
  if (!std::isfinite(v)) return EvalResult::failure(EvalError::Overflow);
  return EvalResult::success(Value::of_real(v));
}

// Integer negation is checked because the smallest int64 has no positive counterpart: negating
// -9223372036854775808 gives Overflow.
EvalResult negate(const Value& v) {
  if (v.is_real) return real_result(-v.real);
  std::int64_t out = 0;
  if (__builtin_sub_overflow(std::int64_t{0}, v.integer, &out)) {
    return EvalResult::failure(EvalError::Overflow);
  }
  return EvalResult::success(Value::whole(out));
}

// op is one of + - * / as the parser normalizes it; any other op on the integer path multiplies.
// Division tests the divisor as a double, so 0 and 0.0 both fail. It always gives a real even when
// exact: 6/3 is real 2.0, which equals_whole still matches to 2.
EvalResult apply(char op, const Value& a, const Value& b) {
  if (op == '/') {
    if (b.as_double() == 0.0) return EvalResult::failure(EvalError::DivisionByZero);
    return real_result(a.as_double() / b.as_double());
  }
  if (a.is_real || b.is_real) {
    const double x = a.as_double();
    const double y = b.as_double();
    return real_result(op == '+' ? x + y : op == '-' ? x - y : x * y);
  }
  std::int64_t out = 0;
  bool overflow = false;
  switch (op) {
    case '+':
      overflow = __builtin_add_overflow(a.integer, b.integer, &out);
      break;
    case '-':
      overflow = __builtin_sub_overflow(a.integer, b.integer, &out);
      break;
    default:
      overflow = __builtin_mul_overflow(a.integer, b.integer, &out);
      break;
  }
  if (overflow) return EvalResult::failure(EvalError::Overflow);
  return EvalResult::success(Value::whole(out));
}

// Recursive descent over the grammar
//   expr  := term (("+" | "-") term)*
//   term  := unary (("*" | "x" | "/" | "÷") unary)*
//   unary := "-" unary | primary
//   primary := digits | "(" expr ")"
class Parser {
 public:
  // Only a view of the text is kept, so the text must outlive the parser. evaluate_expression uses
  // it within one call.
  explicit Parser(std::string_view text) : text_(text) {}

  // A valid prefix is not enough. Only blanks may follow the expression, so "3 4" and "2)" are
  // Malformed.
  EvalResult parse() {
    EvalResult result = expr(0);
    if (!result) return result;
    skip_blanks();
    if (pos_ != text_.size()) return EvalResult::failure(EvalError::Malformed);
    return result;
  }

 private:
  void skip_blanks() {
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
  }

  // Consumes an operator of the given level and returns it as + - * /, or 0 when none follows.
  char take_additive() {
    skip_blanks();
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) return text_[pos_++];
    return 0;
  }

  // The divide sign is matched as its whole multi-byte sequence. Both "x" and "*" come back as
  // '*', so apply sees one multiplication operator.
  char take_multiplicative() {
    skip_blanks();
    if (pos_ >= text_.size()) return 0;
    const char c = text_[pos_];
    if (c == '*' || c == 'x') {
      ++pos_;
      return '*';
    }
    if (c == '/') {
      ++pos_;
      return '/';
    }
    if (text_.substr(pos_, kDivideSign.size()) == kDivideSign) {
      pos_ += kDivideSign.size();
      return '/';
    }
    return 0;
  }

  // Operators of one level apply left to right: 10 - 3 - 2 computes 10 - 3 first, giving 5.
  EvalResult expr(int depth) {
    EvalResult left = term(depth);
    while (left) {
      const char op = take_additive();
      if (op == 0) break;
      EvalResult right = term(depth);
      if (!right) return right;
      left = apply(op, left.value(), right.value());
    }
    return left;
  }

  EvalResult term(int depth) {
    EvalResult left = unary(depth);
    while (left) {
      const char op = take_multiplicative();
      if (op == 0) break;
      EvalResult right = unary(depth);
      if (!right) return right;
      left = apply(op, left.value(), right.value());
    }
    return left;
  }

  // depth rises by one for each leading minus and each bracket, and is checked only here. A
  // bracketed expr reaches unary before anything else, so deep nesting of either kind stops at the
  // limit as Malformed.
  EvalResult unary(int depth) {
    if (depth > kMaxDepth) return EvalResult::failure(EvalError::Malformed);
    skip_blanks();
    // A minus counts as negation only where an operand starts. So "5 - -3" is 5 minus (-3) = 8,
    // and "--3" is 3.
    if (pos_ < text_.size() && text_[pos_] == '-') {
      ++pos_;
      EvalResult operand = unary(depth + 1);
      if (!operand) return operand;
      return negate(operand.value());
    }
    return primary(depth);
  }

  EvalResult primary(int depth) {
    skip_blanks();
    if (pos_ >= text_.size()) return EvalResult::failure(EvalError::Malformed);
    if (text_[pos_] == '(') {
      ++pos_;
      EvalResult inner = expr(depth + 1);
      if (!inner) return inner;
      skip_blanks();
      if (pos_ >= text_.size() || text_[pos_] != ')') {
        return EvalResult::failure(EvalError::Malformed);
      }
      ++pos_;
      return inner;
    }
    return number();
  }

  // Only decimal digits are read, so a leading "+" or a decimal point leaves text that makes the
  // parse Malformed. After an overflow the remaining digits are still consumed, and
  // "9223372036854775808" yields Overflow.
  EvalResult number() {
    if (pos_ >= text_.size() || !is_digit(text_[pos_])) {
      return EvalResult::failure(EvalError::Malformed);
    }
    std::int64_t v = 0;
    bool overflow = false;
    for (; pos_ < text_.size() && is_digit(text_[pos_]); ++pos_) {
      overflow = overflow || __builtin_mul_overflow(v, 10, &v) ||
                 __builtin_add_overflow(v, text_[pos_] - '0', &v);
    }
    if (overflow) return EvalResult::failure(EvalError::Overflow);
    return EvalResult::success(Value::whole(v));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

// A real must be finite, have no fraction and lie inside the int64 range before it is cast.
// Casting an out-of-range double is undefined behaviour.
bool Value::equals_whole(std::int64_t v) const {
  if (!is_real) return integer == v;
  // 2^63 is exact as a double; anything at or beyond it is no 64-bit whole number.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(real) || real != std::trunc(real)) return false;
  if (real < -kLimit || real >= kLimit) return false;
  return static_cast<std::int64_t>(real) == v;
}

// One fixed Chinese message per error. The final return covers an enum value outside the listed
// ones.
std::string EvalResult::message() const {
  switch (error_) {
    case EvalError::None:
      return {};
    case EvalError::Malformed:
      return "算式格式不正确";
    case EvalError::DivisionByZero:
      return "除数不能为0";
    case EvalError::Overflow:
      return "数值超出计算范围";
  }
  return {};
}

EvalResult evaluate_expression(std::string_view text) { return Parser(text).parse(); }

// Every "=" is dropped, not only a trailing one. "3 = 4" becomes "3  4", which the parse rejects
// as Malformed.
EvalResult value_of_question_text(std::string_view question) {
  std::string text;
  text.reserve(question.size());
  for (char c : question) {
    if (c != '=') text.push_back(c);
  }
  while (!text.empty() && is_blank(text.back())) text.pop_back();
  return evaluate_expression(text);
}

}  // namespace xingya::problems
