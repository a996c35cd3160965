#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "problems/common/problem_pair.h"
#include "problems/common/progress.h"

namespace xingya::problems {

// Uniform whole number in lo..hi, both included.
using UniformInt = std::function<long long(long long lo, long long hi)>;

// The entries of the free-setting window, as typed.
struct FreeSettingInput {
  struct Range {
    std::string low;
    std::string high;
  };
  std::array<Range, 5> operands;         // a to e; an operand is drawn when both texts are filled
  std::array<std::string, 4> operators;  // "+", "-", "*", "/" (or "x", "÷"); empty: not chosen
  std::string count;
  std::string result_min = "0";
  std::string result_max;
};

enum class FreeSettingErrorKind {
  Count,    // shown in a message box titled kFreeSettingCountTitle; nothing else happens
  Setting,  // the sheet fails: status pane text and the warning cue
};

struct FreeSettingError {
  FreeSettingErrorKind kind;
  std::string message;
};

inline constexpr const char* kFreeSettingCountTitle = "信息提示";
inline constexpr const char* kCountTooLargeMessage = "出题数量不能超过100，请重试！";
inline constexpr const char* kCountInvalidMessage = "出题数量必须是1到100之间的整数，请重试！";
inline constexpr const char* kSettingErrorMessage = "设置错误，无法正确出题，请检查后再试！";

inline constexpr int kFreeSettingMaxCount = 100;

// Attempts one sheet may make, hits and misses together, before it gives up with the setting
// error. Far more than a range that about half the sheets can fill needs, so such a press fills
// them all; a range no draw reaches ends its press after one sheet's attempts (a second or two).
inline constexpr long long kFreeSettingMaxAttempts = 2'000'000;

struct FreeSettingSheet {
  std::vector<ProblemPair> problems;  // question "3+4=", answer "3+4=7"; empty on error
  std::optional<FreeSettingError> error;
  bool out_of_attempts = false;  // the error came from spending every attempt
  long long attempts = 0;        // attempts spent, hits and misses together
  bool stopped = false;          // the progress asked the run to stop; no problems, no error
  std::size_t found = 0;         // problems the sheet had found when it ran out of attempts

  bool ok() const { return !error.has_value(); }
};

// Checks every entry that does not depend on the draw, so the window can refuse before it opens
// a workbook. The count comes first (kind Count), then the rest (kind Setting).
std::optional<FreeSettingError> validate_free_setting(const FreeSettingInput& input);

// Draws one sheet: chains of the operands in use joined by the chosen operators, kept only when
// their value lies in the result range. A zero divisor ends the sheet with the setting error; a
// draw whose whole-number arithmetic would overflow is discarded. A stop request of `progress`
// ends the sheet between two attempts.
FreeSettingSheet draw_free_setting(const FreeSettingInput& input, const UniformInt& uniform,
                                   long long max_attempts = kFreeSettingMaxAttempts,
                                   const Progress* progress = nullptr);

struct FreeSettingPages {
  std::vector<std::vector<ProblemPair>> pages;  // the sheets drawn, in order
  int failed = 0;                               // sheets that ended with the setting error
  bool stopped = false;                         // the progress asked the run to stop
};

// The sheets of one press: a sheet whose draw fails is skipped and counted, and the next one is
// still tried, since a zero divisor may simply not come up there. Each sheet has its own
// attempts and the press none beyond them, so a press whose every sheet fills within its
// attempts always runs to the end. A sheet that runs out of attempts without finding a single
// problem ends the press: no draw reaches the ranges, and every further sheet would only spend
// its attempts again. One that found some is skipped like any failed sheet. Each sheet counts
// in `progress`, which can also stop the press, inside a sheet as well as between sheets.
FreeSettingPages draw_free_setting_pages(const FreeSettingInput& input, int sheets,
                                         const UniformInt& uniform, Progress* progress = nullptr,
                                         long long sheet_attempts = kFreeSettingMaxAttempts);

}  // namespace xingya::problems
