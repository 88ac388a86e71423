#include "console/primitives.h"

#include <algorithm>
#include <string>

namespace {

constexpr uint8_t kDoubleHorizontal = 0xCD;  // ═
constexpr uint8_t kDoubleVertical = 0xBA;    // ║
constexpr uint8_t kTopLeft = 0xC9;           // ╔
constexpr uint8_t kTopRight = 0xBB;          // ╗
constexpr uint8_t kBottomLeft = 0xC8;        // ╚
constexpr uint8_t kBottomRight = 0xBC;       // ╝

bool OnScreen(int row, int col) {
  return row >= 1 && row <= ScreenMemory::kRows && col >= 1 && col <= ScreenMemory::kCols;
}

// One cell of a frame; parts that would fall outside the screen are left out.
void PutFrameCell(Console& con, int row, int col, uint8_t ch) {
  if (OnScreen(row, col)) con.Screen().At(row, col) = Cell{ch, con.Attribute()};
}

// A negative n gives an empty string; passed on unchanged it would turn into a huge unsigned
// length.
std::string Repeat(uint8_t ch, int n) {
  return std::string(std::max(n, 0), static_cast<char>(ch));
}

}  // namespace

// The style is a set of bits: 1 reverse, 2 bright, 4 blinking. Reverse wins over bright, so 5 and
// 7 both give 0xF0, while 6 gives 0x07 | 0x08 | 0x80 = 0x8F.
uint8_t StyleAttribute(int style) {
  if (style & 1) return (style & 4) ? 0xF0 : 0x70;
  uint8_t attr = 0x07;
  if (style & 2) attr |= 0x08;
  if (style & 4) attr |= 0x80;
  return attr;
}

void SetTextStyle(Console& con, int style) { con.SetAttribute(StyleAttribute(style)); }

void TabTo(Console& con, int column) {
  con.GotoXY(std::clamp(column, 1, 79), con.WhereY());
}

// Clearing does not move the cursor, so the caller can write at column and row straight away.
void ClearLineAt(Console& con, int column, int row) {
  con.GotoXY(column, row);
  con.ClearToEndOfLine();
}

void WriteAt(Console& con, std::string_view text, int row, int column, int style) {
  text = text.substr(0, std::min<size_t>(text.size(), 79));
  if (style == kHotLetter) {
    SetTextStyle(con, kStyleNormal);
    con.GotoXY(column, row);
    con.Write(text);
    // The first letter is written a second time, in bright, over the normal text. The cursor then
    // goes back behind the text, where the plain path also leaves it when the text fits the row.
    if (!text.empty()) {
      con.GotoXY(column, row);
      SetTextStyle(con, kStyleBright);
      con.Write(text.substr(0, 1));
      con.GotoXY(column + static_cast<int>(text.size()), row);
    }
    SetTextStyle(con, kStyleNormal);
    return;
  }
  SetTextStyle(con, style);
  con.GotoXY(column, row);
  con.Write(text);
  SetTextStyle(con, kStyleNormal);
}

void WriteAtKeepCursor(Console& con, std::string_view text, int row, int column,
                       int style) {
  // Only the position is restored; the style is normal afterwards, whatever it was before.
  const int col = con.WhereX(), r = con.WhereY();
  WriteAt(con, text, row, column, style);
  con.GotoXY(col, r);
}

void WriteBoxed(Console& con, std::string_view text, int style) {
  text = text.substr(0, std::min<size_t>(text.size(), 255));
  // The cursor marks the left edge of the box, and drawing the edges moves it, so it is saved
  // first. A text of 4 characters at column 10 gets its bars in columns 10 and 15.
  const int x = con.WhereX(), y = con.WhereY();
  const int n = static_cast<int>(text.size());
  const std::string edge = Repeat(kDoubleHorizontal, n);
  // Rows above row 1 or below row 25 do not exist: that edge is left out.
  if (y - 1 >= 1) {
    con.GotoXY(x, y - 1);
    con.Write(std::string(1, static_cast<char>(kTopLeft)) + edge +
              static_cast<char>(kTopRight));
  }
  if (y + 1 <= ScreenMemory::kRows) {
    con.GotoXY(x, y + 1);
    con.Write(std::string(1, static_cast<char>(kBottomLeft)) + edge +
              static_cast<char>(kBottomRight));
  }
  con.GotoXY(x, y);
  con.Write(std::string(1, static_cast<char>(kDoubleVertical)));
  // WriteAt leaves the cursor just behind the text, which is where the right bar belongs, and
  // resets the style, so that bar is always normal. The edges and the left bar use the attribute
  // the caller had set.
  WriteAt(con, text, y, x + 1, style);
  con.Write(std::string(1, static_cast<char>(kDoubleVertical)));
}

