#pragma once

// Reads the 下册 problem lines back and checks them against rules written out here, apart from
// the generators: the value by the expression evaluator, the kind by the line's shape and its
// numbers, the question by the text mode's rule for the type's style.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "problems/common/expression.h"
#include "problems/common/frames.h"
#include "problems/common/registry.h"

namespace xingya::problems::grade3b_test {

using Numbers = std::vector<std::int64_t>;
using Form = std::pair<std::string, std::string>;  // question, answer: ordered, for sets

inline Form form_of(const ProblemPair& pair) { return {pair.question, pair.answer}; }

// An answer line as numbers: those of the expression in writing order, its shape with every
// number as N and no blanks ("(N+N)÷N"), and the result after "=".
struct ReadLine {
  Numbers numbers;
  std::string shape;
  std::int64_t result = 0;
  bool right = false;  // well formed, and the evaluator finds the result
};

inline ReadLine read_line(const std::string& answer) {
  ReadLine out;
  const auto eq = answer.find('=');
  if (eq == std::string::npos || answer.find('=', eq + 1) != std::string::npos) return out;
  static const std::regex kResult(R"(^ ?(\d+)$)");
  std::smatch m;
  const std::string rhs = answer.substr(eq + 1);
  if (!std::regex_match(rhs, m, kResult)) return out;
  out.result = std::stoll(m[1]);
  const std::string lhs = answer.substr(0, eq);
  static const std::regex kFilled(R"(\( (\d+) \))");
  std::string compact = std::regex_replace(lhs, kFilled, "$1");
  std::erase(compact, ' ');
  static const std::regex kNumber(R"(\d+)");
  for (auto it = std::sregex_iterator(compact.begin(), compact.end(), kNumber);
       it != std::sregex_iterator(); ++it) {
    out.numbers.push_back(std::stoll(it->str()));
  }
  out.shape = std::regex_replace(compact, kNumber, "N");
  const EvalResult value = evaluate_expression(lhs);
  out.right = value.ok() && value.value().equals_whole(out.result);
  return out;
}

// How a type writes its lines.
enum class Style {
  TwoOperand,    // "a x b = ", spaced
  ThreeOperand,  // "a x b + c =", spaced; a left-out operator leaves two blanks
  SpacedPlain,   // plain question "a ÷ b x c =", every other line compact; gap of one blank
  Compact2,      // compact, plain question "...=", gap of two blanks
  Compact1,      // the same with a gap of one blank
};

struct ModeCase {
  TextMode mode;
  OperatorDifficulty difficulty;
};

inline constexpr std::array kModeCases = {
    ModeCase{TextMode::Plain, OperatorDifficulty::Low},
    ModeCase{TextMode::Tiankong, OperatorDifficulty::Low},
    ModeCase{TextMode::SuanshiTiankong, OperatorDifficulty::Low},
    ModeCase{TextMode::TianYunsuanfu, OperatorDifficulty::Low},
    ModeCase{TextMode::TianYunsuanfu, OperatorDifficulty::High},
};

inline Options options_in(ModeCase m) {
  Options options;
  options.tiankong = m.mode == TextMode::Tiankong;
  options.suanshi_tiankong = m.mode == TextMode::SuanshiTiankong;
  options.tian_yunsuanfu = m.mode == TextMode::TianYunsuanfu;
  options.difficulty = m.difficulty;
  return options;
}

// The pieces of a shape, numbers filled in from `numbers`; piece i is a number, an operator or
// a bracket.
struct Piece {
  enum Kind { Number, Operator, Bracket } kind;
  std::string text;
};

inline std::vector<Piece> pieces(const std::string& shape, const Numbers& numbers) {
  std::vector<Piece> out;
  std::size_t n = 0;
  for (std::size_t i = 0; i < shape.size();) {
    if (shape[i] == 'N') {
      out.push_back({Piece::Number, std::to_string(numbers.at(n++))});
      ++i;
    } else if (shape[i] == '(' || shape[i] == ')') {
      out.push_back({Piece::Bracket, std::string(1, shape[i])});
      ++i;
    } else {
      const std::size_t len = shape.compare(i, 2, "÷") == 0 ? 2 : 1;
      out.push_back({Piece::Operator, shape.substr(i, len)});
      i += len;
    }
  }
  return out;
}

inline bool spaced(Style s) { return s == Style::TwoOperand || s == Style::ThreeOperand; }

// Writes the pieces in a style: spaced styles put one blank between pieces (so a left-out
// operator, written as nothing, leaves two), compact ones none (a left-out operator is the gap).
inline std::string join(const std::vector<Piece>& ps, bool spaced_out, const std::string& gap) {
  std::string out;
  for (std::size_t i = 0; i < ps.size(); ++i) {
    if (spaced_out && i > 0) out += ' ';
    out += ps[i].text == "\x01" ? (spaced_out ? "" : gap) : ps[i].text;
  }
  return out;
}

inline std::string equals(Style s, std::int64_t x) {
  return (spaced(s) ? " = " : "=") + std::to_string(x);
}

// Whether (question, answer) is the mode's form of the problem the answer line shows.
inline bool fits_mode(const ProblemPair& pair, Style style, ModeCase m) {
  const ReadLine line = read_line(pair.answer);
  const std::vector<Piece> ps = pieces(line.shape, line.numbers);
  const std::string gap = style == Style::Compact1 || style == Style::SpacedPlain ? " " : "  ";
  const std::string full = join(ps, spaced(style), gap) + equals(style, line.result);

  auto is_plain = [&] {
    std::string question = join(ps, style != Style::Compact1 && style != Style::Compact2, gap);
    question += style == Style::TwoOperand                       ? " = "
                : (spaced(style) || style == Style::SpacedPlain) ? " ="
                                                                 : "=";
    return pair.answer == full && pair.question == question;
  };
  auto is_blank = [&] {
    for (std::size_t i = 0; i < ps.size(); ++i) {
      if (ps[i].kind != Piece::Number) continue;
      auto q = ps, a = ps;
      q[i].text = "(   )";
      a[i].text = "( " + ps[i].text + " )";
      const std::string tail = equals(style, line.result);
      if (pair.question == join(q, spaced(style), gap) + tail &&
          pair.answer == join(a, spaced(style), gap) + tail) {
        return true;
      }
    }
    return false;
  };
  auto is_gap = [&] {
    if (pair.answer != full) return false;
    std::vector<std::size_t> ops;
    for (std::size_t i = 0; i < ps.size(); ++i) {
      if (ps[i].kind == Piece::Operator) ops.push_back(i);
    }
    std::vector<std::vector<std::size_t>> removals;
    if (ops.size() == 1 || m.difficulty == OperatorDifficulty::High) {
      removals.push_back(ops);
    } else {
      for (std::size_t op : ops) removals.push_back({op});
    }
    for (const auto& removed : removals) {
      auto q = ps;
      for (std::size_t i : removed) q[i].text = "\x01";
      if (pair.question == join(q, spaced(style), gap) + equals(style, line.result)) return true;
    }
    return false;
  };
  switch (m.mode) {
    case TextMode::Plain:
      return is_plain();
    case TextMode::Tiankong:
      return is_blank();
    case TextMode::SuanshiTiankong:
      return is_plain() || is_blank();
    case TextMode::TianYunsuanfu:
      return is_gap();
  }
  return false;
}

// One kind of problem: its shape and what its numbers (in writing order) and result satisfy.
struct Kind {
  std::string shape;
  std::function<bool(const Numbers&, std::int64_t x)> holds;
};

struct TypeSpec {
  const char* id;
  Style style;
  std::vector<Kind> kinds;
};

inline bool in(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }
inline bool whole_ten(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return in(v, lo, hi) && v % 10 == 0;
}

// The kinds a line fits (more than one where the Part lets kinds overlap).
inline std::vector<std::size_t> kinds_of(const TypeSpec& spec, const ReadLine& line) {
  std::vector<std::size_t> found;
  for (std::size_t k = 0; k < spec.kinds.size(); ++k) {
    if (spec.kinds[k].shape == line.shape && spec.kinds[k].holds(line.numbers, line.result)) {
      found.push_back(k);
    }
  }
  return found;
}

inline const TypeEntry& entry_of(const char* id) {
  const TypeEntry* entry = registry().find(id);
  if (!entry) throw std::runtime_error(std::string("missing type ") + id);
  return *entry;
}

// Pages of 100 in every mode: every answer right, never negative, of one of the type's kinds,
// every question the mode's form of its answer, and every kind seen on its own.
inline void expect_pages_right(const TypeSpec& spec, int seeds = 3) {
  const TypeEntry& entry = entry_of(spec.id);
  std::vector<int> alone(spec.kinds.size());
  for (ModeCase m : kModeCases) {
    for (int seed = 1; seed <= seeds; ++seed) {
      Random random(seed * 31 + static_cast<int>(m.mode) * 7 + static_cast<int>(m.difficulty));
      const DrawOutcome page = draw_page(entry, options_in(m), random);
      ASSERT_TRUE(page.ok()) << spec.id;
      ASSERT_EQ(page.pairs.size(), 100u) << spec.id;
      for (const ProblemPair& pair : page.pairs) {
        SCOPED_TRACE(std::string(spec.id) + ": " + pair.question + " / " + pair.answer);
        const ReadLine line = read_line(pair.answer);
        ASSERT_TRUE(line.right);
        EXPECT_GE(line.result, 0);
        const auto kinds = kinds_of(spec, line);
        EXPECT_FALSE(kinds.empty()) << line.shape;
        if (kinds.size() == 1) ++alone[kinds[0]];
        EXPECT_TRUE(fits_mode(pair, spec.style, m)) << "mode " << static_cast<int>(m.mode);
      }
    }
  }
  for (std::size_t k = 0; k < alone.size(); ++k) {
    EXPECT_GT(alone[k], 0) << spec.id << ": kind " << k << " never seen alone";
  }
}

// Shares of the kinds over `count` plain problems, each within `tolerance` of the expected one.
inline void expect_shares(const TypeSpec& spec, const std::vector<double>& shares,
                          std::size_t count = 20000, double tolerance = 0.015) {
  ASSERT_EQ(shares.size(), spec.kinds.size());
  Random random(4242);
  const DrawOutcome drawn = draw(entry_of(spec.id), count, TextMode::Plain, Options{}, random);
  ASSERT_EQ(drawn.pairs.size(), count) << spec.id;
  std::vector<double> seen(shares.size());
  for (const ProblemPair& pair : drawn.pairs) {
    const auto kinds = kinds_of(spec, read_line(pair.answer));
    ASSERT_EQ(kinds.size(), 1u) << spec.id << ": " << pair.answer;
    ++seen[kinds[0]];
  }
  for (std::size_t k = 0; k < shares.size(); ++k) {
    EXPECT_NEAR(seen[k] / count, shares[k], tolerance) << spec.id << " kind " << k;
  }
}

// The type's four variants, looked up by name: each call draws exactly the per-type count (a
// count of 5 cuts a pass short) in the variant's own mode, whatever the ticks say, every answer
// right and not negative, every problem of one of the type's kinds.
inline void expect_variants_right(const TypeSpec& spec) {
  const TypeEntry& entry = entry_of(spec.id);
  ASSERT_EQ(entry.variants, VariantForms::FourModes) << spec.id;
  for (int mode = 1; mode <= 4; ++mode) {
    const std::string name = "super_" + std::string(spec.id) + "_" + std::to_string(mode);
    const auto variant = registry().find_variant(name);
    ASSERT_TRUE(variant) << name;
    ASSERT_EQ(variant->entry, &entry);
    ASSERT_EQ(static_cast<int>(variant->mode), mode);
    for (auto difficulty : {OperatorDifficulty::Low, OperatorDifficulty::High}) {
      for (int count : {5, 100}) {
        Options options = options_in(kModeCases[1]);  // the ticks are not read
        options.difficulty = difficulty;
        options.per_type_count = count;
        Random random(mode * 13 + count + static_cast<int>(difficulty));
        const DrawOutcome drawn = draw_variant(*variant, options, random);
        ASSERT_EQ(drawn.pairs.size(), static_cast<std::size_t>(count)) << name;
        for (const ProblemPair& pair : drawn.pairs) {
          SCOPED_TRACE(name + ": " + pair.question + " / " + pair.answer);
          const ReadLine line = read_line(pair.answer);
          EXPECT_TRUE(line.right);
          EXPECT_GE(line.result, 0);
          EXPECT_FALSE(kinds_of(spec, line).empty()) << line.shape;
          EXPECT_TRUE(fits_mode(pair, spec.style, {variant->mode, difficulty}));
        }
      }
    }
  }
}

// One kind's forms as the Part's table writes them: {a}, {b}, {c} and {x} stand for the numbers.
struct FormTable {
  const char* id;
  std::string shape;               // the kind, as read_line gives it
  std::string names;               // the names of its numbers in writing order, e.g. "cab"
  Form plain;                      // plain question and the full line
  std::array<Form, 3> blanks;      // 填空 draws 1, 2, 3
  std::array<std::string, 2> low;  // 填运算符 questions under 低, draws 1 and 2
  std::string high;                // ... under 高
};

inline std::string filled_in(std::string text, const std::map<char, std::int64_t>& values) {
  for (const auto& [name, value] : values) {
    const std::string key = std::string("{") + name + "}";
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
      text.replace(at, key.size(), std::to_string(value));
    }
  }
  return text;
}

