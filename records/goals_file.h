// The goals file: a file in the current directory named exactly as PersonName, with no
// extension, holding the 22 daily goals as Real48 records in catalogue order (132
// bytes). Writers replace the whole file; readers take the first 22 records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/nutrients.h"
#include "core/real48.h"
#include "core/store.h"
#include "platform/files.h"

inline constexpr int kGoalRecordSize = 6;
inline constexpr int kGoalsFileSize = kNutrientCount * kGoalRecordSize;  // 132

// The sodium goal every sign-in sets for a person on the 1989 allowances, whatever the
// file holds.
inline constexpr double kSodiumGoal = 3000;

using GoalsFileBytes = std::array<uint8_t, kGoalsFileSize>;

// One goal as its record. A value beyond the Real48 range is written as the largest
// Real48 of its sign, rather than refused: the questionnaire's scaling can push a
// table value over the top, and a goal file must always be complete.
Real48Bytes GoalRecord(double goal);

// The 22 goals (goals[1..22]) as the file's bytes.
GoalsFileBytes EncodeGoals(const NutrientRow& goals);

// What a goals file's first 132 bytes hold: goals[1..GoalsRead] from its whole records
// (the others 0). A file of plain text (tabs, line ends and printable characters, ASCII
// or UTF-8) is some other file that has the person's name, a note or a Makefile: no
// goals file is text, because its calorie goal's exponent byte is never a printable
// character (nor a UTF-8 character's first byte) unless that goal is below 0.25.
struct GoalsFileContents {
  NutrientRow Goals{};
  int GoalsRead = 0;  // 0..22
  long Size = 0;      // the whole file's length
  bool IsText = false;
  bool Whole() const { return GoalsRead == kNutrientCount; }
};
GoalsFileContents DecodeGoalsFile(std::span<const uint8_t> bytes);

// The goals as a goals file holds them: each rounded to the nearest Real48, a value
// beyond the range as the largest of its sign.
NutrientRow StoredGoals(const NutrientRow& goals);

// The 22 goals in a goals file's bytes; nothing when it is shorter than 22 records.
// Bytes past the 22nd record are ignored.
std::optional<NutrientRow> DecodeGoals(std::span<const uint8_t> bytes);

// Reads an open goals file from its start: records 1..22, bytes past them ignored.
GoalsFileContents ReadGoals(InFile& file);

// Creates (or replaces) the goals file `name` with goals[1..22]. A file that cannot be
// created is the run-time error with the DOS code of the failure.
void WriteGoalsFile(std::string_view name, const NutrientRow& goals);
