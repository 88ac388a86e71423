// Code page 437, the character set of the text screen: every one of the 256 codes has a
// glyph (the control range shows faces, suits and arrows), so a terminal draws them as
// Unicode and reads typed Unicode back as these codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The glyph a code shows on the screen. Code 0 shows as a blank.
char32_t Cp437ToUnicode(uint8_t code);

// The code that shows this glyph, if any. A blank is 0x20, never 0.
std::optional<uint8_t> UnicodeToCp437(char32_t glyph);

// Appends the UTF-8 encoding of one Unicode scalar value.
void AppendUtf8(std::string& out, char32_t glyph);

// A string of code page 437 bytes as UTF-8 text (a screen row read as text).
std::string Cp437ToUtf8(std::string_view cp437);

// UTF-8 text as code page 437 bytes; glyphs without a code, and malformed bytes, become
// '?'. Lets code and tests write box lines and accents as they look.
std::string Utf8ToCp437(std::string_view utf8);
