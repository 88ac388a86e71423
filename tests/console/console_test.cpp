#include "console/console.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scripted_backend.h"
#include "tests/support/screen_text.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  ScriptedBackend backend;
  Console con{backend};
};

TEST_F(ConsoleTest, WritingWrapsAfterColumn80AndScrollsBelowRow25) {
  con.GotoXY(78, 24);
  con.Write("abcd");
  EXPECT_EQ(TextAt(con.Screen(), 24, 78, 3), "abc");
  EXPECT_EQ(RowText(con.Screen(), 25), "d");
  con.WriteLn("z");  // the line end on row 25 scrolls everything up
  EXPECT_EQ(RowText(con.Screen(), 23), std::string(77, ' ') + "abc");
  EXPECT_EQ(RowText(con.Screen(), 24), "dz");
  EXPECT_EQ(RowText(con.Screen(), 25), "");
  EXPECT_EQ(con.WhereY(), 25);
  con.GotoXY(79, 25);
  con.Write("xy");  // the last cell does not scroll
  EXPECT_EQ(RowText(con.Screen(), 25), std::string(78, ' ') + "xy");
  EXPECT_EQ(con.WhereX(), 80);
}

TEST_F(ConsoleTest, BellCharacterRingsWithoutACell) {
  con.Write(
      "a\x07"
      "b");
  EXPECT_EQ(RowText(con.Screen(), 1), "ab");
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(ConsoleTest, ExtendedKeysArriveWholeWithTheirScanCode) {
  backend.Extended(kScanPgDn);
  backend.Type("q");
  const KeyCode pgDn = con.ReadKeyCode();
  EXPECT_TRUE(IsExtended(pgDn));
  EXPECT_EQ(KeyScan(pgDn), kScanPgDn);
  EXPECT_EQ(con.ReadKeyCode(), CharKey('q'));
  EXPECT_FALSE(con.KeyPressed());
}

TEST_F(ConsoleTest, PeekKeyLeavesTheKeyForTheNextRead) {
  backend.Type("7\r");
  EXPECT_EQ(con.PeekKey(), '7');
  EXPECT_TRUE(con.KeyPressed());
  EXPECT_EQ(con.ReadLine(25), "7");
}

TEST_F(ConsoleTest, ReadLineEchoesEditsAndEndsOnEnter) {
  con.GotoXY(10, 5);
  backend.Type("abx\bc\r");
  EXPECT_EQ(con.ReadLine(25), "abc");
  EXPECT_EQ(TextAt(con.Screen(), 5, 10, 4), "abc ");
  EXPECT_EQ(con.WhereX(), 1);
  EXPECT_EQ(con.WhereY(), 6);
}

TEST_F(ConsoleTest, ReadLineKeepsAtMostTheCapacity) {
  backend.Type("123456789\r");
  EXPECT_EQ(con.ReadLine(5), "12345");
  EXPECT_EQ(backend.Bells(), 4);
  backend.Extended(kScanLeft);  // extended keys do not edit the line
  backend.Type("\b\b9\r");
  EXPECT_EQ(con.ReadLine(5), "9");
}

TEST_F(ConsoleTest, EscGivesUpALineOnlyWhereThatIsAsked) {
  con.GotoXY(10, 5);
  backend.Type("ab\x1b");
  EXPECT_EQ(con.ReadLineOrEscape(25), std::nullopt);
  EXPECT_EQ(TextAt(con.Screen(), 5, 10, 2), "ab");  // left as typed, the cursor after it
  EXPECT_EQ(con.WhereX(), 12);
  EXPECT_EQ(con.WhereY(), 5);
  backend.Type("x\b\bcd\r");
  EXPECT_EQ(con.ReadLineOrEscape(25), std::optional<std::string>("cd"));
  EXPECT_EQ(backend.Bells(), 0);
  backend.Type("e\x1b\r");
  EXPECT_EQ(con.ReadLine(25), "e");  // Esc does not end a plain line: it beeps
  EXPECT_EQ(backend.Bells(), 1);
}

TEST_F(ConsoleTest, WaitsShowTheScreenAndAdvanceTheVirtualClock) {
  con.Write("x");
  con.Delay(200);
  EXPECT_EQ(backend.ShowCount(), 1);
  EXPECT_EQ(backend.Shown().At(1, 1).ch, 'x');
  con.Tone(440, 750);
  EXPECT_EQ(backend.ElapsedMs(), 950);
  ASSERT_EQ(backend.Tones().size(), 1u);
  EXPECT_EQ(backend.Tones()[0].hz, 440);
}

}  // namespace
