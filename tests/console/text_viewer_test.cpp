#include "console/text_viewer.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_backend.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_text.h"

namespace fs = std::filesystem;

namespace {

const char kBoth[] = "Q to exit  PgUp or PgDn for more text";
const char kDownOnly[] = "Q to exit  PgDn for more text";
const char kUpOnly[] = "Q to exit  PgUp for more text";
const char kExitOnly[] = "Q to exit";

const KeyCode kPgDn = ExtendedKey(kScanPgDn);
const KeyCode kPgUp = ExtendedKey(kScanPgUp);

// Lines from..to as "<prefix><n>", each ended by CR LF.
std::string NumberedLines(int from, int to, const std::string& prefix = "line ") {
  std::string text;
  for (int n = from; n <= to; ++n) text += prefix + std::to_string(n) + "\r\n";
  return text;
}

// ---- Paging arithmetic ----

TEST(PageCount, IsFullPagesPlusOne) {
  const int cases[][2] = {{0, 1},  {1, 1},  {23, 1},   {24, 2},  {30, 2},
                          {47, 2}, {48, 3}, {950, 40}, {960, 41}};
  for (const auto& [lines, pages] : cases) {
    SCOPED_TRACE(lines);
    EXPECT_EQ(PageCount(lines), pages);
  }
}

TEST(WindowFor, KeepsTenPagesBeforeAndTwentyInAll) {
  struct Case {
    int current, pageCount, first, last;
  };
  const Case cases[] = {
      {1, 1, 1, 1},     {1, 2, 1, 2},    {1, 40, 1, 20},    {10, 40, 1, 20},
      {11, 40, 1, 20},  {12, 40, 2, 21}, {21, 40, 11, 30},  {40, 40, 30, 40},
      {31, 40, 21, 40}, {5, 100, 1, 20}, {90, 100, 80, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "current " << c.current << " of " << c.pageCount);
    const PageWindow w = WindowFor(c.current, c.pageCount);
    EXPECT_EQ(w.first, c.first);
    EXPECT_EQ(w.last, c.last);
  }
}

// The pager as the viewer runs it: a reload fills the window for the current page.
void Settle(PagerState& s) {
  if (!s.reload) return;
  s.window = WindowFor(s.current, s.pageCount);
  s.reload = false;
}

// Paging one way through a 40-page text from a settled window: the pages inside the
// window need no reload, the first page past it does, and the new window follows.
TEST(Pager, PagingReloadsOnlyPastTheWindow) {
  struct Case {
    const char* what;
    int start;  // current page before paging; its window is settled first
    int step;   // +1 PgDn, -1 PgUp
    int firstWithout, lastWithout;  // the pages reached without a reload
    int first, last;                // the window after the reload
  };
  const Case cases[] = {
      {"down from the first page", 1, +1, 2, 20, 11, 30},
      {"up from the middle", 25, -1, 24, 15, 4, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PagerState s = StartPager(40);
    s.current = c.start;
    s.reload = true;
    Settle(s);
    for (int page = c.firstWithout; page != c.lastWithout + c.step; page += c.step) {
      SCOPED_TRACE(page);
      c.step > 0 ? PageDown(s) : PageUp(s);
      EXPECT_EQ(s.current, page);
      EXPECT_FALSE(s.reload);
    }
    c.step > 0 ? PageDown(s) : PageUp(s);
    EXPECT_EQ(s.current, c.lastWithout + c.step);
    EXPECT_TRUE(s.reload);
    Settle(s);
    EXPECT_EQ(s.window.first, c.first);
    EXPECT_EQ(s.window.last, c.last);
  }
}

TEST(Pager, StartsOnTheFirstPageWithTheFirstWindowToLoad) {
  PagerState s = StartPager(40);
  EXPECT_EQ(s.current, 1);
  EXPECT_TRUE(s.reload);
  Settle(s);
  EXPECT_EQ(s.window.first, 1);
  EXPECT_EQ(s.window.last, 20);
}

TEST(Pager, StopsAtBothEndsWithoutReloading) {
  PagerState s = StartPager(2);
  Settle(s);
  PageUp(s);
  EXPECT_EQ(s.current, 1);
  PageDown(s);
  PageDown(s);
  EXPECT_EQ(s.current, 2);
  EXPECT_FALSE(s.reload);

  PagerState one = StartPager(1);
  Settle(one);
  PageDown(one);
  PageUp(one);
  EXPECT_EQ(one.current, 1);
  EXPECT_FALSE(one.reload);
}

TEST(ViewerPrompt, NamesTheWaysThatAreOpen) {
  struct Case {
    int current, pageCount;
    const char* prompt;
  };
  const Case cases[] = {{1, 1, kExitOnly}, {1, 2, kDownOnly}, {2, 2, kUpOnly},
                        {1, 5, kDownOnly}, {3, 5, kBoth},     {5, 5, kUpOnly}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " of " << c.pageCount);
    EXPECT_EQ(ViewerPrompt(c.current, c.pageCount), c.prompt);
  }
}

// ---- Files ----

// Each test runs in a fresh current directory with an empty data directory, so that the
// shipped files do not answer for the test's names.
class ViewerFilesTest : public ::testing::Test {
 protected:
  // Writes in place, so that a viewer holding the file open sees the new bytes.
  static void WriteFile(const std::string& name, const std::string& bytes) {
    ScratchDirectory::WriteFile(name, bytes);
  }

