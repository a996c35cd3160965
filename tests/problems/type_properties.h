#pragma once

// Property checks shared by the tables of the within-20 and within-100 types: each type is its id
// and one Kind per block in pass order, and the checks read the printed lines back.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "problem_lines.h"
#include "problems/common/registry.h"

namespace xingya::problems::testing {

inline const TypeEntry& type(const std::string& id) {
  const TypeEntry* entry = registry().find(id);
  if (!entry) throw std::runtime_error("missing type " + id);
  return *entry;
}

inline bool in(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }
inline std::int64_t ones(std::int64_t v) { return v % 10; }
inline bool ops(const AnswerLine& l, const std::vector<std::string>& expected) {
  return l.operators == expected;
}
inline bool all_in(const AnswerLine& l, std::int64_t lo, std::int64_t hi) {
  for (auto v : l.operands) {
    if (!in(v, lo, hi)) return false;
  }
  return true;
}

// What every problem of one block satisfies, as printed, under the operand floor f.
using Kind = std::function<bool(const AnswerLine&, std::int64_t f)>;

struct TypeCase {
  const char* id;
  std::vector<Kind> kinds;  // one per block, in pass order; no line fits two of them
};

// The one kind a line fits, or nothing when it fits none or several.
inline std::optional<std::size_t> kind_of(const TypeCase& c, const AnswerLine& line,
                                          std::int64_t f) {
  std::optional<std::size_t> found;
  for (std::size_t k = 0; k < c.kinds.size(); ++k) {
    if (!c.kinds[k](line, f)) continue;
    if (found) return std::nullopt;
    found = k;
  }
  return found;
}

struct ModeCase {
  TextMode mode;
  OperatorDifficulty difficulty;
};

// The difficulty matters only to 填运算符, so it is varied only there.
inline constexpr std::array kModeCases = {
    ModeCase{TextMode::Plain, OperatorDifficulty::Low},
    ModeCase{TextMode::Tiankong, OperatorDifficulty::Low},
    ModeCase{TextMode::SuanshiTiankong, OperatorDifficulty::Low},
    ModeCase{TextMode::TianYunsuanfu, OperatorDifficulty::Low},
    ModeCase{TextMode::TianYunsuanfu, OperatorDifficulty::High},
};

inline Options options_in(ModeCase m, bool chu0) {
  Options options;
  options.chu0 = chu0;
  options.tiankong = m.mode == TextMode::Tiankong;
  options.suanshi_tiankong = m.mode == TextMode::SuanshiTiankong;
  options.tian_yunsuanfu = m.mode == TextMode::TianYunsuanfu;
  options.difficulty = m.difficulty;
  return options;
}

// A drawn pair is right: its answer adds up, its question is the answer in the mode's form, and
// it is of exactly one of the type's kinds. Returns that kind.
inline std::optional<std::size_t> check_pair(const TypeCase& c, const ProblemPair& pair, ModeCase m,
                                             std::int64_t f) {
  const AnswerLine line = read_answer(pair.answer);
  EXPECT_TRUE(line.well_formed) << c.id << ": " << pair.answer;
  if (!line.well_formed) return std::nullopt;
  EXPECT_EQ(line.value(), line.shown) << c.id << ": " << pair.answer;
  EXPECT_TRUE(question_fits(pair.question, pair.answer, m.mode, m.difficulty))
      << c.id << ": " << pair.question << " / " << pair.answer;
  const auto kind = kind_of(c, line, f);
  EXPECT_TRUE(kind) << c.id << " floor " << f << ": " << pair.answer;
  return kind;
}

// Each block, drawn on its own, words only its own kind: the type has its blocks in pass order.
inline void expect_blocks_in_order(const TypeCase& c) {
  const TypeEntry& entry = type(c.id);
  ASSERT_EQ(entry.blocks.size(), c.kinds.size()) << c.id;
  for (bool chu0 : {true, false}) {
    const Options options = options_in(kModeCases[0], chu0);
    const std::int64_t f = entry.reads_chu0 && chu0 ? 1 : 0;
    Random random(17);
    BlockContext context{random, options, f, {}};
    const FormContext words{TextMode::Plain, OperatorDifficulty::Low, random};
    for (std::size_t k = 0; k < entry.blocks.size(); ++k) {
      int accepted = 0;
      for (int attempt = 0; attempt < 100'000 && accepted < 200; ++attempt) {
        const auto wording = entry.blocks[k](context);
        if (!wording) continue;
        ++accepted;
        const AnswerLine line = read_answer((*wording)(words).answer);
        ASSERT_EQ(kind_of(c, line, f), k) << c.id << " block " << k << ": " << line.shown;
      }
      EXPECT_EQ(accepted, 200) << c.id << " block " << k;
    }
  }
}

// Every page: 100 right problems of the type's kinds in the mode's forms, every kind present;
// 0 is an operand exactly when the type reads "除 '0'" and it is unticked, and a type that does
// not read it draws the same pages either way.
inline void expect_pages_hold_right_problems(const TypeCase& c) {
  const TypeEntry& entry = type(c.id);
  for (ModeCase m : kModeCases) {
    for (bool chu0 : {true, false}) {
      const Options options = options_in(m, chu0);
      const std::int64_t f = entry.reads_chu0 && chu0 ? 1 : 0;
      std::vector<int> seen(c.kinds.size());
      bool zero_operand = false;
      for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Random random(seed * 100 + static_cast<int>(m.mode));
        const DrawOutcome page = draw_page(entry, options, random);
        ASSERT_TRUE(page.ok()) << c.id;
        ASSERT_EQ(page.pairs.size(), 100u) << c.id;
        for (const ProblemPair& pair : page.pairs) {
          if (const auto kind = check_pair(c, pair, m, f)) ++seen[*kind];
          for (auto v : read_answer(pair.answer).operands) zero_operand |= v == 0;
        }
        if (!entry.reads_chu0) {
          Random twin(seed * 100 + static_cast<int>(m.mode));
          EXPECT_EQ(draw_page(entry, options_in(m, !chu0), twin).pairs, page.pairs) << c.id;
        }
      }
      for (std::size_t k = 0; k < seen.size(); ++k) {
        EXPECT_GT(seen[k], 0) << c.id << ": block " << k << " never appended";
      }
      EXPECT_EQ(zero_operand, entry.reads_chu0 && !chu0) << c.id;
    }
  }
}

