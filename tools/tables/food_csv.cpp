/*
 * Turns three kinds of CSV text into foods and writes two of them back. The readers share one
 * path: ParseCsv splits the text, HeaderMatches settles the columns, then the rows below the
 * header are checked and converted in order. The first mistake puts its line and message in the
 * caller's error and ends the reading with nothing, so a partial list does not come back. A row's
 * column count is tested before its fields are indexed, and the later helpers rely on that order.
 * The writers build their headers from the same functions as the readers, which keeps both sides
 * in one column order.
 */
#include "tools/tables/food_csv.h"

#include <cmath>

#include "core/nutrients.h"
#include "core/real48.h"

namespace {

// Only the ASCII letters A to Z change; other bytes pass through, so the result does not depend on
// the locale.
std::string Lower(std::string_view text) {
  std::string out;
  for (char c : text)
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// Takes off spaces and tabs but not line ends, which a quoted field may hold. A field of blanks
// alone comes back empty.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : ",") + name;
  return out;
}

// The first row must name the columns; names match without regard to case or blanks.
// A header may leave out trailing optional columns, down to `required`.
bool HeaderMatches(const std::vector<CsvRow>& rows, const std::vector<std::string>& names,
                   size_t required, TextError& error) {
  const std::string expected = "the first line must be the header " + Joined(names);
  if (rows.empty()) {
    error = {1, expected};
    return false;
  }
  const auto& fields = rows[0].fields;
  // The upper bound also keeps names[k] in range below. With the pick list's five names and
  // required = 4, headers of four or five columns go on to the name check.
  bool ok = fields.size() >= required && fields.size() <= names.size();
  for (size_t k = 0; ok && k < fields.size(); ++k) {
    ok = Lower(Trimmed(fields[k])) == Lower(names[k]);
  }
  if (!ok) error = {rows[0].line, expected};
  return ok;
}

// Must run before anything indexes row.fields: the helpers below take a column number and do not
// check it.
bool ColumnCountIs(const CsvRow& row, size_t low, size_t high, std::string_view what,
                   TextError& error) {
  if (row.fields.size() >= low && row.fields.size() <= high) return true;
  error = {row.line, std::to_string(row.fields.size()) + " columns, " +
                         std::string(what) + " has " + std::to_string(high)};
  return false;
}

// Measures the field after ParseCsv took its quotes off but before any trimming, so blanks at the
// ends count towards the 25.
bool TextFits(const CsvRow& row, int column, std::string_view what, TextError& error) {
  const std::string& text = row.fields[column];
  if (text.size() <= 25) return true;
  error = {row.line, std::string(what) + " \"" + text + "\" has " +
                         std::to_string(text.size()) + " characters; at most 25 fit"};
  return false;
}

// Settles only whether the text is a number. One too large for a double, such as 1e999, comes
// through as an infinity, so callers must check the range themselves: ReadPick with isfinite,
// ReadFoodCsv with EncodeReal48.
std::optional<double> Number(const CsvRow& row, int column, std::string_view what,
                             TextError& error) {
  const auto value = ParseDecimal(row.fields[column]);
  if (!value) {
    error = {row.line,
             std::string(what) + ": \"" + row.fields[column] + "\" is not a number"};
  }
  return value;
}

// Nutrients count from 1 and follow two text columns, so nutrient j stands at field index 1 + j;
// ReadFoodCsv depends on this.
std::vector<std::string> FoodCsvHeader() {
  std::vector<std::string> names = {"Name", "Serving"};
  for (int j = 1; j <= kNutrientCount; ++j) names.emplace_back(NutrientNames[j]);
  return names;
}

// ReadSourceCsv relies on this order by position: Origin at index 4, figure k at 5 + k, and the
// note last, at index 31 with 26 figures.
std::vector<std::string> SourceCsvHeader() {
  std::vector<std::string> names = {"NDB_No", "Name", "Serving", "Grams", "Origin"};
  for (const auto& field : kSourceFields) names.emplace_back(field.name);
  names.emplace_back("Note");
  return names;
}

const std::vector<std::string> kPickListHeader = {"NDB_No", "Name", "Serving", "Grams",
                                                  "Origin"};

// The columns a source CSV and a pick list share: NDB number, name, serving, grams.
bool ReadPick(const CsvRow& row, UsdaFood& food, TextError& error) {
  food.line = row.line;
  food.ndb = Trimmed(row.fields[0]);
  // The number stays text, so "01001" keeps the leading zero that IsAnimalGroup and the table
  // lookup need. Empty text is tested apart because find_first_not_of finds nothing wrong in it.
  if (food.ndb.empty() || food.ndb.find_first_not_of("0123456789") != std::string::npos) {
    error = {row.line, "NDB_No: \"" + row.fields[0] + "\" is not an NDB number"};
    return false;
  }
  if (!TextFits(row, 1, "the name", error) || !TextFits(row, 2, "the serving", error)) {
    return false;
  }
  food.name = row.fields[1];
  food.serving = row.fields[2];
  const auto grams = Number(row, 3, "Grams", error);
  if (!grams) return false;
  // Written as a negated comparison so that a value that does not compare at all would be refused
  // too; isfinite refuses the infinity of an oversized number.
  if (!(*grams > 0) || !std::isfinite(*grams)) {
    error = {row.line, "Grams: a serving weighs more than 0 g"};
    return false;
  }
  food.grams = *grams;
  // A default taken from the food group. ReadOrigin overwrites it, so it has to run after
  // ReadPick.
  food.animal = IsAnimalGroup(food.ndb);
  return true;
}

// Sets food.animal only when the word is known; on failure the value from ReadPick is left as it
// was.
bool ReadOrigin(const CsvRow& row, int column, UsdaFood& food, TextError& error) {
  const std::string origin = Lower(Trimmed(row.fields[column]));
  if (origin == "animal" || origin == "plant") {
    food.animal = origin == "animal";
    return true;
  }
  error = {row.line,
           "Origin: \"" + row.fields[column] + "\" is neither animal nor plant"};
  return false;
}

// The shortest text that reads back as the very same double, not merely the same Real48: 28.35 is
// written "28.35", not with 17 digits.
std::string ExactText(double value) {
  return ShortestDecimal(value, [&](double x) { return x == value; });
}

}  // namespace