  ScratchDirectory dir;
};

TEST_F(ViewerFilesTest, CountFileLinesCountsTextLines) {
  struct Case {
    std::string bytes;
    int lines;
  };
  const Case cases[] = {
      {"", 0},
      {"a", 1},
      {"a\r\n", 1},
      {"a\r\nb\r\n", 2},
      {"a\nb", 2},
      {"\r\n\r\n\r\n", 3},
      {"a\r\n\x1A", 1},            // DOS end-of-text mark after the last line
      {"a\r\nb\x1A\r\nc\r\n", 2},  // nothing after the mark counts
      {NumberedLines(1, 950), 950},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes.substr(0, 20)));
    WriteFile("count.txt", c.bytes);
    EXPECT_EQ(CountFileLines("count.txt"), c.lines);
  }
  EXPECT_EQ(CountFileLines("missing.txt"), 0);
}

TEST_F(ViewerFilesTest, WindowHoldsTheTwentyPagesAroundThePageAskedFor) {
  WriteFile("long.txt", NumberedLines(1, 950));  // 40 pages, the last one of 14 lines
  std::optional<InFile> file = InFile::Open("long.txt");
  ASSERT_TRUE(file);

  const TextWindow middle = TextWindow::Fill(*file, WindowFor(21, 40));
  EXPECT_EQ(middle.Pages().first, 11);
  EXPECT_EQ(middle.Pages().last, 30);
  EXPECT_EQ(middle.Line(11, 1), "line 241");
  EXPECT_EQ(middle.Line(21, 1), "line 481");
  EXPECT_EQ(middle.Line(30, 24), "line 720");
  EXPECT_EQ(middle.Line(10, 24), "") << "page 10 is not held";
  EXPECT_EQ(middle.Line(31, 1), "") << "page 31 is not held";

  // A second fill on the same open file reads it again from the start.
  const TextWindow end = TextWindow::Fill(*file, WindowFor(40, 40));
  EXPECT_EQ(end.Pages().first, 30);
  EXPECT_EQ(end.Pages().last, 40);
  EXPECT_EQ(end.Line(30, 1), "line 697");
  EXPECT_EQ(end.Line(40, 14), "line 950");
  EXPECT_EQ(end.Line(40, 15), "") << "lines past the end are empty";
}

TEST_F(ViewerFilesTest, WindowCutsLinesTo79Characters) {
  const std::string line79(79, 'a');
  WriteFile("wide.txt", line79 + "bcd\r\n" + std::string(79, 'z') + "\r\nshort\r\n");
  std::optional<InFile> file = InFile::Open("wide.txt");
  ASSERT_TRUE(file);
  const TextWindow w = TextWindow::Fill(*file, WindowFor(1, 1));
  EXPECT_EQ(w.Line(1, 1), line79);
  EXPECT_EQ(w.Line(1, 2), std::string(79, 'z'));
  EXPECT_EQ(w.Line(1, 3), "short");
}

// ---- The viewer on screen ----

class ViewerScreenTest : public ViewerFilesTest {
 protected:
  // Runs the viewer, handing it each key only when it waits for one, so that every
  // page is drawn in full; shots[i] is the screen shown when it waited for key i.
  // Returns true when the viewer ended by itself, false when it still wanted a key.
  bool Run(const std::string& name, const std::vector<KeyCode>& keys) {
    size_t next = 0;
    backend.onShow = [&](const ScreenMemory& screen) {
      shots.push_back(screen);
      if (beforeKey) beforeKey(next);
      if (next < keys.size()) backend.Key(keys[next++]);
    };
    try {
      ViewTextFile(con, name);
      return true;
    } catch (const KeysExhausted&) {
      return false;
    }
  }

  // Rows 1..24 of a shot, trailing blanks removed.
  static std::vector<std::string> PageRows(const ScreenMemory& screen) {
    std::vector<std::string> rows;
    for (int r = 1; r <= 24; ++r) rows.push_back(RowText(screen, r));
    return rows;
  }
  // What rows 1..24 show for the given lines (empty past the last).
  static std::vector<std::string> ExpectedRows(int from, int to,
                                               const std::string& prefix = "line ") {
    std::vector<std::string> rows;
    for (int n = from; n < from + 24; ++n)
      rows.push_back(n <= to ? prefix + std::to_string(n) : "");
    return rows;
  }
  static void ExpectPrompt(const ScreenMemory& screen, const std::string& prompt) {
    EXPECT_EQ(RowText(screen, 25), std::string(34, ' ') + prompt);
    for (int c = 35; c < 35 + static_cast<int>(prompt.size()); ++c)
      EXPECT_EQ(AttrAt(screen, 25, c), 0x70) << "column " << c;
  }

