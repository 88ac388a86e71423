/*
 * Converts goals to and from a file of consecutive Real48 records, one for each nutrient in order
 * from 1.
 */
#include "person/goals_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fatal.h"

Real48Bytes GoalRecord(double goal) {
  // NaN is replaced first because clamp would let it through; clamp then brings infinities and
  // oversized goals into the range of Real48.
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

NutrientRow ReadGoals(InFile& file) {
  NutrientRow goals{};
  for (int j = 1; j <= kNutrientCount; ++j) {
    Real48Bytes record;
    // A file that ends before the last record raises a run-time error instead of leaving the
    // remaining goals at 0.
    if (!file.ReadRecord(record.data(), record.size())) RuntimeError(kErrReadPastEnd);
    goals[j] = DecodeReal48(record);
  }
  return goals;
}

void WriteGoalsFile(std::string_view name, const NutrientRow& goals) {
  int error = 0;
  std::optional<OutFile> file = OutFile::Create(name, &error);
  if (!file) RuntimeError(error);
  GoalsFileBytes bytes = EncodeGoals(goals);
  file->Write(bytes.data(), bytes.size());
  file->Close();
}
