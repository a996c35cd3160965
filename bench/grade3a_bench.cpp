/*
 * Times hundred_pages on three 三年级上册 types, each a run of 100 sheets with its ranges at their
 * presets, reported in milliseconds.
 */
#include <benchmark/benchmark.h>

#include "hundred_pages.h"

namespace {

using xingya::bench::hundred_pages;

// The 三年级上册 types that reject most draws.
BENCHMARK_CAPTURE(hundred_pages, no_carry_3_digit, "chenfa_3_x_1_bujinwei")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundred_pages, chained_division_2_digit, "chufa_2_chu_1_chu_1_lianchu_zhengchu")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundred_pages, zero_in_quotient, "shang_middle_have_0_or_end_have_0_zhengchu")
    ->Unit(benchmark::kMillisecond);

}  // namespace