  ScriptedBackend backend;
  Console con{backend};
  std::vector<ScreenMemory> shots;
  std::function<void(size_t)> beforeKey;  // called with the number of keys given so far
};

TEST_F(ViewerScreenTest, ThirtyLinesMakeTwoPages) {
  WriteFile("thirty.txt", NumberedLines(1, 30));
  EXPECT_FALSE(Run("thirty.txt", {kPgDn}));
  ASSERT_EQ(shots.size(), 2u);

  EXPECT_EQ(PageRows(shots[0]), ExpectedRows(1, 30));
  ExpectPrompt(shots[0], kDownOnly);
  EXPECT_EQ(AttrAt(shots[0], 1, 1), 0x07);

  EXPECT_EQ(PageRows(shots[1]), ExpectedRows(25, 30));
  ExpectPrompt(shots[1], kUpOnly);
}

TEST_F(ViewerScreenTest, ExactlyTwentyFourLinesHaveAnEmptySecondPage) {
  WriteFile("full.txt", NumberedLines(1, 24));
  EXPECT_FALSE(Run("full.txt", {kPgDn, kPgDn}));
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(PageRows(shots[0]), ExpectedRows(1, 24));
  ExpectPrompt(shots[0], kDownOnly);
  EXPECT_EQ(PageRows(shots[1]), ExpectedRows(25, 24));
  ExpectPrompt(shots[1], kUpOnly);
  EXPECT_EQ(PageRows(shots[2]), PageRows(shots[1])) << "there is no third page";
}

TEST_F(ViewerScreenTest, EmptyFileIsOneEmptyPage) {
  WriteFile("empty.txt", "");
  EXPECT_FALSE(Run("empty.txt", {kPgDn, kPgUp}));
  ASSERT_EQ(shots.size(), 3u);
  for (const ScreenMemory& shot : shots) {
    EXPECT_EQ(PageRows(shot), ExpectedRows(1, 0));
    ExpectPrompt(shot, kExitOnly);
  }
}

TEST_F(ViewerScreenTest, PagingPastEitherEndOnlyRedraws) {
  WriteFile("thirty.txt", NumberedLines(1, 30));
  EXPECT_FALSE(Run("thirty.txt", {kPgUp, kPgDn, kPgDn}));
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[1].cells, shots[0].cells) << "PgUp on the first page";
  EXPECT_EQ(PageRows(shots[2]), ExpectedRows(25, 30));
  EXPECT_EQ(shots[3].cells, shots[2].cells) << "PgDn on the last page";
}

TEST_F(ViewerScreenTest, MiddlePagesOfferBothWays) {
  WriteFile("three.txt", NumberedLines(1, 60));  // 3 pages
  EXPECT_FALSE(Run("three.txt", {kPgDn, kPgDn, kPgUp}));
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(PageRows(shots[1]), ExpectedRows(25, 60));
  ExpectPrompt(shots[1], kBoth);
  EXPECT_EQ(PageRows(shots[2]), ExpectedRows(49, 60));
  ExpectPrompt(shots[2], kUpOnly);
  EXPECT_EQ(shots[3].cells, shots[1].cells);
}

TEST_F(ViewerScreenTest, LeavingTheWindowReadsTheFileAgain) {
  WriteFile("long.txt", NumberedLines(1, 950));        // 40 pages
  std::vector<KeyCode> keys(19, kPgDn);                // to page 20, the window's last
  keys.push_back(kPgUp);                               // 19: inside the window
  keys.push_back(kPgDn);                               // 20
  keys.push_back(kPgDn);                               // 21: outside, read again
  for (int i = 0; i < 10; ++i) keys.push_back(kPgUp);  // 11: the new window's first
  keys.push_back(kPgUp);                               // 10: outside again
  // Once the viewer stands on page 20, the file's text changes under it.
  beforeKey = [](size_t given) {
    if (given == 19) WriteFile("long.txt", NumberedLines(1, 950, "new "));
  };
  EXPECT_FALSE(Run("long.txt", keys));
  ASSERT_EQ(shots.size(), keys.size() + 1);

  EXPECT_EQ(PageRows(shots[19]), ExpectedRows(457, 950)) << "page 20";
  EXPECT_EQ(PageRows(shots[20]), ExpectedRows(433, 950)) << "page 19 is still held";
  EXPECT_EQ(PageRows(shots[21]), ExpectedRows(457, 950)) << "page 20 is still held";
  EXPECT_EQ(PageRows(shots[22]), ExpectedRows(481, 950, "new ")) << "page 21, read again";
  EXPECT_EQ(PageRows(shots[32]), ExpectedRows(241, 950, "new ")) << "page 11, held";
  EXPECT_EQ(PageRows(shots[33]), ExpectedRows(217, 950, "new ")) << "page 10";
  ExpectPrompt(shots[33], kBoth);
}