// Drawn through the type in each mode, every problem of the kind is one of the mode's forms,
// and every form turns up.
inline void expect_table_forms(const FormTable& t) {
  const TypeEntry& entry = entry_of(t.id);
  for (ModeCase m : kModeCases) {
    SCOPED_TRACE(std::string(t.id) + " " + t.shape + " mode " +
                 std::to_string(static_cast<int>(m.mode)) + " difficulty " +
                 std::to_string(static_cast<int>(m.difficulty)));
    std::vector<Form> templates;
    switch (m.mode) {
      case TextMode::Plain:
        templates = {t.plain};
        break;
      case TextMode::Tiankong:
        templates = {t.blanks.begin(), t.blanks.end()};
        break;
      case TextMode::SuanshiTiankong:
        templates = {t.blanks.begin(), t.blanks.end()};
        templates.push_back(t.plain);
        break;
      case TextMode::TianYunsuanfu:
        if (m.difficulty == OperatorDifficulty::High) {
          templates = {{t.high, t.plain.second}};
        } else {
          templates = {{t.low[0], t.plain.second}, {t.low[1], t.plain.second}};
        }
        break;
    }
    std::set<std::size_t> seen;
    int of_kind = 0;
    Random random(77 + static_cast<int>(m.mode));
    for (int page = 0; page < 5 && seen.size() < templates.size(); ++page) {
      for (const ProblemPair& pair : draw_page(entry, options_in(m), random).pairs) {
        const ReadLine line = read_line(pair.answer);
        if (line.shape != t.shape) continue;
        ++of_kind;
        std::map<char, std::int64_t> values{{'x', line.result}};
        for (std::size_t i = 0; i < t.names.size(); ++i) values[t.names[i]] = line.numbers.at(i);
        bool found = false;
        for (std::size_t i = 0; i < templates.size(); ++i) {
          if (form_of(pair) ==
              Form{filled_in(templates[i].first, values), filled_in(templates[i].second, values)}) {
            seen.insert(i);
            found = true;
          }
        }
        EXPECT_TRUE(found) << pair.question << " / " << pair.answer;
      }
    }
    EXPECT_GT(of_kind, 0);
    EXPECT_EQ(seen.size(), templates.size());
  }
}

}  // namespace xingya::problems::grade3b_test
