// libFuzzer harness for a saved test diet retrieved into the sample pantry, as the file
// utilities do it: a file without a whole description changes nothing; any other adds
// the servings of its whole records by name (a damaged end is told first), and no food's
// servings go below 0 or past what a double holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/console.h"
#include "console/file_picker.h"
#include "core/store.h"
#include "pantry/file_utilities.h"
#include "pantry/pantry_files.h"
#include "platform/scripted_backend.h"
#include "records/saved_diet.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

// The sample pantry, loaded once from the data directory.
const Store& SamplePantry() {
  static const Store pantry = [] {
    Store store;
    ScriptedBackend backend;
    Console con(backend);
    store.InputLine = "sample.flb";
    LoadPantry(store, con);
    Check(store.FoodCount > 0);
    return store;
  }();
  return pantry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchDirectory();
  Store store = SamplePantry();
  // An odd-sized input retrieves into a diet that has servings already, and adds.
  const bool adding = size % 2 == 1;
  if (adding) store.TestDiet[1] = 1;
  const Store before = store;
  WriteInput("FUZZ.STD", data, size);

  const SavedDietContents diet = DecodeSavedDiet({data, size});
  ScriptedBackend backend;
  backend.Enter();                     // the only .std file
  if (!diet.Whole) backend.Type(" ");  // the damaged file's notice
  if (!diet.Records.empty()) {
    if (adding) backend.Type("a");
    backend.Type(" ");  // "Press any key to continue"
  }
  Console con(backend);
  FileList files;
  RetrieveTestDiet(store, con, files);
  Check(backend.KeysLeft() == 0);
  const bool wholeRecords =
      size >= kSavedDietRecordSize && size % kSavedDietRecordSize == 0;
  Check(diet.Whole == wholeRecords);
  Check(diet.Records.size() == size / kSavedDietRecordSize);
  if (diet.Records.empty()) Check(store.TestDiet == before.TestDiet);
  for (int i = 1; i <= store.FoodCount; ++i) {
    Check(store.TestDiet[i] >= 0 && std::isfinite(store.TestDiet[i]));
    Check(store.TestDiet[i] >= before.TestDiet[i]);
  }
  return 0;
}