// super_<id>_1 .. _4 draw exactly their count in their own mode, whatever the ticks say.
inline void expect_variants_draw_their_count(const TypeCase& c) {
  const TypeEntry& entry = type(c.id);
  for (int mode = 1; mode <= 4; ++mode) {
    const std::string name = "super_" + std::string(c.id) + "_" + std::to_string(mode);
    const auto variant = registry().find_variant(name);
    ASSERT_TRUE(variant) << name;
    ASSERT_EQ(variant->entry, &entry) << name;
    ASSERT_EQ(variant->mode, static_cast<TextMode>(mode)) << name;
    for (int count : {1, 5, 7, 100}) {
      for (auto difficulty : {OperatorDifficulty::Low, OperatorDifficulty::High}) {
        Options options = options_in(kModeCases[1], true);  // 填空 ticked: not read
        options.difficulty = difficulty;
        options.per_type_count = count;
        Random random(count * 10 + mode);
        const DrawOutcome drawn = draw_variant(*variant, options, random);
        ASSERT_TRUE(drawn.ok()) << name;
        ASSERT_EQ(drawn.pairs.size(), static_cast<std::size_t>(count)) << name;
        const std::int64_t f = entry.reads_chu0 ? 1 : 0;
        for (const ProblemPair& pair : drawn.pairs) {
          check_pair(c, pair, {variant->mode, difficulty}, f);
        }
      }
    }
  }
}