std::optional<std::vector<FoodRecord>> ReadFoodCsv(std::string_view text,
                                                   TextError& error) {
  const auto rows = ParseCsv(text, error);
  if (!rows) return std::nullopt;
  const auto header = FoodCsvHeader();
  if (!HeaderMatches(*rows, header, header.size(), error)) return std::nullopt;
  std::vector<FoodRecord> foods;
  for (size_t r = 1; r < rows->size(); ++r) {
    const CsvRow& row = (*rows)[r];
    if (!ColumnCountIs(row, kFoodCsvColumns, kFoodCsvColumns, "a food", error) ||
        !TextFits(row, 0, "the name", error) || !TextFits(row, 1, "the serving", error)) {
      return std::nullopt;
    }
    FoodRecord working;
    // Both lengths were checked above, so the whole text goes into the record.
    working.Name.Assign(row.fields[0]);
    working.Serving.Assign(row.fields[1]);
    for (int j = 1; j <= kNutrientCount; ++j) {
      const auto value = Number(row, 1 + j, NutrientNames[j], error);
      if (!value) return std::nullopt;
      // Saturated fat is stored as a percentage, checked below.
      if (j != kSaturatedFat && !EncodeReal48(*value)) {
        error = {row.line, std::string(NutrientNames[j]) + ": " +
                               Trimmed(row.fields[1 + j]) +
                               " is beyond the Real48 range"};
        return std::nullopt;
      }
      working.Nutrient[j] = *value;
    }
    // Needs all the nutrients filled in, since the percentage comes from both the fat and the
    // saturated fat.
    FoodRecord file = ToFileForm(working);
    // The range is tested after the conversion because a harmless number of grams can become a
    // huge percentage: 1 g against 1e-37 g of fat is 1e39 percent, more than a Real48 holds. With
    // no fat there is no percentage to speak of, and the message leaves those words out.
    if (!EncodeReal48(file.Nutrient[kSaturatedFat])) {
      const bool percent = file.Nutrient[kFat] > 0;
      error = {row.line, "Saturated fat: " + Trimmed(row.fields[1 + kSaturatedFat]) +
                             " is beyond the Real48 range" +
                             (percent ? " as a percentage of the fat" : "")};
      return std::nullopt;
    }
    foods.push_back(std::move(file));
  }
  return foods;
}

