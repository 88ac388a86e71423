// For the pantry editor's tests: a scratch directory, a scripted console, a fresh store
// with goals, small foods made in the test, library files written from them, and the
// screens shown while the dialogue ran.
#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "console/console.h"
#include "core/store.h"
#include "pantry/edit_food_library.h"
#include "platform/scripted_backend.h"
#include "records/food_file.h"
#include "records/food_record.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_text.h"

namespace editor_test {

// A food with every value set: calories, fat and saturated fat as given (saturated fat
// in the form the caller needs), the other nutrients 1.
inline FoodRecord Food(const std::string& name, double calories = 100, double fat = 10,
                       double saturatedFat = 40, const std::string& serving = "1 cup") {
  FoodRecord f;
  f.Name = name;
  f.Serving = serving;
  for (int j = 1; j <= kNutrientCount; ++j) f.Nutrient[j] = 1;
  f.Nutrient[kCalories] = calories;
  f.Nutrient[kFat] = fat;
  f.Nutrient[kSaturatedFat] = saturatedFat;
  return f;
}

inline std::string FileBytes(const std::vector<FoodRecord>& foods) {
  const FoodFileBytes file = EncodeFoodFile(foods);
  return std::string(file.Bytes.begin(), file.Bytes.end());
}

// The whole records of a food file as stored (saturated fat in percent); none when the
// file is missing.
inline std::vector<FoodRecord> ReadFoodFile(const std::string& name) {
  const auto bytes = ScratchDirectory::ReadFile(name);
  if (!bytes) return {};
  return DecodeFoodFile({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()},
                        std::numeric_limits<int>::max())
      .Foods;
}

inline std::vector<std::string> Names(const std::vector<FoodRecord>& foods) {
  std::vector<std::string> names;
  for (const FoodRecord& f : foods) names.push_back(f.Name.str());
  return names;
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int j = 1; j <= kNutrientCount; ++j) store.RdaTable(j) = 10;
    store.RdaTable(kCalories) = 2000;
    store.PersonName = "Pat";
    backend.onShow = [this](const ScreenMemory& s) { shown.push_back(s); };
  }

  // Pantry foods 1..n in the order given (working form), TestDiet servings 1..n.
  void SetPantry(const std::vector<std::string>& names) {
    store.FoodCount = static_cast<int>(names.size());
    for (int i = 1; i <= store.FoodCount; ++i) {
      store.FoodName[i] = names[i - 1];
      store.ServingText[i] = "1 each";
      for (int j = 1; j <= kNutrientCount; ++j) store.NutrientMatrix[i][j] = i;
      store.TestDiet[i] = i;
    }
  }
  std::vector<std::string> PantryNames() const {
    std::vector<std::string> names;
    for (int i = 1; i <= store.FoodCount; ++i) names.push_back(store.FoodName[i].str());
    return names;
  }
  void FullPantry() {
    std::vector<std::string> names;
    for (int i = 1; i <= PantryCapacity; ++i)
      names.push_back("Food " + std::to_string(1000 + i));
    SetPantry(names);
  }

  static void WriteLibrary(const std::string& name,
                           const std::vector<FoodRecord>& foods) {
    ScratchDirectory::WriteFile(name, FileBytes(foods));
  }
  void Keys(const std::string& text) { backend.Type(text); }

  // True when some screen shown has the text on the row (anywhere when row is 0).
  bool Saw(const std::string& text, int row = 0) const {
    for (const ScreenMemory& s : shown)
      for (int r = row ? row : 1; r <= (row ? row : 25); ++r)
        if (RowText(s, r).find(text) != std::string::npos) return true;
    return false;
  }
  // The last screen shown with the text.
  const ScreenMemory* ScreenWith(const std::string& text) const {
    for (auto s = shown.rbegin(); s != shown.rend(); ++s)
      for (int r = 1; r <= 25; ++r)
        if (RowText(*s, r).find(text) != std::string::npos) return &*s;
    return nullptr;
  }

  ScratchDirectory dir;
  ScriptedBackend backend;
  Console con{backend};
  Store store;
  FileList files;
  std::vector<ScreenMemory> shown;  // every screen shown: at each key wait and pause
};

}  // namespace editor_test
