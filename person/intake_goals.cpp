#include "person/intake_goals.h"

#include <algorithm>

#include "core/nutrients.h"
#include "person/calorie_goal.h"
#include "records/goals_file.h"

namespace {

constexpr double kSmokerVitaminC1989 = 30;
constexpr double kSmokerThiamin1989 = 0.2;
constexpr double kSmokerCalcium1989 = 200;
constexpr double kSmokerVitaminCToday = 35;

// The first year of the person's group among the given first years.
int GroupStart(int age, std::initializer_list<int> starts) {
  int group = *starts.begin();
  for (int start : starts)
    if (age >= start) group = start;
  return group;
}

}  // namespace

NutrientRow SignInGoals(const NutrientRow& fileGoals, IntakeStandard standard) {
  NutrientRow goals = fileGoals;
  if (standard == IntakeStandard::kRda1989) goals[kSodium] = kSodiumGoal;
  return goals;
}

std::vector<std::string> DriTableNames(const LifeStage& stage) {
  const int age = stage.AgeYears;
  auto mother = [&](char letter) {
    return letter + std::to_string(GroupStart(age, {14, 19, 31})) + ".dri";
  };
  if (stage.Female && (stage.Pregnant || stage.Nursing)) {
    std::vector<std::string> names;
    if (stage.Pregnant) names.push_back(mother('P'));
    if (stage.Nursing) names.push_back(mother('N'));
    return names;
  }
  if (age < 9) return {age < 4 ? "C1.dri" : "C4.dri"};
  const char sex = stage.Female ? 'F' : 'M';
  return {sex + std::to_string(GroupStart(age, {9, 14, 19, 31, 51, 71})) + ".dri"};
}

NutrientRow LargerOfEach(const NutrientRow& a, const NutrientRow& b) {
  NutrientRow larger{};
  for (int j = 1; j <= kNutrientCount; ++j) larger[j] = std::max(a[j], b[j]);
  return larger;
}

void AddSmokersNeeds(NutrientRow& goals, IntakeStandard standard) {
  if (standard == IntakeStandard::kDri) {
    goals[kVitaminC] += kSmokerVitaminCToday;
    return;
  }
  goals[kVitaminC] += kSmokerVitaminC1989;
  goals[kThiamin] += kSmokerThiamin1989;
  goals[kCalcium] += kSmokerCalcium1989;
}

NutrientRow GoalsFromTable(const NutrientRow& table, double calories,
                           IntakeStandard standard, bool smoker) {
  NutrientRow goals = table;
  goals[kCalories] = calories;
  SetGoalsFromCalories(goals, calories, standard);
  if (smoker) AddSmokersNeeds(goals, standard);
  return goals;
}
