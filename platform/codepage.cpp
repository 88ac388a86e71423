/*
 * Translates text between code page 437 and UTF-8, with Unicode code points as the step between.
 * One table gives the glyph of each code, and a second, derived from it at compile time and sorted
 * by glyph, serves the way back. Input that is malformed or has no code becomes '?', so converting
 * to the code page always yields a result.
 */
#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// clang-format off
constexpr std::array<char32_t, 256> kCp437Glyphs = {
  U' ',  U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
  U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
  U' ',  U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
  U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
  U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
  U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
  U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
  U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
  U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
  U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
  U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
  U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
  U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
  U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
  U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
  U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

// Glyph -> code, sorted by glyph for a binary search. Code 0 is left out: its blank
// belongs to the space, 0x20.
using GlyphCode = std::pair<char32_t, uint8_t>;
// Codes 1 to 255 fill places 0 to 254. Being derived from kCp437Glyphs, the order follows any
// change to that table.
constexpr std::array<GlyphCode, 255> kGlyphOrder = [] {
  std::array<GlyphCode, 255> order{};
  for (int code = 1; code < 256; ++code)
    order[code - 1] = {kCp437Glyphs[code], static_cast<uint8_t>(code)};
  std::sort(order.begin(), order.end());
  return order;
}();

// Sorting puts equal glyphs side by side, so comparing neighbours is enough. With a duplicate, the
// search could return only one of the two codes.
constexpr bool EveryGlyphOnce() {
  for (size_t i = 1; i < kGlyphOrder.size(); ++i)
    if (kGlyphOrder[i - 1].first == kGlyphOrder[i].first) return false;
  return true;
}
static_assert(EveryGlyphOnce(), "two codes show the same glyph");

// Decodes the UTF-8 sequence at s[i] and moves i past it. A malformed sequence gives
// nothing and moves i one byte on.
std::optional<char32_t> NextUtf8(std::string_view s, size_t& i) {
  // i must be below s.size() on entry. It has already moved past the lead byte here, which is all
  // that a failed sequence consumes.
  const uint8_t lead = static_cast<uint8_t>(s[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t glyph = 0, least = 0;
  // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and up would exceed 0x10FFFF, so none
  // of them is taken as a lead. For é, the bytes C3 A9 give 3 shifted left by 6, plus 0x29, which
  // is 0xE9.
  if (lead >= 0xC2 && lead < 0xE0) {
    extra = 1, glyph = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    extra = 2, glyph = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    extra = 3, glyph = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // A separate index keeps i in place until the sequence proves whole. In E2 82 'A' the two stray
  // bytes each fail alone, and the 'A' is still read.
  size_t j = i;
  for (int k = 0; k < extra; ++k, ++j) {
    if (j >= s.size() || (static_cast<uint8_t>(s[j]) & 0xC0) != 0x80) return std::nullopt;
    glyph = (glyph << 6) | (static_cast<uint8_t>(s[j]) & 0x3F);
  }
  if (glyph < least || glyph > 0x10FFFF) return std::nullopt;  // overlong or too large
  i = j;
  return glyph;
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t code) { return kCp437Glyphs[code]; }

std::optional<uint8_t> UnicodeToCp437(char32_t glyph) {
  auto it = std::lower_bound(kGlyphOrder.begin(), kGlyphOrder.end(), glyph,
                             [](const GlyphCode& e, char32_t g) { return e.first < g; });
  // lower_bound stops at the first glyph not below the one sought, which may be a different one,
  // so equality is checked too.
  if (it == kGlyphOrder.end() || it->first != glyph) return std::nullopt;
  return it->second;
}

void AppendUtf8(std::string& out, char32_t glyph) {
  const auto put = [&out](uint32_t byte) { out.push_back(static_cast<char>(byte)); };
  const uint32_t u = glyph;
  // Each further byte carries six bits, so the limits are 0x80, 0x800 and 0x10000. ₧, 0x20A7,
  // takes three bytes: E2 82 A7.
  if (u < 0x80) {
    put(u);
  } else if (u < 0x800) {
    put(0xC0 | (u >> 6));
    put(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    put(0xE0 | (u >> 12));
    put(0x80 | ((u >> 6) & 0x3F));
    put(0x80 | (u & 0x3F));
  } else {
    put(0xF0 | (u >> 18));
    put(0x80 | ((u >> 12) & 0x3F));
    put(0x80 | ((u >> 6) & 0x3F));
    put(0x80 | (u & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  // No glyph in the table reaches 0x10000, so three bytes per code is the upper bound.
  out.reserve(cp437.size() * 3);
  // Control codes turn into their pictures as well: a line feed, 0x0A, comes out as ◙.
  for (char c : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const std::optional<char32_t> glyph = NextUtf8(utf8, i);
    // ASCII skips the table, which has no glyphs for control characters; a line feed therefore
    // stays 0x0A instead of becoming '?'.
    if (glyph && *glyph < 0x80) {
      out.push_back(static_cast<char>(*glyph));
    } else {
      out.push_back(
          static_cast<char>(glyph ? UnicodeToCp437(*glyph).value_or('?') : '?'));
    }
  }
  return out;
}
