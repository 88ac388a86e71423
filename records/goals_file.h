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

// The 22 goals in a goals file's bytes; nothing when it is shorter than 22 records.
// Bytes past the 22nd record are ignored.
std::optional<NutrientRow> DecodeGoals(std::span<const uint8_t> bytes);

// Reads records 1..22 from the start of an open goals file into goals[1..22]. Bytes past
// the 22nd record are ignored; a file shorter than 22 records is the run-time error 100.
NutrientRow ReadGoals(InFile& file);

// Creates (or replaces) the goals file `name` with goals[1..22]. A file that cannot be
// created is the run-time error with the DOS code of the failure.
void WriteGoalsFile(std::string_view name, const NutrientRow& goals);
