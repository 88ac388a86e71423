#include "console/primitives.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/menus.h"
#include "platform/scripted_backend.h"
#include "tests/support/screen_text.h"

namespace {

class PrimitivesTest : public ::testing::Test {
 protected:
  ScriptedBackend backend;
  Console con{backend};
  Store store;
  const ScreenMemory& screen() { return con.Screen(); }
};

TEST(StyleAttribute, FollowsTheStyleTable) {
  // Styles 4 to 7 are styles 0 to 3 with the blink bit 0x80 added, so 0x0F becomes 0x8F.
  const uint8_t expected[8] = {0x07, 0x70, 0x0F, 0x70, 0x87, 0xF0, 0x8F, 0xF0};
  for (int style = 0; style < 8; ++style) {
    SCOPED_TRACE(style);
    EXPECT_EQ(StyleAttribute(style), expected[style]);
  }
}

TEST_F(PrimitivesTest, TabToClampsToTheRow) {
  con.GotoXY(30, 7);
  TabTo(con, 0);
  EXPECT_EQ(con.WhereX(), 1);
  TabTo(con, 85);
  // The upper limit is 79, not 80, the same width at which WriteAt cuts its text.
  EXPECT_EQ(con.WhereX(), 79);
  TabTo(con, 12);
  EXPECT_EQ(con.WhereX(), 12);
  EXPECT_EQ(con.WhereY(), 7);
}

TEST_F(PrimitivesTest, WriteAtCutsTo79AndReturnsToNormal) {
  WriteAt(con, std::string(90, 'x'), 3, 1, kStyleReverse);
  EXPECT_EQ(RowText(screen(), 3), std::string(79, 'x'));
  EXPECT_EQ(AttrAt(screen(), 3, 1), 0x70);
  EXPECT_EQ(con.Attribute(), 0x07);
}

TEST_F(PrimitivesTest, HotLetterFormBrightensTheFirstLetter) {
  WriteAt(con, "Quit", 5, 10, kHotLetter);
  EXPECT_EQ(TextAt(screen(), 5, 10, 4), "Quit");
  EXPECT_EQ(AttrAt(screen(), 5, 10), 0x0F);
  EXPECT_EQ(AttrAt(screen(), 5, 11), 0x07);
  // The cursor ends just past the text, 10 + 4, even though the first letter is drawn in another
  // attribute.
  EXPECT_EQ(con.WhereX(), 14);
  EXPECT_EQ(con.Attribute(), 0x07);
}

TEST_F(PrimitivesTest, WriteAtKeepCursorPutsTheCursorBack) {
  con.GotoXY(7, 4);
  WriteAtKeepCursor(con, "hello", 20, 30, kStyleNormal);
  EXPECT_EQ(TextAt(screen(), 20, 30, 5), "hello");
  EXPECT_EQ(con.WhereX(), 7);
  EXPECT_EQ(con.WhereY(), 4);
}

// The cursor's row takes the text and the edges go one row above and below. The box is two columns
// wider than the text, so "abc" from column 10 leaves the cursor at 15.
TEST_F(PrimitivesTest, WriteBoxedDrawsADoubleBox) {
  con.GotoXY(10, 5);
  WriteBoxed(con, "abc", kStyleNormal);
  EXPECT_EQ(TextAt(screen(), 4, 10, 5), "\xC9\xCD\xCD\xCD\xBB");
  // The literal is split because a, b and c are hex digits and would otherwise be read as part of
  // the \xBA escape.
  EXPECT_EQ(TextAt(screen(), 5, 10, 5),
            "\xBA"
            "abc\xBA");
  EXPECT_EQ(TextAt(screen(), 6, 10, 5), "\xC8\xCD\xCD\xCD\xBC");
  EXPECT_EQ(con.WhereX(), 15);
}

TEST_F(PrimitivesTest, WriteBoxedOnRowOneHasNoTopEdge) {
  con.GotoXY(30, 1);
  WriteBoxed(con, "Title", kStyleBright);
  EXPECT_EQ(TextAt(screen(), 1, 30, 7), "\xBATitle\xBA");
  EXPECT_EQ(AttrAt(screen(), 1, 31), 0x0F);
  EXPECT_EQ(TextAt(screen(), 2, 30, 7), "\xC8\xCD\xCD\xCD\xCD\xCD\xBC");
}

// The frame stands one row and two columns outside the text. Here the text spans rows 8 to 17 and
// columns 16 to 56, its left and right limits coming from different lines, which puts the corners
// at rows 7 and 18, columns 14 and 58.
TEST_F(PrimitivesTest, FrameAroundTextOnRows8To17) {
  WriteAt(con, "left", 8, 16, kStyleNormal);
  WriteAt(con, "right end", 17, 48, kStyleNormal);  // ends at column 56
  FrameScreenContent(con, kStyleNormal);
  EXPECT_EQ(screen().At(7, 14).ch, 0xC9);
  EXPECT_EQ(screen().At(7, 58).ch, 0xBB);
  EXPECT_EQ(screen().At(18, 14).ch, 0xC8);
  EXPECT_EQ(screen().At(18, 58).ch, 0xBC);
  EXPECT_EQ(screen().At(7, 30).ch, 0xCD);
  EXPECT_EQ(screen().At(12, 14).ch, 0xBA);
  EXPECT_EQ(screen().At(12, 58).ch, 0xBA);
  EXPECT_EQ(screen().At(12, 15).ch, ' ');
  EXPECT_EQ(screen().At(6, 14).ch, ' ');
}

TEST_F(PrimitivesTest, FrameUsesTheStyleAndSkipsASingleRow) {
  WriteAt(con, "only one row", 10, 10, kStyleNormal);
  FrameScreenContent(con, kStyleReverseBlinking);
  EXPECT_EQ(screen().At(9, 8).ch, ' ');
  // A second text row, even with a blank row between, is enough for the frame to appear.
  WriteAt(con, "second", 12, 10, kStyleNormal);
  FrameScreenContent(con, kStyleReverseBlinking);
  EXPECT_EQ(screen().At(9, 8).ch, 0xC9);
  EXPECT_EQ(AttrAt(screen(), 9, 8), 0xF0);
  EXPECT_EQ(con.Attribute(), 0x07);
}

TEST_F(PrimitivesTest, FrameAtTheScreenEdgeIsClipped) {
  WriteAt(con, "x", 1, 1, kStyleNormal);
  WriteAt(con, "y", 25, 80, kStyleNormal);
  FrameScreenContent(con, kStyleNormal);  // every edge would fall outside
  EXPECT_EQ(RowText(screen(), 1), "x");
  EXPECT_EQ(screen().At(25, 80).ch, 'y');
}

TEST_F(PrimitivesTest, MarkInputFieldChangesOnlyAttributesAndWraps) {
  // Puts a to d in columns 77 to 80 of row 3, and e and f in columns 1 and 2 of row 4. Marking
  // four cells from column 78 therefore ends on the e.
  WriteAt(con, "abcdef", 3, 77, kStyleNormal);  // wraps to row 4
  con.GotoXY(78, 3);
  MarkInputField(con, 0);
  EXPECT_EQ(AttrAt(screen(), 3, 78), 0x07);
  MarkInputField(con, 4);
  EXPECT_EQ(AttrAt(screen(), 3, 78), 0x70);
  EXPECT_EQ(AttrAt(screen(), 3, 80), 0x70);
  EXPECT_EQ(AttrAt(screen(), 4, 1), 0x70);
  EXPECT_EQ(AttrAt(screen(), 4, 2), 0x07);
  EXPECT_EQ(screen().At(4, 1).ch, 'e');
  EXPECT_EQ(con.WhereX(), 78);
  con.GotoXY(79, 25);
  // Only columns 79 and 80 are left here, so eight of the ten cells are dropped.
  MarkInputField(con, 10);  // stops at the end of the screen
  EXPECT_EQ(AttrAt(screen(), 25, 80), 0x70);
}

TEST_F(PrimitivesTest, ReadKeyFromSkipsOtherKeysAndKeepsTheLastScanCode) {
  backend.Type("x\r");
  backend.Extended(kScanUp);
  backend.Type("f");
  char key = 0, ext = 0;
  ReadKeyFrom(con, "mfMF", key, ext);
  EXPECT_EQ(key, 'f');
  // The skipped arrow key still leaves its scan code behind; the plain "f" that ends the wait does
  // not clear it.
  EXPECT_EQ(ext, static_cast<char>(kScanUp));
  backend.Extended(kScanF1);
  ReadKeyFrom(con, "", key, ext);  // any first key
  EXPECT_EQ(key, 0);
  EXPECT_EQ(ext, static_cast<char>(kScanF1));
}

TEST_F(PrimitivesTest, AskYesNoUpperCases) {
  // The "a" is passed over, as only a yes or no answer ends the wait.
  backend.Type("ay");
  EXPECT_EQ(AskYesNo(con, store), 'Y');
  EXPECT_EQ(store.LastKey, 'Y');
  backend.Type("N");
  EXPECT_EQ(AskYesNo(con, store), 'N');
}

TEST_F(PrimitivesTest, AskQuestionClearsAndAsksAtRow10) {
  WriteAt(con, "old", 1, 1, kStyleNormal);
  backend.Type("n");
  AskQuestion(con, store, "Save? (y/n) ");
  EXPECT_EQ(RowText(screen(), 1), "");
  // Nine blanks put the question at column 10; its own trailing blank is trimmed by RowText.
  EXPECT_EQ(RowText(screen(), 10), "         Save? (y/n)");
  EXPECT_EQ(store.LastKey, 'N');
  EXPECT_EQ(screen().cursorShape, CursorShape::kBlock);
}

// An unmet wait ends in an exception once the script is empty, so a wrong key list fails a test
// instead of hanging it.
TEST_F(PrimitivesTest, KeysRunningOutStopTheDialogue) {
  char key, ext;
  EXPECT_THROW(ReadKeyFrom(con, "q", key, ext), KeysExhausted);
}

}  // namespace

