#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xingya::problems {

// The value of a problem text: an exact whole number until a division occurs, a real after it.
struct Value {
  bool is_real = false;
  std::int64_t integer = 0;  // meaningful when !is_real
  double real = 0.0;         // meaningful when is_real

  static Value whole(std::int64_t v) { return Value{false, v, 0.0}; }
  static Value of_real(double v) { return Value{true, 0, v}; }

  double as_double() const { return is_real ? real : static_cast<double>(integer); }
  // True when the value is exactly this whole number (a quotient such as 6÷3 counts).
  bool equals_whole(std::int64_t v) const;
};

enum class EvalError { None, Malformed, DivisionByZero, Overflow };

class EvalResult {
 public:
  static EvalResult success(Value v) { return EvalResult(v, EvalError::None); }
  static EvalResult failure(EvalError e) { return EvalResult(Value{}, e); }

  bool ok() const { return error_ == EvalError::None; }
  explicit operator bool() const { return ok(); }
  const Value& value() const { return value_; }
  EvalError error() const { return error_; }
  // A short Chinese description of the error; empty on success.
  std::string message() const;

 private:
  EvalResult(Value v, EvalError e) : value_(v), error_(e) {}
  Value value_;
  EvalError error_;
};

// Evaluates whole-number operands (each may carry a leading minus) joined by + - * / and the
// display forms x and ÷, with brackets and blanks, under the usual precedence. Any division makes
// the value real. Division by zero, whole-number overflow, a non-finite real and malformed text
// are errors; nothing is ever wrapped or guessed.
EvalResult evaluate_expression(std::string_view text);

// The expected value of a question line such as "56 ÷ 7 + 3 =": every "=" removed, trailing
// blanks removed, the rest evaluated.
EvalResult value_of_question_text(std::string_view question);

}  // namespace xingya::problems
