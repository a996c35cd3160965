#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace xingya::problems {

// The one random source of the generators. The engine is the standard 64-bit Mersenne Twister,
// whose output is fixed by the standard; the draws on top of it are our own, because the
// library distributions differ between standard libraries. So a seed gives the same problems
// with every compiler, and a test can pin a draw.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // Seeded from the operating system, for the application's runs.
  static Random from_entropy();

  // Uniform integer in lo..hi, both included. Throws std::invalid_argument when lo > hi.
  std::int64_t uniform(std::int64_t lo, std::int64_t hi);

  // Uniform over start, start + step, ... below stop (step > 0), as Python's
  // randrange(start, stop, step). Throws std::invalid_argument when that holds no value.
  std::int64_t stepped(std::int64_t start, std::int64_t stop, std::int64_t step);

  // Uniform real in [lo, hi) with 53 random bits.
  double real(double lo, double hi);

  // Fisher-Yates with our own draw, so a shuffle is as reproducible as a draw.
  template <class T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(uniform(0, static_cast<std::int64_t>(i) - 1));
      std::swap(items[i - 1], items[j]);
    }
  }

  // The raw 64-bit output, for tests that pin the engine.
  std::uint64_t next() { return engine_(); }

 private:
  std::uint64_t below(std::uint64_t count);

  std::mt19937_64 engine_;
};

}  // namespace xingya::problems
