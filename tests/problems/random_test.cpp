/*
 * Pins Random's behaviour. Fixed seeds must give exact outputs from next, uniform, stepped,
 * shuffle and real. uniform must cover closed ranges evenly and shuffle must reach every order
 * evenly. stepped must exclude its stop, and empty ranges or a zero step must throw. The full
 * int64 range must be drawable, and real must stay inside its half-open bounds. Each test seeds
 * its own Random, so results do not depend on test order.
 */
#include "problems/common/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace xingya::problems {
namespace {

// These figures are what every build must draw from these seeds: a change here changes every
// worksheet a seed reproduces.
TEST(Random, FixedSeedGivesTheSameDrawsEverywhere) {
  // Any change to the generator or its seeding changes these exact numbers.
  Random raw(20240901);
  EXPECT_EQ(raw.next(), 9231963227193688086ULL);
  EXPECT_EQ(raw.next(), 4005529428526787689ULL);

  // A fresh Random(7) for each block makes every sequence start from the same state.
  Random uniform(7);
  std::vector<std::int64_t> drawn;
  for (int i = 0; i < 8; ++i) drawn.push_back(uniform.uniform(1, 10));
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{6, 1, 9, 7, 2, 9, 10, 9}));

  Random stepped(7);
  drawn.clear();
  // stepped(10, 91, 10) draws from 10, 20, …, 90; 91 itself is never reached.
  for (int i = 0; i < 5; ++i) drawn.push_back(stepped.stepped(10, 91, 10));
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{10, 70, 70, 40, 80}));

  Random shuffled(7);
  std::vector<int> items{1, 2, 3, 4, 5, 6};
  shuffled.shuffle(items);
  EXPECT_EQ(items, (std::vector<int>{6, 2, 5, 3, 1, 4}));

  Random real(7);
  EXPECT_DOUBLE_EQ(real.real(0, 1), 0.75438530415285798);
}

TEST(Random, UniformCoversEveryValueOfTheClosedRangeEvenly) {
  struct Case {
    std::int64_t lo, hi;
  };
  for (Case c : {Case{1, 2}, Case{0, 9}, Case{-3, 3}, Case{5, 5}}) {
    Random random(11);
    std::map<std::int64_t, int> seen;
    // With 20000 draws, 0..9 expects 2000 per value within ±200, and -3..3 expects 20000 / 7 =
    // 2857 within about ±286.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ++seen[random.uniform(c.lo, c.hi)];
    const auto values = c.hi - c.lo + 1;
    ASSERT_EQ(static_cast<std::int64_t>(seen.size()), values) << c.lo << ".." << c.hi;
    EXPECT_EQ(seen.begin()->first, c.lo);
    EXPECT_EQ(seen.rbegin()->first, c.hi);
    for (auto [value, count] : seen) {
      EXPECT_NEAR(count, draws / values, draws / values * 0.1) << value;
    }
  }
}

TEST(Random, SteppedDrawsLikeRandrange) {
  Random random(3);
  std::map<std::int64_t, int> seen;
  for (int i = 0; i < 5000; ++i) ++seen[random.stepped(10, 91, 10)];
  std::vector<std::int64_t> keys;
  for (auto [k, n] : seen) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::int64_t>{10, 20, 30, 40, 50, 60, 70, 80, 90}));

  // With step 5 only 2 lies in [2, 3), so every draw must be 2.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(random.stepped(2, 3, 5), 2);  // stop excluded
  // stepped(1, 10, 2) can give only 1, 3, 5, 7 or 9.
  const auto odd = random.stepped(1, 10, 2);
  EXPECT_TRUE(odd % 2 == 1 && odd <= 9);
}

TEST(Random, EmptyRangesAreRefusedNotWrapped) {
  Random random(1);
  EXPECT_THROW(random.uniform(5, 4), std::invalid_argument);
  // A stop equal to the start leaves nothing to draw, and a zero step would never advance; both
  // throw.
  EXPECT_THROW(random.stepped(10, 10, 1), std::invalid_argument);
  EXPECT_THROW(random.stepped(0, 10, 0), std::invalid_argument);
}

TEST(Random, FullWidthRangeAndRealBounds) {
  Random random(5);
  const auto lo = std::numeric_limits<std::int64_t>::min();
  const auto hi = std::numeric_limits<std::int64_t>::max();
  bool negative = false, positive = false;
  // The width of the full range does not fit in int64, so values of both signs show the draw still
  // spans it.
  for (int i = 0; i < 64; ++i) {
    const auto v = random.uniform(lo, hi);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
  for (int i = 0; i < 10000; ++i) {
    const double r = random.real(2.5, 3.5);
    // real is half-open: 2.5 may appear, 3.5 never.
    ASSERT_GE(r, 2.5);
    ASSERT_LT(r, 3.5);
  }
}

TEST(Random, ShuffleIsAPermutationAndReachesEveryOrder) {
  Random random(9);
  std::map<std::vector<int>, int> orders;
  // 6000 shuffles of three items should split near 1000 for each of the six orders, within ±150.
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> items{1, 2, 3};
    random.shuffle(items);
    ++orders[items];
  }
  ASSERT_EQ(orders.size(), 6u);
  for (auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);

  std::vector<int> many(50);
  std::iota(many.begin(), many.end(), 0);
  random.shuffle(many);
  std::vector<int> sorted = many;
  // Sorting back to 0..49 proves the shuffle lost and duplicated nothing.
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[i], i);
}

}  // namespace
}  // namespace xingya::problems
