#include "console/file_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/primitives.h"
#include "platform/scripted_backend.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_text.h"

namespace {

constexpr uint8_t kHighlight = 0xF0;  // blinking reverse
constexpr uint8_t kNormal = 0x07;

// Names counts from 1, so name k - 1 of the vector goes to slot k. The cursor is left for the test
// to set.
FileList ListOf(const std::vector<std::string>& names) {
  FileList list;
  list.Count = static_cast<int>(names.size());
  for (int k = 1; k <= list.Count; ++k) list.Names[k] = names[k - 1];
  return list;
}

TEST(PickerGeometry, ColumnsAndRowsFor0_4And5Files) {
  struct Case {
    int count, entry;
    PickerCell cell;
  };
  // The left column takes the first half of the files, rounded up, and the right column the rest
  // and then Quit, both from row 3. With 5 files the half is 3, so entry 4 opens the right column
  // and Quit, entry 6, is on row 5.
  const Case cases[] = {
      {0, 1, {3, 50}},  // Quit alone
      {4, 1, {3, 20}},    {4, 2, {4, 20}},    {4, 3, {3, 50}}, {4, 5, {5, 50}},
      {5, 1, {3, 20}},    {5, 3, {5, 20}},    {5, 4, {3, 50}}, {5, 6, {5, 50}},
      {39, 20, {22, 20}}, {39, 40, {22, 50}},  // the longest list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " files, entry " << c.entry);
    EXPECT_EQ(PickerCellOf(c.count, c.entry), c.cell);
  }
  EXPECT_EQ(PickerHalf(0), 0);
  EXPECT_EQ(PickerHalf(4), 2);
  EXPECT_EQ(PickerHalf(5), 3);
}

TEST(PickerGeometry, ArrowMovesFor0_4And5Files) {
  struct Case {
    int count, from;
    Arrow arrow;
    int to;
  };
  const Case cases[] = {
      {0, 1, Arrow::kUp, 1},
      {0, 1, Arrow::kDown, 1},
      {0, 1, Arrow::kLeft, 1},
      {0, 1, Arrow::kRight, 1},
      {4, 1, Arrow::kRight, 3},
      {4, 5, Arrow::kRight, 3},
      {4, 3, Arrow::kLeft, 1},
      {4, 4, Arrow::kLeft, 2},
      {4, 1, Arrow::kUp, 5},
      {4, 5, Arrow::kDown, 1},
      {4, 2, Arrow::kDown, 3},
      {4, 3, Arrow::kUp, 2},
      {5, 2, Arrow::kLeft, 5},
      {5, 2, Arrow::kRight, 5},
      {5, 6, Arrow::kRight, 3},
      {5, 6, Arrow::kLeft, 3},
      {5, 1, Arrow::kUp, 6},
      {5, 6, Arrow::kDown, 1},
      // The last row of the left column (the middle entry) goes across, never to 0.
      {4, 2, Arrow::kRight, 4},
      {4, 2, Arrow::kLeft, 4},
      {5, 3, Arrow::kRight, 6},
      {39, 20, Arrow::kRight, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " files, from " << c.from << " arrow "
                                    << static_cast<int>(c.arrow));
    EXPECT_EQ(PickerMove(c.count, c.from, c.arrow), c.to);
  }
}

TEST(ListFiles, NamesWithoutExtensionInCaseFreeOrderCursorKept) {
  ScratchDirectory dir;
  for (const char* name : {"meats.lib", "Dairy.LIB", "apples.lib", "mary.flb", "x.std"})
    ScratchDirectory::WriteFile(name, "");
  ScratchDirectory::WriteFile(dir.DataPath() + "/grains.lib", "");
  FileList list;
  // A cursor beyond the 4 files found shows that listing does not adjust it.
  list.Cursor = 7;
  ListFiles(list, "*.lib");
  ASSERT_EQ(list.Count, 4);
  // Plain byte order would put "Dairy" first, as capitals come before small letters in ASCII.
  EXPECT_EQ(list.Names[1], "apples");
  EXPECT_EQ(list.Names[2], "Dairy");
  EXPECT_EQ(list.Names[3], "grains");  // from the data directory
  EXPECT_EQ(list.Names[4], "meats");
  EXPECT_EQ(list.LeftOut, 0);
  EXPECT_EQ(list.Cursor, 7);
  // The second listing replaces the first, leaving none of its names counted.
  ListFiles(list, "*.flb");
  ASSERT_EQ(list.Count, 1);
  EXPECT_EQ(list.Names[1], "mary");
}

TEST(ListFiles, OffersTheFirst39AndCountsTheRest) {
  ScratchDirectory dir;
  for (int k = 1; k <= 42; ++k) {
    char name[16];
    // Two digits make alphabetical order the same as number order; without them "f10" would come
    // before "f2" and entry 39 would be another file.
    std::snprintf(name, sizeof name, "f%02d.lib", k);
    ScratchDirectory::WriteFile(name, "");
  }
  FileList list;
  ListFiles(list, "*.lib");
  EXPECT_EQ(list.Count, 39);
  EXPECT_EQ(list.LeftOut, 3);
  EXPECT_EQ(list.Names[39], "f39");
}

class PickFileTest : public ::testing::Test {
 protected:
  ScriptedBackend backend;
  Console con{backend};
  const ScreenMemory& screen() { return con.Screen(); }
};

TEST_F(PickFileTest, DrawsTitleHelpAndBothColumnsWithTheCursorHighlighted) {
  FileList list = ListOf({"one", "two", "three", "four", "five"});
  list.Cursor = 2;
  // Keys are queued before the call, since PickFile returns only once a key has made the choice.
  backend.Enter();
  PickFile(con, list, "Edit Library List");
  // The literal is split after \xBA because a hex escape takes all the hex digits that follow, and
  // the E and d of "Edit" are hex digits.
  EXPECT_EQ(RowText(screen(), 1), std::string(29, ' ') +
                                      "\xBA"
                                      "Edit Library List\xBA");
  EXPECT_EQ(AttrAt(screen(), 1, 31), 0x0F);
  EXPECT_EQ(TextAt(screen(), 2, 30, 2), "\xC8\xCD");
  EXPECT_EQ(RowText(screen(), 24),
            "    Use cursor keys to highlight library, then <ENTER> to select");
  EXPECT_EQ(TextAt(screen(), 3, 20, 3), "one");
  EXPECT_EQ(TextAt(screen(), 4, 20, 3), "two");
  EXPECT_EQ(TextAt(screen(), 5, 20, 5), "three");
  EXPECT_EQ(TextAt(screen(), 3, 50, 4), "four");
  EXPECT_EQ(TextAt(screen(), 4, 50, 4), "five");
  EXPECT_EQ(TextAt(screen(), 5, 50, 4), "Quit");
  EXPECT_EQ(AttrAt(screen(), 4, 20), kHighlight);
  EXPECT_EQ(AttrAt(screen(), 3, 20), kNormal);
  EXPECT_EQ(RowText(screen(), 23), "");
  EXPECT_EQ(list.Cursor, 2);
  // The highlight colour must not stay set for whatever is written after the pick.
  EXPECT_EQ(con.Attribute(), kNormal);
}

TEST_F(PickFileTest, ArrowsMoveTheHighlightAndEnterChoosesIt) {
  FileList list = ListOf({"one", "two", "three", "four", "five"});
  list.Cursor = 1;
  // The half is 3 here, so right goes from 2 to 5 and left from Quit, 6, to 3.
  backend.Extended(kScanDown);   // 2
  backend.Extended(kScanRight);  // 5
  backend.Extended(kScanDown);   // Quit
  backend.Extended(kScanDown);   // 1
  backend.Extended(kScanUp);     // Quit
  backend.Extended(kScanLeft);   // 3
  backend.Enter();
  PickFile(con, list, "Edit Library List");
  EXPECT_EQ(list.Cursor, 3);
  EXPECT_EQ(AttrAt(screen(), 5, 20), kHighlight);
  for (int row : {3, 4}) EXPECT_EQ(AttrAt(screen(), row, 20), kNormal) << row;
  for (int row : {3, 4, 5}) EXPECT_EQ(AttrAt(screen(), row, 50), kNormal) << row;
  EXPECT_EQ(backend.Bells(), 0);
}

TEST_F(PickFileTest, QChoosesQuitOtherKeysOnlyBeep) {
  FileList list = ListOf({"one", "two", "three", "four"});
  list.Cursor = 2;
  backend.Type("x7");
  backend.Extended(kScanPgDn);
  backend.Extended(kScanF1);
  backend.Type("q");
  PickFile(con, list, "Change Library List");
  EXPECT_EQ(list.Cursor, 5);
  EXPECT_TRUE(list.QuitChosen());
  // One bell each for x, 7, PgDn and F1; q itself is silent.
  EXPECT_EQ(backend.Bells(), 4);
  EXPECT_EQ(AttrAt(screen(), 4, 20), kHighlight);  // the pick ends without redrawing
}

TEST_F(PickFileTest, EscChoosesQuit) {
  FileList list = ListOf({"one", "two", "three", "four"});
  list.Cursor = 2;
  backend.Key(kCharEsc);
  PickFile(con, list, "Change Library List");
  EXPECT_TRUE(list.QuitChosen());
  EXPECT_EQ(backend.Bells(), 0);
}

TEST_F(PickFileTest, ACursorOf0OrBeyondTheListStartsOnQuit) {
  // Valid cursors for 4 files are 1 to 5, so these lie just below, just above and well below the
  // range.
  for (int start : {0, 6, -3}) {
    SCOPED_TRACE(start);
    FileList list = ListOf({"one", "two", "three", "four"});
    list.Cursor = start;
    backend.Enter();
    PickFile(con, list, "Edit Library List");
    EXPECT_EQ(list.Cursor, 5);
    EXPECT_EQ(AttrAt(screen(), 5, 50), kHighlight);
  }
}

TEST_F(PickFileTest, WithoutFilesOnlyQuitIsOfferedAndEveryKeyKeepsIt) {
  FileList list;
  // With no files entry 1 is already Quit.
  list.Cursor = 1;
  for (uint8_t scan : {kScanUp, kScanDown, kScanLeft, kScanRight}) backend.Extended(scan);
  backend.Enter();
  PickFile(con, list, "Retrieve Test Diet List");
  EXPECT_EQ(list.Cursor, 1);
  EXPECT_TRUE(list.QuitChosen());
  EXPECT_EQ(RowText(screen(), 3), std::string(49, ' ') + "Quit");
  EXPECT_EQ(AttrAt(screen(), 3, 50), kHighlight);
  for (int row = 4; row <= 22; ++row) EXPECT_EQ(RowText(screen(), row), "") << row;
}

TEST_F(PickFileTest, ALongListSaysThatFilesWereLeftOut) {
  struct Case {
    int leftOut;
    const char* notice;
  };
  for (const Case& c :
       {Case{2, "    Only the first 39 files are listed; 2 more were left out."},
        Case{1, "    Only the first 39 files are listed; 1 more was left out."}}) {
    SCOPED_TRACE(c.leftOut);
    FileList list;
    list.Count = 39;
    for (int k = 1; k <= 39; ++k) list.Names[k] = "f" + std::to_string(k);
    list.LeftOut = c.leftOut;
    list.Cursor = 40;
    backend.Enter();
    PickFile(con, list, "Edit Library List");
    EXPECT_EQ(TextAt(screen(), 22, 20, 3), "f20");
    EXPECT_EQ(TextAt(screen(), 22, 50, 4), "Quit");
    EXPECT_EQ(RowText(screen(), 23), c.notice);
    EXPECT_EQ(RowText(screen(), 24).substr(4, 3), "Use");
  }
}

TEST_F(PickFileTest, WithASearchNoteRow25ShowsItAndSEndsThePick) {
  FileList list = ListOf({"one", "two", "three", "four"});
  for (const char* key : {"S", "s"}) {
    SCOPED_TRACE(key);
    // Put back for each key, as the pass before left the cursor on 3.
    list.Cursor = 2;
    backend.Extended(kScanDown);  // 3
    backend.Type(key);
    PickFile(con, list, "Edit Library List", "S searches them all");
    EXPECT_TRUE(list.SearchChosen);
    EXPECT_FALSE(list.QuitChosen());
    EXPECT_EQ(list.Cursor, 3);  // where the highlight was
    EXPECT_EQ(RowText(screen(), 25), "    S searches them all");
    EXPECT_EQ(RowText(screen(), 24).substr(4, 3), "Use");
    EXPECT_EQ(backend.Bells(), 0);
  }
  // The next pick starts afresh: Enter chooses a file.
  backend.Enter();
  // SearchChosen is still true from the loop, so this pick has to clear it; the cursor starts on
  // 3, where the last pick left it.
  PickFile(con, list, "Edit Library List", "S searches them all");
  EXPECT_FALSE(list.SearchChosen);
  EXPECT_EQ(list.Cursor, 3);
}

TEST_F(PickFileTest, WithoutASearchNoteSOnlyBeeps) {
  FileList list = ListOf({"one", "two"});
  list.Cursor = 1;
  list.SearchChosen = true;  // left from an earlier pick
  backend.Type("S");
  // S without a note does not end the pick, so Enter is needed to finish it.
  backend.Enter();
  PickFile(con, list, "Change Library List");
  EXPECT_FALSE(list.SearchChosen);
  EXPECT_EQ(list.Cursor, 1);
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(RowText(screen(), 25), "");
}

}  // namespace
