#include "tools/tables/usda_abbrev.h"

#include <cmath>

#include "core/nutrients.h"
#include "tools/tables/usda_origin.h"

namespace {

// The position of a field in kSourceFields, found when compiling (a name that is not
// there does not compile).
consteval int FieldIndex(std::string_view name) {
  for (int k = 0; k < kSourceFieldCount; ++k) {
    if (kSourceFields[k].name == name) return k;
  }
  throw "no such field";
}

constexpr int kRetinol = FieldIndex("Retinol");
constexpr int kBetaCarot = FieldIndex("Beta_Carot");
constexpr int kAlphaCarot = FieldIndex("Alpha_Carot");
constexpr int kBetaCrypt = FieldIndex("Beta_Crypt");
constexpr int kVitAIu = FieldIndex("Vit_A_IU");
static_assert(kVitAIu - kRetinol == 4, "the vitamin A fields stand together");
constexpr int kVitE = FieldIndex("Vit_E");
constexpr int kVitARae = FieldIndex("Vit_A_RAE");
constexpr int kFolateDfe = FieldIndex("Folate_DFE");
constexpr int kFolicAcid = FieldIndex("Folic_Acid");
constexpr int kFirstTodayField = kVitARae;

// The source field of each nutrient j; vitamin A (j = 8) is computed.
constexpr std::array<int, kNutrientCount + 1> kFieldOfNutrient = {
    -1,
    FieldIndex("Energ_Kcal"),
    FieldIndex("Protein"),
    FieldIndex("Carbohydrt"),
    FieldIndex("Lipid_Tot"),
    FieldIndex("FA_Sat"),
    FieldIndex("Cholestrl"),
    FieldIndex("Fiber_TD"),
    -1,
    FieldIndex("Vit_C"),
    FieldIndex("Thiamin"),
    FieldIndex("Riboflavin"),
    FieldIndex("Niacin"),
    FieldIndex("Vit_B6"),
    FieldIndex("Vit_B12"),
    FieldIndex("Folate_Tot"),
    FieldIndex("Sodium"),
    FieldIndex("Calcium"),
    FieldIndex("Iron"),
    FieldIndex("Potassium"),
    FieldIndex("Zinc"),
    FieldIndex("Magnesium"),
    FieldIndex("Vit_E"),
};

bool Empty(const UsdaFood& food, int field) { return food.per100g[field].empty(); }

// Gives 0 for an empty field and also for text that does not parse, without a report. Mistakes
// therefore have to be caught earlier, by FigureFault when the rows are read.
double Figure(const UsdaFood& food, int field) {
  if (Empty(food, field)) return 0;
  return ParseDecimal(food.per100g[field]).value_or(0);
}

}  // namespace

