/*
 * Converts the daily goals between a row indexed from 1 and packed 6-byte records, and reads or
 * writes them as a file. Goal j sits at byte 6 * (j - 1), so goal 22 takes bytes 126 to 131.
 */
#include "records/goals_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fatal.h"

Real48Bytes GoalRecord(double goal) {
  // This comes before the clamp, which would let a value that is not a number through.
  if (std::isnan(goal)) goal = 0;
  goal = std::clamp(goal, -kReal48Max, kReal48Max);
  return EncodeReal48(goal).value_or(Real48Bytes{});
}

GoalsFileBytes EncodeGoals(const NutrientRow& goals) {
  GoalsFileBytes bytes{};
  for (int j = 1; j <= kNutrientCount; ++j) {
    Real48Bytes record = GoalRecord(goals[j]);
    std::memcpy(bytes.data() + kGoalRecordSize * (j - 1), record.data(), kGoalRecordSize);
  }
  return bytes;
}

std::optional<NutrientRow> DecodeGoals(std::span<const uint8_t> bytes) {
  if (bytes.size() < kGoalsFileSize) return std::nullopt;
  NutrientRow goals{};
  for (int j = 1; j <= kNutrientCount; ++j)
    goals[j] = DecodeReal48(bytes.data() + kGoalRecordSize * (j - 1));
  return goals;
}

NutrientRow ReadGoals(InFile& file) {
  GoalsFileBytes bytes;
  if (!file.ReadRecord(bytes.data(), bytes.size())) RuntimeError(kErrReadPastEnd);
  // The buffer is exactly kGoalsFileSize long, so DecodeGoals has a row to return and the
  // dereference holds.
  return *DecodeGoals(bytes);
}

void WriteGoalsFile(std::string_view name, const NutrientRow& goals) {
  int error = 0;
  std::optional<OutFile> file = OutFile::Create(name, &error);
  if (!file) RuntimeError(error);
  GoalsFileBytes bytes = EncodeGoals(goals);
  file->Write(bytes.data(), bytes.size());
  file->Close();
}
