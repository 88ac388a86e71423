// The screen and keyboard routines every screen is built from: text styles, cursor
// shapes, text at a row and column, boxed captions, the frame around the screen's text,
// reverse-video input fields, restricted key reading and the yes/no question.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "core/store.h"

// Style bits: 1 reverse, 2 bright, 4 blinking. kHotLetter selects the caption form of
// WriteAt: normal video with a bright first letter.
inline constexpr int kStyleNormal = 0;
inline constexpr int kStyleReverse = 1;
inline constexpr int kStyleBright = 2;
inline constexpr int kStyleReverseBright = 3;  // reverse; its bright bit shows nothing
inline constexpr int kStyleBlinkReverse = 5;
inline constexpr int kStyleReverseBlinking = 7;
inline constexpr int kHotLetter = 99;

// The attribute byte of a style (0..7).
uint8_t StyleAttribute(int style);

void SetTextStyle(Console& con, int style);
// Moves to column (clamped to 1..79) of the current row.
void TabTo(Console& con, int column);
void ClearLineAt(Console& con, int column, int row);
// Writes at most 79 characters at (row, column) in style, then returns to style 0.
void WriteAt(Console& con, std::string_view text, int row, int column, int style);
void WriteAtKeepCursor(Console& con, std::string_view text, int row, int column,
                       int style);
// A one-line double box around text, its left edge at the cursor (rows y-1..y+1).
void WriteBoxed(Console& con, std::string_view text, int style);
// A double frame around all non-blank text on the screen, one blank column either side.
void FrameScreenContent(Console& con, int style);
// Gives width cells from the cursor on the attribute 0x70, characters unchanged.
void MarkInputField(Console& con, int width);

void CursorOff(Console& con);
void CursorOn(Console& con);       // a full block
void CursorRestore(Console& con);  // the normal two-line cursor

// Waits for a key and returns its code without taking it.
KeyCode PeekKey(Console& con);
// "Press any key": waits for a key and takes all of it; returns it.
KeyCode WaitForAnyKey(Console& con);
// Reads keys until one of allowed is typed (any first key when allowed is empty); ext
// keeps the scan code of the last extended key read, 0 if none.
void ReadKeyFrom(Console& con, std::string_view allowed, char& key, char& ext);
// Waits for y, Y, n or N; returns it upper-cased and leaves it in LastKey.
char AskYesNo(Console& con, Store& store);
// Clears the screen, asks at column 10 of row 10 with the block cursor; answer in
// LastKey.
void AskQuestion(Console& con, Store& store, std::string_view text);