// Empty fields are kept, the last one too, so positions stay true to the table: "~01001~^~0100~^^"
// gives "01001", "0100", "" and "".
std::vector<std::string> SplitUsdaLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
    line.remove_suffix(1);
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t end = line.find('^', start);
    std::string_view field = line.substr(
        start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // The length test matters for a field that is a single "~": it is both front and back, and
    // size() - 2 would wrap around. "~~" becomes an empty text.
    if (field.size() >= 2 && field.front() == '~' && field.back() == '~') {
      field = field.substr(1, field.size() - 2);
    }
    fields.emplace_back(field);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

std::optional<std::string> FigureFault(std::string_view name, std::string_view figure) {
  if (figure.empty()) return std::nullopt;
  const std::optional<double> value = ParseDecimal(figure);
  if (!value)
    return std::string(name) + ": \"" + std::string(figure) + "\" is not a number";
  // Refuses negative figures and the infinity that an oversized number such as 1e999 parses to.
  if (!(*value >= 0) || !std::isfinite(*value))
    return std::string(name) + ": " + std::string(figure) +
           " is not a figure of the table";
  return std::nullopt;
}

bool ForEachUsdaLine(
    std::string_view text,
    const std::function<bool(const std::vector<std::string>&, int)>& row) {
  return ForEachLine(text, [&](std::string_view content, int line) {
    return content.empty() || row(SplitUsdaLine(content), line);
  });
}

std::optional<std::vector<std::string>> SplitAbbrevLine(std::string_view line) {
  auto fields = SplitUsdaLine(line);
  if (fields.size() != kAbbrevColumnCount) return std::nullopt;
  return fields;
}

std::optional<AbbrevTable> ReadAbbrevRows(std::istream& table, const NdbSet& wanted,
                                          TextError& error) {
  AbbrevTable rows;
  std::string row;
  // The count is tested before getline, so nothing more is read once the last wanted row is in,
  // and an empty wanted set reads nothing at all. Lines after that point are not checked.
  for (int line = 1; rows.size() < wanted.size() && std::getline(table, row); ++line) {
    // A row begins with its number between tildes: ~01001~^
    const size_t close = row.find('~', 1);
    if (row.empty() || row[0] != '~' || close == std::string::npos) continue;
    // A view into row, valid only until the next getline. The sets compare with std::less<>, so it
    // can be looked up without making a string for each line of the table.
    const std::string_view ndb = std::string_view(row).substr(1, close - 1);
    // When a number occurs again while reading goes on, the first row is kept.
    if (!wanted.contains(ndb) || rows.contains(ndb)) continue;
    auto fields = SplitAbbrevLine(row);
    if (!fields) {
      error = {line, "a food of the table has " + std::to_string(kAbbrevColumnCount) +
                         " fields separated by ^"};
      return std::nullopt;
    }
    for (const auto& field : kSourceFields) {
      // Columns count from 1, the vector from 0. Having all 53 fields makes these indexes valid.
      if (auto fault = FigureFault(field.name, (*fields)[field.column - 1])) {
        error = {line, std::move(*fault)};
        return std::nullopt;
      }
    }
    // Copied out first, because the vector that holds it is moved away in the next step.
    std::string key = (*fields)[0];
    rows.emplace(std::move(key), std::move(*fields));
  }
  return rows;
}

bool IsAnimalGroup(std::string_view ndb) { return IsAnimalFood(GroupOfNumber(ndb), ndb); }

UsdaFood FromAbbrevRow(UsdaFood pick, const std::vector<std::string>& row) {
  // The row must have the full 53 fields, as ReadAbbrevRows ensures; no check is made here. The
  // figures have to be in place before EmptyFieldNote looks at them below.
  for (int k = 0; k < kSourceFieldCount; ++k) {
    pick.per100g[k] = row[kSourceFields[k].column - 1];
  }
  // The table's own short description says which food the figures are.
  const std::string empty = EmptyFieldNote(pick);
  pick.note = row[1] + (empty.empty() ? "" : "; " + empty);
  return pick;
}

// A carotenoid given as "0" is a figure, not an empty field, so even one such zero keeps the
// calculation on the carotenoid formula.
bool VitaminAFromIu(const UsdaFood& food) {
  return Empty(food, kBetaCarot) && Empty(food, kAlphaCarot) && Empty(food, kBetaCrypt) &&
         !Empty(food, kVitAIu);
}

std::string EmptyFieldNote(const UsdaFood& food) {
  std::string empty;
  for (int k = 0; k < kSourceFieldCount; ++k) {
    const bool usedForVitaminA = k >= kRetinol && k <= kVitAIu;
    if (usedForVitaminA || k >= kFirstTodayField || !Empty(food, k)) continue;
    empty += (empty.empty() ? "" : " ") + std::string(kSourceFields[k].name);
  }
  std::string note;
  if (!empty.empty()) note = "empty in the table, taken as 0: " + empty;
  const bool noCarotenoids =
      Empty(food, kBetaCarot) && Empty(food, kAlphaCarot) && Empty(food, kBetaCrypt);
  std::string vitaminA;
  if (VitaminAFromIu(food)) {
    vitaminA =
        food.animal ? "vitamin A from Vit_A_IU / 3.33" : "vitamin A from Vit_A_IU / 10";
    if (!Empty(food, kRetinol)) vitaminA += " (Retinol not used)";
  } else if (noCarotenoids) {
    vitaminA = Empty(food, kRetinol) ? "no vitamin A figures, taken as 0"
                                     : "vitamin A from Retinol alone";
  } else {
    std::string missing;
    for (int k : {kRetinol, kBetaCarot, kAlphaCarot, kBetaCrypt}) {
      if (Empty(food, k))
        missing += (missing.empty() ? "" : " ") + std::string(kSourceFields[k].name);
    }
    if (!missing.empty()) vitaminA = "vitamin A with " + missing + " taken as 0";
  }
  if (!vitaminA.empty()) note += (note.empty() ? "" : "; ") + vitaminA;
  std::string today;
  // (Retinol and Vit_E the notes above already name.)
  for (int k : {kVitARae, kFolateDfe, kFolicAcid}) {
    if (Empty(food, k))
      today += (today.empty() ? "" : " ") + std::string(kSourceFields[k].name);
  }
  if (!today.empty())
    note += std::string(note.empty() ? "" : "; ") +
            "today's units estimated without: " + today;
  return note;
}

// Retinol 10, Beta_Carot 60, Alpha_Carot 12 and Beta_Crypt 12 give 10 + 10 + 2 = 22. On the IU
// path Retinol is left out, not added: 333 IU gives about 100 for an animal food and 33.3 for a
// plant.
double RetinolEquivalents(const UsdaFood& food) {
  if (VitaminAFromIu(food)) return Figure(food, kVitAIu) / (food.animal ? 3.33 : 10.0);
  return Figure(food, kRetinol) + Figure(food, kBetaCarot) / 6 +
         (Figure(food, kAlphaCarot) + Figure(food, kBetaCrypt)) / 12;
}

FoodRecord ServingOf(const UsdaFood& food) {
  FoodRecord record;
  record.Name.Assign(food.name);
  record.Serving.Assign(food.serving);
  for (int j = 1; j <= kNutrientCount; ++j) {
    const double per100g =
        j == kVitaminA ? RetinolEquivalents(food) : Figure(food, kFieldOfNutrient[j]);
    record.Nutrient[j] = (per100g * food.grams) / 100;
  }
  record.Today = TodayOfUsdaFood(food, record.Nutrient);
  return record;
}

TodayFigures TodayOfUsdaFood(const UsdaFood& food, const NutrientRow& serving1989) {
  TodayFigures today = EstimatedToday(serving1989);
  const int fields[kTodayFigureCount] = {kVitARae, kFolateDfe, kVitE, kRetinol,
                                         kFolicAcid};
  for (int f = 0; f < kTodayFigureCount; ++f) {
    if (Empty(food, fields[f])) continue;
    today.Amount[f] = (Figure(food, fields[f]) * food.grams) / 100;
    today.SetEstimate(f, false);
  }
  return today;
}

FoodRecord FoodFileRecord(const UsdaFood& food) { return ToFileForm(ServingOf(food)); }
