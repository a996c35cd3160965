#pragma once

#include <cstdint>
#include <string_view>

#include "problems/common/registry.h"

namespace xingya::problems::vertical {

// The eight kinds of three-operand problem: the two operators and the column test of each step.
enum class ChainKind {
  PlusPlus,
  MinusMinus,
  PlusPlusCarry,
  MinusMinusBorrow,
  PlusMinus,
  MinusPlus,
  PlusMinusCarryBorrow,
  MinusPlusBorrowCarry,
};

inline constexpr ChainKind kChainKinds[] = {ChainKind::PlusPlus,
                                            ChainKind::MinusMinus,
                                            ChainKind::PlusPlusCarry,
                                            ChainKind::MinusMinusBorrow,
                                            ChainKind::PlusMinus,
                                            ChainKind::MinusPlus,
                                            ChainKind::PlusMinusCarryBorrow,
                                            ChainKind::MinusPlusBorrowCarry};

std::string_view first_operator(ChainKind kind);
std::string_view second_operator(ChainKind kind);

// What one attempt at A op1 B op2 C comes to: a failed range check abandons the pass, a failed
// column test only this attempt.
enum class Check { Accepted, RangeFailed, TestFailed };
Check check_chain(ChainKind kind, std::int64_t a, std::int64_t b, std::int64_t c);

// The 13 two-operand types (35 per page) and the 14 three-operand types (30 per page) of the
// 竖式计算 window. They have no button on the grade tabs, no mixed-sheet variants and no label
// in the registry: the window holds its own buttons.
void register_vertical(Registry& registry);

}  // namespace xingya::problems::vertical
