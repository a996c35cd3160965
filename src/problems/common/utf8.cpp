/*
 * Decodes UTF-8 text into code points in one pass and refuses the whole text at the first
 * malformed sequence.
 */
#include "problems/common/utf8.h"

namespace xingya::problems {

std::optional<std::vector<char32_t>> decode_utf8(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the sequence's length and its share of the code point's bits.
    int length = 1;
    char32_t ch = lead;
    if (lead >= 0xF0 && lead < 0xF5) {
      length = 4;
      ch = lead & 0x07;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
      ch = lead & 0x0F;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2;
      ch = lead & 0x1F;
    } else if (lead >= 0x80) {
      return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused.
    if (at + length > text.size()) return std::nullopt;
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds its low six bits.
      ch = (ch << 6) | (next & 0x3F);
    }
    // Two-byte overlong forms were already excluded by the lead-byte check, so only the three- and
    // four-byte lengths are tested here.
    const bool overlong = (length == 3 && ch < 0x800) || (length == 4 && ch < 0x10000);
    if (overlong || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
    out.push_back(ch);
    at += length;
  }
  return out;
}

}  // namespace xingya::problems
