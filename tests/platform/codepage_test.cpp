/*
 * Checks the conversion between code page 437 and Unicode in both directions, for single glyphs
 * and for whole strings. A hand-written chart pins chosen glyphs, round trips then cover codes 1
 * to 255, and text with no code or with broken UTF-8 must turn into question marks.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (char c : bytes) {
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed. The buffer
    // holds two digits, a blank and the terminator.
    std::snprintf(buf, sizeof buf, "%02X ", static_cast<uint8_t>(c));
    out += buf;
  }
  return out;
}

struct Glyph {
  uint8_t code;
  const char* utf8;
};

// Written from the code chart, not from the table under test.
const Glyph kGlyphs[] = {
    {0x00, " "}, {0x01, "☺"},      {0x02, "☻"}, {0x03, "♥"},      {0x07, "•"},
    {0x0D, "♪"}, {0x10, "►"},      {0x18, "↑"}, {0x1F, "▼"},      {0x20, " "},
    {0x41, "A"}, {0x7E, "~"},      {0x7F, "⌂"}, {0x80, "Ç"},      {0x82, "é"},
    {0x9B, "¢"}, {0xB0, "░"},      {0xB3, "│"}, {0xBA, "║"},      {0xBB, "╗"},
    {0xBC, "╝"}, {0xC4, "─"},      {0xC8, "╚"}, {0xC9, "╔"},      {0xCD, "═"},
    {0xDB, "█"}, {0xDC, "▄"},      {0xDD, "▌"}, {0xDF, "▀"},      {0xE0, "α"},
    {0xE1, "ß"}, {0xE6, "\u00B5"},  // the micro sign, not Greek mu
    {0xF8, "°"}, {0xFA, "·"},      {0xFE, "■"}, {0xFF, "\u00A0"},
};

TEST(Codepage, ShowsTheChartGlyphs) {
  for (const Glyph& g : kGlyphs) {
    SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int{g.code});
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(g.code))), g.utf8);
  }
}

TEST(Codepage, EveryGlyphLeadsBackToItsCode) {
  // Starts at 1 because codes 0 and 0x20 both show a blank, and the way back can give only one of
  // them.
  for (int code = 1; code < 256; ++code) {
    SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << code);
    const auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(code)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, code);
  }
  // Code 0 shows as a blank, and a blank is the space.
  EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(0)), uint8_t{0x20});
}

TEST(Codepage, GlyphsOutsideThePageHaveNoCode) {
  // The last one is Greek mu, which must not be taken for the similar micro sign at 0xE6.
  for (char32_t glyph : {U'€', U'Ā', U'╭', U'😀', U'\u03BC'}) {
    SCOPED_TRACE(static_cast<uint32_t>(glyph));
    EXPECT_FALSE(UnicodeToCp437(glyph).has_value());
  }
}

TEST(Codepage, ReadsARowAsText) {
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xCD\xBB Hi \x01 12\xE6g \xAB\xAE"),
            "╔══╗ Hi ☺ 12µg ½«");
  EXPECT_EQ(Cp437ToUtf8(""), "");
}

TEST(Codepage, WritesTextAsCodes) {
  struct Case {
    const char* utf8;
    std::string cp437;
  };
  // Each bad byte gives its own question mark, and decoding resumes right after it: in the
  // "\xE2\x94" case the x survives.
  const Case cases[] = {
      {"╔══╗ é½", "\xC9\xCD\xCD\xBB \x82\xAB"},
      {"a€b", "a?b"},  // no code
      {"\xFF"
       "x",
       "?x"},         // not UTF-8 at all
      {"\xC3", "?"},  // cut short at the end
      {"\xE2\x94"
       "x",
       "??x"},                       // cut short before a plain character
      {"\xC0\xAF", "??"},            // overlong '/'
      {"\xE0\x80\xAF", "???"},       // overlong '/', three bytes
      {"tab\tend\r", "tab\tend\r"},  // control characters pass unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.utf8));
    EXPECT_EQ(Hex(Utf8ToCp437(c.utf8)), Hex(c.cp437));
  }
}

TEST(Codepage, TextOfEveryCodeComesBackWhole) {
  std::string all;
  // Control codes survive here because they travel as glyphs: 0x0D becomes a note sign, not a
  // carriage return.
  for (int code = 1; code < 256; ++code) all.push_back(static_cast<char>(code));
  EXPECT_EQ(Hex(Utf8ToCp437(Cp437ToUtf8(all))), Hex(all));
}

TEST(Codepage, EncodesEveryUtf8Length) {
  std::string out;
  // The four glyphs take one, two, three and four bytes in turn.
  for (char32_t glyph : {U'A', U'é', U'═', U'😀'}) AppendUtf8(out, glyph);
  EXPECT_EQ(out, "Aé═😀");
}

}  // namespace
