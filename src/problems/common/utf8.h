#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace xingya::problems {

// The code points of UTF-8 text; nothing when it is not well formed (a stray or missing
// continuation byte, an overlong form, a surrogate, a value past U+10FFFF).
std::optional<std::vector<char32_t>> decode_utf8(std::string_view text);

}  // namespace xingya::problems
