// libFuzzer harness for a goals file read at sign-in: plain text is not taken as goals
// and the name is asked again; one shorter than 22 records gives the goals of its whole
// records (the others 0) in the goals editor; any other gives its 22 values exactly; and
// always sodium 3000, the file left as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "core/real48.h"
#include "core/store.h"
#include "person/sign_in.h"
#include "platform/keys.h"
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
  // A damaged file's offer: the editor on the goals read, left at once; a text file's
  // name question: given up with Esc.
  backend.Type("2");
  backend.Extended(kScanPgDn);
  backend.Type("\x1b");
  Console con(backend);
  const bool signedIn = SignIn(store, con, true);
  const GoalsFileContents contents = DecodeGoalsFile({data, size});
  Check(signedIn == !contents.IsText);
  Check(contents.Whole() == (size >= kGoalsFileSize));
  if (!signedIn) return 0;
  Check(store.PersonName.str() == "FUZZ");
  const NutrientRow& goals = store.NutrientMatrix[0];
  for (int j = 1; j <= kNutrientCount; ++j) {
    const double stored =
        j <= contents.GoalsRead ? DecodeReal48(data + kGoalRecordSize * (j - 1)) : 0;
    Check(goals[j] == (j == kSodium ? kSodiumGoal : stored));
  }
  // The file is left as it was.
  Check(ReadScratchFile("FUZZ") ==
        std::string(reinterpret_cast<const char*>(data), size));
  // What the goals editor would write back reads as the same goals.
  const GoalsFileBytes bytes = EncodeGoals(goals);
  for (int j = 1; j <= kNutrientCount; ++j)
    Check(DecodeReal48(bytes.data() + kGoalRecordSize * (j - 1)) == goals[j]);
  return 0;
}
