// libFuzzer harness for a goals file read at sign-in: one shorter than 22 records is the
// run-time error 100; any other gives its 22 values exactly, and sodium 3000.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/console.h"
#include "core/real48.h"
#include "core/store.h"
#include "person/sign_in.h"
#include "platform/fatal.h"
#include "platform/scripted_backend.h"
#include "records/goals_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchDirectory();
  WriteInput("FUZZ", data, size);
  Store store;
  store.Arguments = {"FUZZ"};
  ScriptedBackend backend;
  Console con(backend);
  try {
    SignIn(store, con, true);
  } catch (const FatalError& e) {
    Check(e.code == kErrReadPastEnd && size < kGoalsFileSize);
    return 0;
  }
  Check(size >= kGoalsFileSize);
  Check(store.PersonName.str() == "FUZZ");
  const NutrientRow& goals = store.NutrientMatrix[0];
  for (int j = 1; j <= kNutrientCount; ++j) {
    const double stored = DecodeReal48(data + kGoalRecordSize * (j - 1));
    Check(goals[j] == (j == kSodium ? kSodiumGoal : stored));
  }
  // What the goals editor would write back reads as the same goals.
  const GoalsFileBytes bytes = EncodeGoals(goals);
  for (int j = 1; j <= kNutrientCount; ++j)
    Check(DecodeReal48(bytes.data() + kGoalRecordSize * (j - 1)) == goals[j]);
  return 0;
}