namespace {

// Every reader of the console takes an extended key whole: after it, the next key read
// is the one typed next, never the extended key's scan code taken as a character (PgDn's
// 0x51 is "Q", the quit key of several screens).
TEST(WholeKeysTest, NoReaderLeavesAnyPartOfAnExtendedKey) {
  struct Reader {
    const char* name;
    const char* endKeys;  // typed after the extended key, to end the reader
    std::function<void(Console&, Store&)> read;
  };
  const std::vector<Reader> readers = {
      {"WaitForAnyKey", "", [](Console& con, Store&) { WaitForAnyKey(con); }},
      {"ReadKeyFrom", "y",
       [](Console& con, Store& s) { ReadKeyFrom(con, "yY", s.LastKey, s.LastExtKey); }},
      {"AskYesNo", "n", [](Console& con, Store& s) { AskYesNo(con, s); }},
      {"ReadSubmenuChoiceKey", "2",
       [](Console& con, Store& s) {
         ReadSubmenuChoiceKey(con, "12", s.LastKey, s.LastExtKey);
       }},
      {"ReadMenuKey", "\r", [](Console& con, Store&) { ReadMenuKey(con); }},
      {"ReadLine", "ab\r", [](Console& con, Store&) { con.ReadLine(10); }},
      {"ReadLineOrEscape", "\x1b",
       [](Console& con, Store&) { con.ReadLineOrEscape(10); }},
  };
  for (const uint8_t scan : {kScanPgDn, kScanPgUp, kScanF1, kScanDel, kScanHome}) {
    for (const Reader& reader : readers) {
      SCOPED_TRACE(std::string(reader.name) + " after scan code " + std::to_string(scan));
      ScriptedBackend backend;
      Console con(backend);
      Store store;
      backend.Extended(scan);
      backend.Type(reader.endKeys);
      backend.Type("x");
      reader.read(con, store);
      EXPECT_EQ(con.ReadKeyCode(), CharKey('x'));
      EXPECT_FALSE(con.KeyPressed());
    }
  }
}

}  // namespace
