// Today's tolerable upper intake levels: the table of the data file "upperlim.txt" (made
// from data/src/upper-limits.md), the group of a person, and which of a day's totals
// pass it. A limit concerns what its source says: vitamin A only preformed retinol,
// folate only folic acid, niacin, magnesium and vitamin E only supplements (the
// multivitamin here); the others the whole day's total. Only for a person on today's
// intakes whose life stage is known; sodium and potassium have none.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store.h"

inline constexpr char kUpperLimitFileName[] = "upperlim.txt";

// The limits of each group by its name ("1-3", "19-50", "pregnant or nursing 19-50"),
// per nutrient in catalogue order, 0 where none applies.
using UpperLimitTable = std::map<std::string, NutrientRow, std::less<>>;

// The table in the file's text: lines "group | v8 v9 ... " (see the file); nothing for
// a text that is not such a table.
std::optional<UpperLimitTable> ParseUpperLimits(std::string_view text);

// The group of a life stage: by age, or pregnant or nursing by age.
std::string UpperLimitGroup(const LifeStage& stage);

// The person's limits, read from the file; nothing when the person is on the 1989
// allowances, the stage is not known, or the file cannot be read.
std::optional<NutrientRow> PersonsUpperLimits(const Store& store);

// Whether the amount of nutrient j a limit is compared with (limit totals, as
// Store::LimitTotals) passes it.
bool PassesUpperLimit(const std::array<double, kNutrientCount + 1>& limitTotals,
                      const NutrientRow& limits, int j);

// The nutrients whose limit the multivitamin alone passes, for the person (none on the
// 1989 allowances or when the limits are not known).
std::vector<int> LimitsTheMultivitaminPasses(const Store& store);

// The names of the nutrients whose limit these limit totals pass: "Niacin, Zinc".
std::string PassedLimitNames(const std::array<double, kNutrientCount + 1>& limitTotals,
                             const NutrientRow& limits);

// What the screens and the report say of a passed limit: "over limit 3000 retinol".
std::string UpperLimitNote(int j, double limit);

// What they say of sodium on today's intakes: an amount to stay below.
inline constexpr std::string_view kSodiumLimitNote = "a limit: stay below";
