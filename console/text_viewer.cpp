#include "console/text_viewer.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "console/primitives.h"
#include "core/counted_string.h"
#include "platform/fatal.h"
#include "platform/keys.h"

namespace {

constexpr int kPromptRow = 25;
constexpr int kPromptColumn = 35;
constexpr int kPromptStyle = kStyleReverseBright;
constexpr int kNameCapacity = 79;
constexpr char kEndOfText = 0x1A;  // Ctrl-Z, where a DOS text file ends

// The text lines of an open file, read from where the file stands. Reading stops at a
// Ctrl-Z, as DOS text files end there, and at a read that fails: a text that cannot be
// read to its end is shown as far as it goes rather than ending the program.
class LineReader {
 public:
  explicit LineReader(InFile& file) : file_(file) {}

  bool Next(std::string& line) {
    if (ended_) return false;
    try {
      if (!file_.ReadLine(line)) return End();
    } catch (const FatalError&) {
      return End();
    }
    if (const size_t mark = line.find(kEndOfText); mark != std::string::npos) {
      ended_ = true;
      if (mark == 0) return false;
      line.resize(mark);
    }
    return true;
  }

 private:
  bool End() {
    ended_ = true;
    return false;
  }
  InFile& file_;
  bool ended_ = false;
};

}  // namespace

int PageCount(int lineCount) { return std::max(lineCount, 0) / kPageLines + 1; }

PageWindow WindowFor(int current, int pageCount) {
  PageWindow window;
  window.first = std::max(current - kWindowLead, 1);
  window.last = std::min(window.first + kWindowPages - 1, pageCount);
  return window;
}

PagerState StartPager(int pageCount) {
  PagerState state;
  state.pageCount = std::max(pageCount, 1);
  return state;
}

void PageDown(PagerState& state) {
  if (state.current >= state.pageCount) return;
  ++state.current;
  if (state.current > state.window.last) state.reload = true;
}

void PageUp(PagerState& state) {
  if (state.current <= 1) return;
  --state.current;
  if (state.current < state.window.first) state.reload = true;
}

std::string_view ViewerPrompt(int current, int pageCount) {
  // The later rule wins: a single page has nowhere to go.
  if (pageCount == 1) return "Q to exit";
  if (current == pageCount) return "Q to exit  PgUp for more text";
  if (current == 1) return "Q to exit  PgDn for more text";
  return "Q to exit  PgUp or PgDn for more text";
}

TextWindow TextWindow::Fill(InFile& file, PageWindow pages) {
  TextWindow window;
  window.pages_ = pages;
  const int held = std::max(pages.last - pages.first + 1, 0);
  window.lines_.assign(static_cast<size_t>(held) * kPageLines, std::string());

  file.Rewind();
  LineReader reader(file);
  std::string line;
  for (long skip = static_cast<long>(pages.first - 1) * kPageLines; skip > 0; --skip)
    if (!reader.Next(line)) return window;
  for (std::string& slot : window.lines_) {
    if (!reader.Next(line)) break;
    slot = CutTo(line, kViewerLineWidth);
  }
  return window;
}

const std::string& TextWindow::Line(int page, int line) const {
  static const std::string kNoLine;
  if (!InWindow(page, pages_) || line < 1 || line > kPageLines) return kNoLine;
  const size_t index = static_cast<size_t>(page - pages_.first) * kPageLines + line - 1;
  return index < lines_.size() ? lines_[index] : kNoLine;
}

int CountFileLines(std::string_view name) {
  std::optional<InFile> file = InFile::Open(name);
  if (!file) return 0;
  LineReader reader(*file);
  std::string line;
  int count = 0;
  while (count < INT_MAX && reader.Next(line)) ++count;
  return count;
}

void ViewTextFile(Console& con, std::string_view name) {
  name = name.substr(0, std::min<size_t>(name.size(), kNameCapacity));
  con.ClearScreen();
  std::optional<InFile> file = InFile::Open(name);
  // The caller's next screen would draw over the message at once: it waits for a key.
  if (!file) {
    con.WriteLn("File not found.");
    con.WriteLn();
    con.Write("Press any key to continue.");
    WaitForAnyKey(con);
    return;
  }

  PagerState state = StartPager(PageCount(CountFileLines(name)));
  TextWindow window;
  for (;;) {
    if (state.reload) {
      state.reload = false;
      state.window = WindowFor(state.current, state.pageCount);
      window = TextWindow::Fill(*file, state.window);
    }

    con.ClearScreen();
    WriteAt(con, ViewerPrompt(state.current, state.pageCount), kPromptRow, kPromptColumn,
            kPromptStyle);
    // A key typed while the page is drawn stops the drawing and is handled at once.
    for (int line = 1; line <= kPageLines; ++line) {
      if (con.KeyPressed()) break;
      WriteAt(con, window.Line(state.current, line), line, 1, kStyleNormal);
    }

    const KeyCode code = con.ReadKeyCode();
    const char key = static_cast<char>(KeyChar(code));
    if (IsExtended(code)) {
      const uint8_t scan = KeyScan(code);
      if (scan == kScanPgDn) PageDown(state);
      if (scan == kScanPgUp) PageUp(state);
      continue;  // no extended key ends the viewer
    }
    if (key == 'Q' || key == 'q') return;
    // Any other character draws the page again.
  }
}