TEST_F(ViewerScreenTest, LastPageOfALongFile) {
  WriteFile("long.txt", NumberedLines(1, 950));
  EXPECT_FALSE(Run("long.txt", std::vector<KeyCode>(45, kPgDn)));
  const ScreenMemory& last = shots.back();
  EXPECT_EQ(PageRows(last), ExpectedRows(937, 950));
  ExpectPrompt(last, kUpOnly);
}

TEST_F(ViewerScreenTest, AFileThatShrinksShowsEmptyPages) {
  WriteFile("long.txt", NumberedLines(1, 950));
  std::vector<KeyCode> keys(20, kPgDn);  // the 20th moves to page 21 and reads again
  beforeKey = [](size_t given) {
    if (given == 19) WriteFile("long.txt", NumberedLines(1, 100));
  };
  EXPECT_FALSE(Run("long.txt", keys));
  ASSERT_EQ(shots.size(), 21u);
  EXPECT_EQ(PageRows(shots[20]), ExpectedRows(1000, 0));
  ExpectPrompt(shots[20], kBoth);
}

TEST_F(ViewerScreenTest, QOrLowerCaseQEnds) {
  WriteFile("thirty.txt", NumberedLines(1, 30));
  for (KeyCode quit : {CharKey('q'), CharKey('Q')}) {
    SCOPED_TRACE(static_cast<char>(quit));
    shots.clear();
    EXPECT_TRUE(Run("thirty.txt", {kPgDn, quit}));
    EXPECT_EQ(shots.size(), 2u);
  }
}

TEST_F(ViewerScreenTest, OtherKeysNeverEnd) {
  WriteFile("thirty.txt", NumberedLines(1, 30));
  const std::vector<KeyCode> keys = {kPgDn,
                                     CharKey('x'),
                                     CharKey(kCharEnter),
                                     CharKey(kCharEsc),
                                     ExtendedKey(kScanF1),
                                     ExtendedKey(kScanUp),
                                     ExtendedKey(kScanEnd),
                                     kPgDn};
  EXPECT_FALSE(Run("thirty.txt", keys));
  ASSERT_EQ(shots.size(), keys.size() + 1);
  for (size_t i = 2; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shots[i].cells, shots[1].cells) << "page 2 is drawn again";
  }
}

TEST_F(ViewerScreenTest, WideLinesAreCutTo79Columns) {
  WriteFile("wide.txt", std::string(79, 'a') + "bcdef\r\nnext\r\n");
  EXPECT_FALSE(Run("wide.txt", {}));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(RowText(shots[0], 1), std::string(79, 'a'));
  EXPECT_EQ(RowText(shots[0], 2), "next");
}

TEST_F(ViewerScreenTest, AWaitingKeyStopsTheDrawing) {
  WriteFile("thirty.txt", NumberedLines(1, 30));
  backend.Type("x");  // typed before the page is drawn
  EXPECT_FALSE(Run("thirty.txt", {}));
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(PageRows(shots[0]), ExpectedRows(1, 0)) << "no line drawn";
  ExpectPrompt(shots[0], kDownOnly);
  EXPECT_EQ(PageRows(shots[1]), ExpectedRows(1, 30)) << "drawn again in full";
}

TEST_F(ViewerScreenTest, MissingFileSaysSoUntilAKeyIsPressed) {
  // Any key ends the message, an extended one whole.
  for (const KeyCode key : {CharKey('x'), CharKey('\r'), ExtendedKey(kScanF1)}) {
    SCOPED_TRACE(key);
    shots.clear();
    EXPECT_TRUE(Run("nothere.txt", {key}));
    ASSERT_EQ(shots.size(), 1u) << "one key is waited for";
    EXPECT_EQ(RowText(shots[0], 1), "File not found.");
    EXPECT_EQ(RowText(shots[0], 3), "Press any key to continue.");
    for (int r : {2, 4, 25}) EXPECT_EQ(RowText(shots[0], r), "") << "row " << r;
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
}

TEST_F(ViewerScreenTest, FindsTheFileWithoutRegardToCase) {
  WriteFile("INFODUPE.TXT", "About\r\n");
  EXPECT_FALSE(Run("infodupe.txt", {}));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(RowText(shots[0], 1), "About");
  ExpectPrompt(shots[0], kExitOnly);
}

}  // namespace