// Expects foods in file form. Saturated fat is the one value that is converted back; the others
// are written as they are stored.
std::string WriteFoodCsv(const std::vector<FoodRecord>& fileForm) {
  std::string out = CsvLine(FoodCsvHeader());
  for (const auto& food : fileForm) {
    std::vector<std::string> fields = {food.Name.str(), food.Serving.str()};
    for (int j = 1; j <= kNutrientCount; ++j) {
      if (j != kSaturatedFat) {
        fields.push_back(Real48Text(food.Nutrient[j]));
        continue;
      }
      // The grams a reader turns back into this very percentage.
      const double fat = RoundToReal48(food.Nutrient[kFat]);
      // The target of the search below. Encoded values are compared rather than doubles, so the
      // search can stop at fewer digits as soon as the stored result is the same.
      const auto stored = EncodeReal48(food.Nutrient[kSaturatedFat]);
      // A starting point only, which the search rounds. With 10 g of fat and 50 percent stored it
      // is 5, and "5" is accepted if it encodes to that same 50 percent. Without fat the stored
      // value is used unchanged.
      const double grams =
          fat > 0 ? SaturatedFatGrams(food.Nutrient[j], fat) : food.Nutrient[j];
      fields.push_back(ShortestDecimal(grams, [&](double g) {
        return EncodeReal48(SaturatedFatPercent(g, fat)) == stored;
      }));
    }
    out += CsvLine(fields);
  }
  return out;
}

std::optional<std::vector<UsdaFood>> ReadSourceCsv(std::string_view text,
                                                   TextError& error) {
  const auto rows = ParseCsv(text, error);
  if (!rows) return std::nullopt;
  const auto header = SourceCsvHeader();
  if (!HeaderMatches(*rows, header, header.size(), error)) return std::nullopt;
  std::vector<UsdaFood> foods;
  for (size_t r = 1; r < rows->size(); ++r) {
    const CsvRow& row = (*rows)[r];
    UsdaFood food;
    // The three checks run in this order: the count makes the indexing valid, ReadPick sets the
    // default origin, and ReadOrigin replaces it with the column's word, which is required here.
    if (!ColumnCountIs(row, kSourceCsvColumns, kSourceCsvColumns, "a source food",
                       error) ||
        !ReadPick(row, food, error) || !ReadOrigin(row, 4, food, error)) {
      return std::nullopt;
    }
    for (int k = 0; k < kSourceFieldCount; ++k) {
      // The figure is checked as a number but kept as text, so an empty one stays distinct from
      // "0" and the writer gives back the digits as they were read.
      const std::string figure = Trimmed(row.fields[5 + k]);
      if (auto fault = FigureFault(kSourceFields[k].name, figure)) {
        error = {row.line, std::move(*fault)};
        return std::nullopt;
      }
      food.per100g[k] = figure;
    }
    // Free text, taken without trimming or a length limit, unlike the name and serving.
    food.note = row.fields.back();
    foods.push_back(std::move(food));
  }
  return foods;
}

// Figures are copied as text, so no digits are lost or added; only the grams are formatted from a
// number, by ExactText.
std::string WriteSourceCsv(const std::vector<UsdaFood>& foods) {
  std::string out = CsvLine(SourceCsvHeader());
  for (const auto& food : foods) {
    std::vector<std::string> fields = {food.ndb, food.name, food.serving,
                                       ExactText(food.grams),
                                       food.animal ? "animal" : "plant"};
    for (const auto& figure : food.per100g) fields.push_back(figure);
    fields.push_back(food.note);
    out += CsvLine(fields);
  }
  return out;
}

std::optional<std::vector<UsdaFood>> ReadPickList(std::string_view text,
                                                  TextError& error) {
  const auto rows = ParseCsv(text, error);
  if (!rows) return std::nullopt;
  // Four columns are enough: Origin is the optional fifth name of the header.
  if (!HeaderMatches(*rows, kPickListHeader, 4, error)) return std::nullopt;
  std::vector<UsdaFood> picks;
  for (size_t r = 1; r < rows->size(); ++r) {
    const CsvRow& row = (*rows)[r];
    UsdaFood pick;
    // A row may have four or five columns whatever the header has, so rows with and without an
    // origin can stand in one list.
    if (!ColumnCountIs(row, 4, 5, "a pick", error) || !ReadPick(row, pick, error)) {
      return std::nullopt;
    }
    // The size is tested first because fields[4] exists only in a row of five. A blank origin
    // keeps the default from the food group; any other word must be one ReadOrigin knows.
    if (row.fields.size() == 5 && !Trimmed(row.fields[4]).empty() &&
        !ReadOrigin(row, 4, pick, error)) {
      return std::nullopt;
    }
    picks.push_back(std::move(pick));
  }
  return picks;
}
