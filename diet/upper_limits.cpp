#include "diet/upper_limits.h"

#include <sstream>

#include "core/food_units.h"
#include "core/format.h"
#include "diet/totals.h"
#include "platform/files.h"

namespace {

// The nutrients with a limit, in the file's columns.
constexpr int kLimitNutrients[] = {kVitaminA, kVitaminC, kNiacin, kVitaminB6, kFolacin,
                                   kCalcium,  kIron,     kZinc,   kMagnesium, kVitaminE};

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \r");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::optional<UpperLimitTable> ParseUpperLimits(std::string_view text) {
  UpperLimitTable table;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (Trimmed(line).empty() || line[0] == '#') continue;
    const size_t bar = line.find('|');
    if (bar == std::string::npos) return std::nullopt;
    const std::string group = Trimmed(std::string_view(line).substr(0, bar));
    std::istringstream values(line.substr(bar + 1));
    NutrientRow row{};
    for (int j : kLimitNutrients) {
      std::string value;
      if (!(values >> value)) return std::nullopt;
      if (value == "-") continue;
      size_t used = 0;
      try {
        row[j] = std::stod(value, &used);
      } catch (...) {
        return std::nullopt;
      }
      if (used != value.size() || !(row[j] > 0)) return std::nullopt;
    }
    std::string more;
    if (group.empty() || values >> more || !table.emplace(group, row).second)
      return std::nullopt;
  }
  if (table.empty()) return std::nullopt;
  return table;
}

std::string UpperLimitGroup(const LifeStage& stage) {
  const int age = stage.AgeYears;
  if (stage.Female && (stage.Pregnant || stage.Nursing))
    return age <= 18 ? "pregnant or nursing 14-18" : "pregnant or nursing 19-50";
  if (age <= 3) return "1-3";
  if (age <= 8) return "4-8";
  if (age <= 13) return "9-13";
  if (age <= 18) return "14-18";
  if (age <= 50) return "19-50";
  if (age <= 70) return "51-70";
  return "71+";
}

std::optional<NutrientRow> PersonsUpperLimits(const Store& store) {
  if (!OnTodaysIntakes(store) || !store.Stage.Known) return std::nullopt;
  std::optional<InFile> file = InFile::Open(kUpperLimitFileName);
  if (!file) return std::nullopt;
  std::string text, line;
  try {
    while (file->ReadLine(line)) text += line + "\n";
  } catch (...) {
    return std::nullopt;
  }
  const std::optional<UpperLimitTable> table = ParseUpperLimits(text);
  if (!table) return std::nullopt;
  const auto group = table->find(UpperLimitGroup(store.Stage));
  if (group == table->end()) return std::nullopt;
  return group->second;
}

bool PassesUpperLimit(const std::array<double, kNutrientCount + 1>& limitTotals,
                      const NutrientRow& limits, int j) {
  return limits[j] > 0 && limitTotals[j] > limits[j];
}

std::vector<int> LimitsTheMultivitaminPasses(const Store& store) {
  const std::optional<NutrientRow> limits = PersonsUpperLimits(store);
  std::vector<int> passed;
  if (!limits) return passed;
  for (int j = 1; j <= kNutrientCount; ++j)
    if (PassesUpperLimit(MultivitaminLimitParts, *limits, j)) passed.push_back(j);
  return passed;
}

std::string PassedLimitNames(const std::array<double, kNutrientCount + 1>& limitTotals,
                             const NutrientRow& limits) {
  std::string names;
  for (int j = 1; j <= kNutrientCount; ++j)
    if (PassesUpperLimit(limitTotals, limits, j))
      names += (names.empty() ? "" : ", ") + std::string(NutrientNames[j]);
  return names;
}

std::string UpperLimitNote(int j, double limit) {
  std::string note = "over limit " + FormatReal(limit, 0, 0);
  switch (j) {
    case kVitaminA:
      return note + " retinol";
    case kFolacin:
      return note + " folic acid";
    case kNiacin:
    case kMagnesium:
    case kVitaminE:
      return note + " supplement";
    default:
      return note;
  }
}
