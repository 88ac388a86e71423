// The text viewer: a plain text file shown one page of 24 lines at a time, PgDn and PgUp
// to move, Q to leave. It holds a window of at most 20 pages and re-reads the file from
// its start when the user pages outside it, so files of any length can be shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "platform/files.h"

inline constexpr int kPageLines = 24;
inline constexpr int kWindowPages = 20;
inline constexpr int kWindowLead = 10;  // pages kept before the current one on a reload
inline constexpr int kViewerLineWidth = 79;

// Pages of a file of lineCount lines: page k holds lines 24(k - 1) + 1 .. 24k, and there
// is always one page more than the full ones (a file of 24 lines has an empty second
// page).
int PageCount(int lineCount);

// The file pages a window filled for page current holds: from current - 10 (at least 1)
// for up to 20 pages, not past the last page.
struct PageWindow {
  int first = 1;
  int last = 1;
};
PageWindow WindowFor(int current, int pageCount);
inline bool InWindow(int page, PageWindow window) {
  return page >= window.first && page <= window.last;
}

// Where the viewer is: the page shown, the window held, and whether the window must be
// filled again (with WindowFor(current, pageCount)) before the page can be drawn.
struct PagerState {
  int pageCount = 1;
  int current = 1;
  PageWindow window;
  bool reload = true;
};
PagerState StartPager(int pageCount);
// PgDn and PgUp: one page on, unless already at the end; a reload when the page reached
// lies outside the window.
void PageDown(PagerState& state);
void PageUp(PagerState& state);

// The bottom-row prompt for page current of pageCount.
std::string_view ViewerPrompt(int current, int pageCount);

// The pages held: file pages window.first..window.last, 24 lines each, every line cut to
// 79 characters; lines past the end of the file are empty.
class TextWindow {
 public:
  // Reads the file again from its start and keeps the pages of pages. A read that fails
  // part-way keeps what was read; the rest is empty.
  static TextWindow Fill(InFile& file, PageWindow pages);
  PageWindow Pages() const { return pages_; }
  // Line 1..24 of file page `page`, which must lie in the window.
  const std::string& Line(int page, int line) const;

 private:
  PageWindow pages_;
  std::vector<std::string> lines_;  // (page - first) * 24 + line - 1
};

// Number of lines in the file, 0 when it cannot be opened.
int CountFileLines(std::string_view name);

// Shows the file until the user types Q; "File not found." until a key is pressed when
// it cannot be opened.
void ViewTextFile(Console& con, std::string_view name);
