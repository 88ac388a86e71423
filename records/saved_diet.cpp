#include "records/saved_diet.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/real48.h"

SavedDietBytes EncodeSavedDietRecord(const SavedDietRecord& record) {
  SavedDietBytes out{};
  out[kDietTextOffset] = static_cast<uint8_t>(record.Text.size());
  std::copy(record.Text.str().begin(), record.Text.str().end(),
            out.begin() + kDietTextOffset + 1);
  // Replacing what is not a number and clamping the rest leaves a value EncodeReal48 can hold,
  // which the dereference below relies on.
  const double servings = std::isnan(record.Servings)
                              ? 0
                              : std::clamp(record.Servings, -kReal48Max, kReal48Max);
  const Real48Bytes value = *EncodeReal48(servings);
  std::copy(value.begin(), value.end(), out.begin() + kDietServingsOffset);
  return out;
}

SavedDietRecord DecodeSavedDietRecord(const uint8_t* bytes) {
  const int length = std::min<int>(bytes[kDietTextOffset], FoodText::kCapacity);
  SavedDietRecord record;
  record.Text = std::string_view(
      reinterpret_cast<const char*>(bytes + kDietTextOffset + 1), length);
  record.Servings = DecodeReal48(bytes + kDietServingsOffset);
  return record;
}

SavedDietContents DecodeSavedDiet(std::span<const uint8_t> bytes) {
  SavedDietContents contents;
  contents.PartBytes = static_cast<long>(bytes.size() % kSavedDietRecordSize);
  contents.Whole = contents.PartBytes == 0 && bytes.size() >= kSavedDietRecordSize;
  const size_t wholeBytes = bytes.size() - contents.PartBytes;
  for (size_t at = 0; at < wholeBytes; at += kSavedDietRecordSize)
    contents.Records.push_back(DecodeSavedDietRecord(bytes.data() + at));
  return contents;
}

std::vector<uint8_t> EncodeSavedDiet(std::span<const SavedDietRecord> records) {
  std::vector<uint8_t> bytes;
  for (const SavedDietRecord& record : records) {
    const SavedDietBytes one = EncodeSavedDietRecord(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

std::vector<SavedDietRecord> SavedDietOf(const Store& store,
                                         const FoodText& description) {
  // The description goes in even when no food has servings, so a saved diet has at least the one
  // record DecodeSavedDiet demands.
  std::vector<SavedDietRecord> records{{description, 0}};
  for (int i = 1; i <= store.FoodCount; ++i)
    if (store.TestDiet[i] > 0) records.push_back({store.FoodName[i], store.TestDiet[i]});
  return records;
}

int LastFoodNamed(const Store& store, const FoodText& name) {
  for (int i = store.FoodCount; i >= 1; --i)
    if (store.FoodName[i] == name) return i;
  return 0;
}

bool AddSavedServings(Store& store, const SavedDietRecord& food) {
  const int i = LastFoodNamed(store, food.Text);
  if (i == 0) return false;
  // Servings add up: if foods 2 and 5 share a name and were saved with 1 and 2 servings, both
  // records go to food 5, which gains 3. The result tells only whether the name was found, so 0
  // servings still give true.
  if (food.Servings > 0) store.TestDiet[i] += food.Servings;
  return true;
}
