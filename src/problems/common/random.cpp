#include "problems/common/random.h"

#include <limits>
#include <stdexcept>

namespace xingya::problems {

Random Random::from_entropy() {
  std::random_device device;
  const std::uint64_t high = device();
  return Random((high << 32) ^ device());
}

// Uniform in 0..count-1 (count 0 stands for 2^64): outputs from the incomplete last block of
// count values are drawn again, so every value is equally likely.
std::uint64_t Random::below(std::uint64_t count) {
  if (count == 0) return engine_();
  constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t excess = (kMax % count + 1) % count;  // 2^64 mod count
  for (;;) {
    const std::uint64_t x = engine_();
    if (x <= kMax - excess) return x % count;
  }
}

std::int64_t Random::uniform(std::int64_t lo, std::int64_t hi) {
  if (lo > hi) throw std::invalid_argument("empty range");
  const auto span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + below(span + 1));
}

std::int64_t Random::stepped(std::int64_t start, std::int64_t stop, std::int64_t step) {
  if (step <= 0 || start >= stop) throw std::invalid_argument("empty range");
  const std::int64_t count = (stop - start + step - 1) / step;
  return start + uniform(0, count - 1) * step;
}

double Random::real(double lo, double hi) {
  const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  return lo + (hi - lo) * unit;
}

}  // namespace xingya::problems
