#include "builder/limits_screen.h"

#include <algorithm>

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "core/format.h"
#include "platform/keys.h"

namespace {

constexpr int kLimitCol = 75;
constexpr int kLimitWidth = 5;
constexpr int kMessageCol = 45;
constexpr int kMaxLineLength = 79;
constexpr int kTypedLength = 25;

int FoodOnRow(const LimitsPage& page, int row) { return page.top + row - 1; }

bool IsFood(const LimitsPage& page, int i) { return i >= page.top && i <= page.bottom; }

std::string LimitText(double limit) { return FormatReal(limit, kLimitWidth, 2); }

// The limit of the food on `row`, ending in column 79, and a blank in column 80.
void ShowLimit(DietTableau& t, Console& con, int i, int row) {
  const std::string text = LimitText(FoodLimit(t, i));
  con.GotoXY(LimitColumn(text), row);
  con.Write(text + " ");
}

// Every limit of the page in normal video. Rows below the last food hold no
// limit; the highlight or a value typed there is wiped when the highlight moves on.
void ShowLimits(DietTableau& t, Console& con, const LimitsPage& page) {
  SetTextStyle(con, kStyleNormal);
  for (int row = 1; row <= kLimitsPageRows; ++row) {
    const int i = FoodOnRow(page, row);
    if (IsFood(page, i)) {
      ShowLimit(t, con, i, row);
    } else {
      ClearLineAt(con, kLimitCol, row);
    }
  }
}

// One food's row as the page draws it: its line, then its limit over the line's end.
void RedrawRow(DietTableau& t, const Store& store, Console& con, const LimitsPage& page,
               int row) {
  SetTextStyle(con, kStyleNormal);
  ClearLineAt(con, 1, row);
  const int i = FoodOnRow(page, row);
  if (!IsFood(page, i)) return;
  con.Write(FoodLimitLine(store, i));
  ShowLimit(t, con, i, row);
}

// A refusal on row 25 from column 45, in reverse video, cursor kept; a shorter message
// does not leave the end of a longer one behind.
void ShowRefusal(Console& con, std::string_view text) {
  const int col = con.WhereX(), row = con.WhereY();
  SetTextStyle(con, kStyleNormal);
  ClearLineAt(con, kMessageCol, 25);
  con.GotoXY(col, row);
  WriteAtKeepCursor(con, text, 25, kMessageCol, kStyleReverse);
}

void DrawPage(const Store& store, Console& con, LimitsPage& page, int bottom) {
  con.ClearScreen();
  WriteAtKeepCursor(con, " PgUp  PgDn  Up  Down  Q ", 25, 11, kStyleReverse);
  page = PageBounds(bottom, store.FoodCount);
  for (int i = page.top; i <= page.bottom; ++i) con.WriteLn(FoodLimitLine(store, i));
  CursorOff(con);
}

// A new limit for the food on `row`, asked again while it is refused. A value
// typed on a row below the last food changes nothing.
void EditLimit(DietTableau& t, Store& store, Console& con, const LimitsPage& page,
               int row) {
  for (;;) {
    con.GotoXY(kLimitCol, row);
    SetTextStyle(con, kStyleReverse);
    con.ClearToEndOfLine();
    store.InputLine = con.ReadLine(kTypedLength);
    const double v = ParseAmount(store.InputLine, store.ValErrorPos);
    // A long line wraps into the next row while it is typed; that row is drawn again.
    const bool wrapped = con.WhereY() > row + 1;
    bool refused = true;
    if (v >= kLimitCeiling) {
      ShowRefusal(con, "Food limit must be less than 100");
    } else if (v < 0) {
      // A negative limit would put the starting point outside its limit row.
      ShowRefusal(con, "Food limit cannot be negative");
    } else {
      refused = false;
    }
    SetTextStyle(con, kStyleNormal);
    if (wrapped && row < ScreenMemory::kRows - 1) RedrawRow(t, store, con, page, row + 1);
    if (refused) continue;
    const int i = FoodOnRow(page, row);
    if (!IsFood(page, i)) return;
    SetFoodLimit(t, store, i, v);
    if (v == 0) RemoveFood(t, i);
    return;
  }
}

}  // namespace

LimitsPage PageBounds(int bottom, int n) {
  LimitsPage page;
  page.bottom = std::min(std::max(bottom, kLimitsPageRows), n);
  page.top = std::max(page.bottom - (kLimitsPageRows - 1), 1);
  return page;
}

std::string FoodLimitLine(const Store& store, int i) {
  const std::string line = "Allowable servings of " + store.FoodName[i].str() + " at " +
                           store.ServingText[i].str() + " each:";
  return CutTo(line, kMaxLineLength);
}

int LimitColumn(const std::string& text) {
  return std::max(
      1, std::min(kLimitCol, kMaxLineLength + 1 - static_cast<int>(text.size())));
}

void EditFoodLimits(DietTableau& t, Store& store, Console& con) {
  int bottom = kLimitsPageRows, row = 1;
  LimitsPage page;
  bool pageChanged = true;
  for (;;) {
    if (pageChanged) {
      pageChanged = false;
      DrawPage(store, con, page, bottom);
      bottom = page.bottom;
    }
    ShowLimits(t, con, page);
    CursorOn(con);
    con.GotoXY(kLimitCol, row);
    MarkInputField(con, kLimitWidth);
    // Waits for a key that moves or edits; other extended keys are passed over.
    bool moved = false;
    while (!moved) {
      const KeyCode key = PeekKey(con);
      if (IsExtended(key)) {
        const uint8_t scan = KeyScan(key);
        if (scan == kScanUp) {
          row = std::max(row - 2, 0);
        } else if (scan == kScanPgUp || scan == kScanPgDn) {
          bottom += scan == kScanPgUp ? -kLimitsPageRows : kLimitsPageRows;
          row = 0;
          pageChanged = true;
        } else if (scan != kScanDown) {
          con.ReadKeyCode();
          continue;
        }
        con.WriteLn();
        con.ReadKeyCode();
        moved = true;
      } else if (KeyChar(key) == kCharEnter) {
        con.WriteLn();
        con.ReadKeyCode();
        moved = true;
      } else if (KeyChar(key) == 'Q' || KeyChar(key) == 'q') {
        return;
      } else {
        EditLimit(t, store, con, page, row);
        moved = true;
      }
    }
    // Past the last row of the page, the next page.
    if (++row > kLimitsPageRows) {
      bottom += kLimitsPageRows;
      row = 1;
      pageChanged = true;
    }
  }
}
