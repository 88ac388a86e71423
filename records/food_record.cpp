/*
 * Packs a food record into its fixed byte layout and back, and separately changes saturated fat
 * between percent and grams. Encoding and decoding leave that fat as they find it, so a caller
 * wanting grams follows DecodeFoodRecord with ToWorkingForm, and calls ToFileForm before
 * EncodeFoodRecord.
 */
#include "records/food_record.h"

#include <algorithm>

#include "core/real48.h"

namespace {

constexpr int kTextField = 26;  // length byte and 25 characters

// Zeroing the whole field first means a short text leaves no stray bytes behind it, so equal
// records encode to equal bytes.
void PutText(const FoodText& text, uint8_t* field) {
  std::fill(field, field + kTextField, uint8_t{0});
  field[0] = static_cast<uint8_t>(text.size());
  std::copy(text.str().begin(), text.str().end(), field + 1);
}

// The value a file will hold; one it cannot hold is kept, for EncodeFoodRecord to refuse.
double AsStored(double value) {
  const auto bytes = EncodeReal48(value);
  return bytes ? DecodeReal48(*bytes) : value;
}

FoodText GetText(const uint8_t* field) {
  const int length = std::min<int>(field[0], FoodText::kCapacity);
  return FoodText(std::string_view(reinterpret_cast<const char*>(field + 1), length));
}

}  // namespace

std::optional<FoodRecordBytes> EncodeFoodRecord(const FoodRecord& record) {
  FoodRecordBytes out{};
  PutText(record.Name, out.data() + kNameOffset);
  PutText(record.Serving, out.data() + kServingOffset);
  for (int j = 1; j <= kNutrientCount; ++j) {
    const auto value = EncodeReal48(record.Nutrient[j]);
    // One value that cannot be encoded drops the whole record, so a caller never gets a partly
    // filled one.
    if (!value) return std::nullopt;
    std::copy(value->begin(), value->end(), out.data() + kNutrientOffset + 6 * (j - 1));
  }
  return out;
}

FoodRecord DecodeFoodRecord(const uint8_t* bytes) {
  FoodRecord record;
  record.Name = GetText(bytes + kNameOffset);
  record.Serving = GetText(bytes + kServingOffset);
  for (int j = 1; j <= kNutrientCount; ++j) {
    record.Nutrient[j] = DecodeReal48(bytes + kNutrientOffset + 6 * (j - 1));
  }
  return record;
}

double SaturatedFatGrams(double percent, double fat) { return (percent * fat) / 100; }

double SaturatedFatPercent(double grams, double fat) {
  // With 5 g of 20 g fat this gives 25. The test also keeps a zero fat from being a divisor.
  return fat > 0 ? (100 * grams) / fat : grams;
}

FoodRecord ToWorkingForm(const FoodRecord& fileForm) {
  FoodRecord working = fileForm;
  working.Nutrient[kSaturatedFat] =
      SaturatedFatGrams(fileForm.Nutrient[kSaturatedFat], fileForm.Nutrient[kFat]);
  return working;
}

FoodRecord ToFileForm(const FoodRecord& workingForm) {
  FoodRecord file = workingForm;
  // Only the divisor is rounded here; the fat field itself keeps its full value until encoding.
  file.Nutrient[kSaturatedFat] = SaturatedFatPercent(
      workingForm.Nutrient[kSaturatedFat], AsStored(workingForm.Nutrient[kFat]));
  return file;
}
