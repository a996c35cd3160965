#include <benchmark/benchmark.h>

#include "hundred_pages.h"

namespace {

using xingya::bench::hundred_pages;

BENCHMARK_CAPTURE(hundred_pages, within10_mixed, "in10_jia_and_jian")
    ->Unit(benchmark::kMillisecond);

// Types drawn by the shared two-number blocks, from the tightest acceptance tests to the
// loosest.
BENCHMARK_CAPTURE(hundred_pages, within20_carry_borrow, "in20_jinweijia_and_tuiweijian")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundred_pages, within20_no_carry_borrow, "in20_bujinweijia_and_butuiweijian")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundred_pages, within100_carry_borrow, "in100_2_jiajian_1_2_jintuiwei_hunhe")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundred_pages, within50_no_carry_borrow, "in50_2_jiajian_1_2_bujintuiwei_hunhe")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundred_pages, within1000_3_digit_mixed, "in1000_3jiajian3_hunhe")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundred_pages, within100_mixed, "in100_jia_and_jian")
    ->Unit(benchmark::kMillisecond);

// Typed bounds at their largest: the balance fill-in, and the subtraction within N whose
// draws pass less often the larger N is.
BENCHMARK_CAPTURE(hundred_pages, balance_at_9999, "a_jiajian_b_dengyu_c_jiajian_d_tiankong", "9999")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundred_pages, within10_subtraction_at_9999, "in10_jian", "9999")
    ->Unit(benchmark::kMillisecond);

}  // namespace