struct Span {
  std::int64_t lo, hi;
  bool operator==(const Span&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Span& s) {
  return out << s.lo << ".." << s.hi;
}

// What one block reaches over many draws: the printed operands (first and second) and the
// result. Unset spans are not checked (their ends are too rare to be sure to show).
struct Reach {
  const char* id;
  std::size_t block;
  bool chu0;
  std::optional<Span> first, second;
  Span result;
};

inline void expect_reach(const Reach& r) {
  const TypeEntry& entry = type(r.id);
  Options options;
  options.chu0 = r.chu0;
  Random random(29);
  BlockContext context{random, options, entry.reads_chu0 && r.chu0 ? 1 : 0, {}};
  const FormContext words{TextMode::Plain, OperatorDifficulty::Low, random};
  Span first{999, -1}, second{999, -1}, result{999, -1};
  auto widen = [](Span& s, std::int64_t v) {
    s.lo = std::min(s.lo, v);
    s.hi = std::max(s.hi, v);
  };
  for (int accepted = 0; accepted < 100'000;) {
    const auto wording = entry.blocks.at(r.block)(context);
    if (!wording) continue;
    ++accepted;
    const AnswerLine line = read_answer((*wording)(words).answer);
    widen(first, line.operands.at(0));
    widen(second, line.operands.at(1));
    widen(result, line.shown);
  }
  const std::string where =
      std::string(r.id) + " block " + std::to_string(r.block) + " chu0=" + std::to_string(r.chu0);
  if (r.first) {
    EXPECT_EQ(first, *r.first) << where << " first operand";
  }
  if (r.second) {
    EXPECT_EQ(second, *r.second) << where << " second operand";
  }
  EXPECT_EQ(result, r.result) << where << " result";
}

// How a type's kinds share its problems when every pass tries every block once, in order: block
// k's share is its acceptance rate over the sum of the rates, and after a problem of block k the
// next one is of block k + 1 (cyclically) with rate(k + 1) / (1 - product of the rejections),
// since that block gets the first try. Picking blocks at random, or retrying inside a block,
// gives other shares or other successions.
inline void expect_pass_statistics(const TypeCase& c, const std::vector<double>& rates,
                                   std::size_t count, double tolerance) {
  ASSERT_EQ(rates.size(), c.kinds.size());
  const TypeEntry& entry = type(c.id);
  Options options;
  Random random(2024);
  const DrawOutcome drawn = draw(entry, count, TextMode::Plain, options, random);
  ASSERT_EQ(drawn.pairs.size(), count);
  std::vector<std::size_t> kinds;
  for (const ProblemPair& pair : drawn.pairs) {
    const auto kind = kind_of(c, read_answer(pair.answer), 0);
    ASSERT_TRUE(kind) << pair.answer;
    kinds.push_back(*kind);
  }
  const std::size_t n = rates.size();
  double rate_sum = 0, all_rejected = 1;
  for (double r : rates) {
    rate_sum += r;
    all_rejected *= 1 - r;
  }
  std::vector<double> of_kind(n), followed(n);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    ++of_kind[kinds[i]];
    if (i + 1 < kinds.size() && kinds[i + 1] == (kinds[i] + 1) % n) ++followed[kinds[i]];
  }
  for (std::size_t k = 0; k < n; ++k) {
    EXPECT_NEAR(of_kind[k] / count, rates[k] / rate_sum, tolerance) << c.id << " share " << k;
    EXPECT_NEAR(followed[k] / of_kind[k], rates[(k + 1) % n] / (1 - all_rejected), 3 * tolerance)
        << c.id << " block " << (k + 1) % n << " after block " << k;
  }
}

// A type as its button, its title and its reading of "除 '0'" make it known.
struct Listing {
  const char* id;
  const char* label;
  const char* title;
  bool reads_chu0;
};

inline void expect_listed(const Listing& l) {
  const TypeEntry* entry = registry().find(l.id);
  ASSERT_NE(entry, nullptr) << l.id;
  EXPECT_EQ(entry->label, l.label);
  EXPECT_EQ(registry().find_by_label(l.label), entry) << l.label;
  EXPECT_EQ(entry->title(Options{}), l.title) << l.id;
  EXPECT_EQ(entry->reads_chu0, l.reads_chu0) << l.id;
  EXPECT_TRUE(entry->ranges.empty()) << l.id;
  EXPECT_FALSE(entry->selector) << l.id;
  EXPECT_EQ(entry->variants, VariantForms::FourModes) << l.id;
  EXPECT_EQ(entry->layout, SheetLayout::Standard) << l.id;
  EXPECT_EQ(entry->per_page, 100u) << l.id;
}

// The types stand in the registry in button order, one after the other.
inline void expect_button_order(const std::vector<Listing>& listings) {
  const auto& entries = registry().entries();
  std::size_t at = 0;
  while (at < entries.size() && entries[at].id != listings.front().id) ++at;
  ASSERT_LE(at + listings.size(), entries.size());
  for (std::size_t i = 0; i < listings.size(); ++i) {
    EXPECT_EQ(entries[at + i].id, listings[i].id);
  }
}

}  // namespace xingya::problems::testing