void FrameScreenContent(Console& con, int style) {
  con.VideoSegment = con.Machine().VideoMode() == 7 ? 0xB000 : 0xB800;
  const ScreenMemory& s = con.Screen();
  auto rowHasText = [&](int r) {
    for (int c = 1; c <= ScreenMemory::kCols; ++c)
      if (s.At(r, c).ch != ' ') return true;
    return false;
  };
  // These starting values survive on a blank screen and make the test below return.
  int top = ScreenMemory::kRows, bottom = 1;
  for (int r = 1; r <= ScreenMemory::kRows; ++r)
    if (rowHasText(r)) {
      top = r;
      break;
    }
  for (int r = ScreenMemory::kRows; r >= 1; --r)
    if (rowHasText(r)) {
      bottom = r;
      break;
    }
  if (top >= bottom) return;  // one row of text, or none, gets no frame
  auto columnHasText = [&](int c) {
    for (int r = top; r <= bottom; ++r)
      if (s.At(r, c).ch != ' ') return true;
    return false;
  };
  // At least two rows are known to hold text here, so both searches find a column.
  int left = 1, right = ScreenMemory::kCols;
  for (int c = 1; c <= ScreenMemory::kCols; ++c)
    if (columnHasText(c)) {
      left = c;
      break;
    }
  for (int c = ScreenMemory::kCols; c >= 1; --c)
    if (columnHasText(c)) {
      right = c;
      break;
    }
  SetTextStyle(con, style);
  // The frame keeps one row and two columns away from the text: content in rows 5 to 10 and
  // columns 20 to 60 gets edges on rows 4 and 11 and in columns 18 and 62. Positions off the
  // screen are allowed, since PutFrameCell drops them.
  const int t = top - 1, b = bottom + 1, l = left - 2, rt = right + 2;
  PutFrameCell(con, t, rt, kTopRight);
  PutFrameCell(con, b, rt, kBottomRight);
  PutFrameCell(con, t, l, kTopLeft);
  for (int c = l + 1; c < rt; ++c) PutFrameCell(con, t, c, kDoubleHorizontal);
  PutFrameCell(con, b, l, kBottomLeft);
  for (int c = l + 1; c < rt; ++c) PutFrameCell(con, b, c, kDoubleHorizontal);
  for (int r = top; r <= bottom; ++r) {
    PutFrameCell(con, r, l, kDoubleVertical);
    PutFrameCell(con, r, rt, kDoubleVertical);
  }
  SetTextStyle(con, kStyleNormal);
}

// Changes attributes only, so text already in the field stays. From row 2, column 5, a width of 10
// covers cells 84 to 93; a field too long for its row runs on into the next and stops at the end
// of the screen.
void MarkInputField(Console& con, int width) {
  ScreenMemory& s = con.Screen();
  int index = (s.cursorRow - 1) * ScreenMemory::kCols + (s.cursorCol - 1);
  const int end =
      std::min(index + std::clamp(width, 0, 255), static_cast<int>(s.cells.size()));
  for (; index < end; ++index) s.cells[index].attr = 0x70;
}

void CursorOff(Console& con) { con.SetCursorShape(CursorShape::kHidden); }
void CursorOn(Console& con) { con.SetCursorShape(CursorShape::kBlock); }
void CursorRestore(Console& con) { con.SetCursorShape(CursorShape::kNormal); }

KeyCode PeekKey(Console& con) { return con.PeekKey(); }

KeyCode WaitForAnyKey(Console& con) { return con.ReadKeyCode(); }

void ReadKeyFrom(Console& con, std::string_view allowed, char& key, char& ext) {
  ext = 0;
  for (;;) {
    const KeyCode code = con.ReadKeyCode();
    key = static_cast<char>(KeyChar(code));
    if (IsExtended(code)) ext = static_cast<char>(KeyScan(code));
    if (allowed.empty()) return;
    if (key != 0 && allowed.find(key) != std::string_view::npos) return;
  }
}

char AskYesNo(Console& con, Store& store) {
  ReadKeyFrom(con, "yYnN", store.LastKey, store.LastExtKey);
  // Only the four letters get this far, so whatever is not a Y must be an N, and callers need to
  // test upper case alone.
  store.LastKey =
      static_cast<char>(store.LastKey == 'y' || store.LastKey == 'Y' ? 'Y' : 'N');
  return store.LastKey;
}

void AskQuestion(Console& con, Store& store, std::string_view text) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.Write(text.substr(0, std::min<size_t>(text.size(), 255)));
  CursorOn(con);
  // The returned letter is not needed here; callers find the answer in store.LastKey. The block
  // cursor stays on afterwards.
  AskYesNo(con, store);
}
