// libFuzzer harness for a base goal table (".rda", 22 lines of numbers) as the
// questionnaire reads it and scales it: every value read is a finite number, and the
// goals made from it for any answers are written as a goals file that reads back finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/real48.h"
#include "person/questionnaire.h"
#include "platform/files.h"
#include "records/goals_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchDirectory();
  WriteInput("FUZZ.RDA", data, size);
  std::optional<InFile> table = InFile::Open("FUZZ.RDA");
  Check(table.has_value());
  const NutrientRow base = ReadBaseTable(*table);
  for (int j = 1; j <= kNutrientCount; ++j) Check(std::isfinite(base[j]));

  // The answers' factors at their ends and in the middle, smoker or not.
  const GoalAnswers answers[] = {
      {.sex = 'F',
       .weightFactor = WeightFactor('F', 85.01),
       .activityFactor = ActivityFactor(1),
       .smoker = false},
      {.sex = 'M',
       .weightFactor = WeightFactor('M', 240.99),
       .activityFactor = ActivityFactor(5),
       .smoker = true},
      {.sex = 'M',
       .weightFactor = 1,
       .activityFactor = ActivityFactor(3),
       .smoker = false},
  };
  for (const GoalAnswers& a : answers) {
    const GoalsFileBytes bytes = EncodeGoals(GoalsFromBase(base, a));
    for (int j = 1; j <= kNutrientCount; ++j) {
      const double goal = DecodeReal48(bytes.data() + kGoalRecordSize * (j - 1));
      Check(std::isfinite(goal) && std::fabs(goal) <= kReal48Max);
    }
  }
  return 0;
}
