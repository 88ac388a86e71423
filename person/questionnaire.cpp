#include "person/questionnaire.h"

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "core/nutrients.h"
#include "person/intake_goals.h"
#include "platform/fatal.h"
#include "records/goals_file.h"

namespace {

// Reference body weights, in pounds, against which the desired weight is compared.
constexpr double kReferenceWeightFemale = 120;
constexpr double kReferenceWeightMale = 154;

constexpr int kBaseLineLength = 25;
constexpr std::string_view kInfantsNotice =
    "This program is not designed for infants.  You must be at least 3.";
constexpr std::string_view kTooOldNotice =
    "You don't need my advice.  Keep eating whatever you're eating now.";

// Only spaces are trimmed, not tabs. The result is a view into the caller's text and is valid only
// as long as that text is.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

double AskAge(Store& store, Console& con) {
  double age = 0;
  do {
    con.ClearScreen();
    con.GotoXY(10, 5);
    con.WriteLn(store.NoticeLine);
    con.GotoXY(10, 10);
    con.Write("What is your age in years? ");
    store.InputLine = con.ReadLine(store.InputLine.kCapacity);
    age = ParseAmount(store.InputLine, store.ValErrorPos);
    // Every age that is refused also has a notice, so the repeated question comes with a reason.
    // The notice stays in the store and is printed on the next pass.
    if (auto notice = AgeNotice(age)) store.NoticeLine = *notice;
  } while (!IsAcceptedAge(age));
  return age;
}

// Sex, and pregnancy and nursing when they are asked; the answers are not echoed.
void AskSex(Store& store, Console& con, double age, GoalAnswers& answers) {
  con.WriteLn();
  TabTo(con, 10);
  con.Write("What is your sex (m or f)? ");
  ReadKeyFrom(con, "mfMF", store.LastKey, store.LastExtKey);
  // The sex is kept as a capital because the later tests compare with 'F' and the base table's
  // name starts with it.
  if (store.LastKey == 'm' || store.LastKey == 'f') store.LastKey -= 'a' - 'A';
  answers.sex = store.LastKey;
  // When the questions are skipped, both answers stay blank and so drop out of the base table's
  // name.
  if (!AsksPregnancy(answers.sex, age)) return;
  con.WriteLn();
  TabTo(con, 10);
  con.Write("Are you pregnant? (y/n) ");
  answers.pregnant = AskYesNo(con, store);
  con.WriteLn();
  TabTo(con, 10);
  con.Write("Are you nursing? (y/n) ");
  answers.nursing = AskYesNo(con, store);
}

bool AskSmoking(Store& store, Console& con, double age) {
  if (!AsksSmoking(age)) return false;
  AskQuestion(con, store, "Do you smoke? (y/n) ");
  con.ClearScreen();
  return store.LastKey == 'Y';
}

char AgeBand(double age) {
  char band = 'a';
  // The thresholds must stay in ascending order, as the last one exceeded decides. Age 15 exceeds
  // 5, 9 and 13 and ends as 'd'; exactly 13 is still 'c', because the comparison is strict.
  const std::pair<double, char> thresholds[] = {{5, 'b'},  {9, 'c'},  {13, 'd'},
                                                {17, 'e'}, {21, 'f'}, {49, 'g'}};
  for (const auto& [above, letter] : thresholds)
    if (age > above) band = letter;
  return band;
}

bool IsAcceptedAge(double age) { return age > 2.999 && age < 100; }

std::optional<std::string_view> AgeNotice(double age) {
  if (age > 99.999) return kTooOldNotice;
  if (age < 3) return kInfantsNotice;
  return std::nullopt;
}

bool AsksPregnancy(char sex, double age) { return sex == 'F' && age > 13 && age < 49.1; }
bool AsksWeight(double age) { return age > 17; }
bool AsksActivity(double age) { return age > 13; }
bool AsksSmoking(double age) { return age > 10; }

bool IsAcceptedWeight(double weight) { return weight > 85 && weight < 241; }

double WeightFactor(char sex, double weight) {
  // A weight of 150 gives 1.25 for 'F'; 231 gives 1.5 for 'M'.
  return weight / (sex == 'F' ? kReferenceWeightFemale : kReferenceWeightMale);
}

std::optional<std::string_view> FirstWord(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty()) return std::nullopt;
  // Without a blank, find gives npos and substr returns the whole line.
  return line.substr(0, line.find(' '));
}

std::optional<double> PlainNumber(std::string_view word) {
  int errorPos = 0;
  double value = Val(word, errorPos);
  if (errorPos != 0) return std::nullopt;
  return value;
}

bool IsAcceptedRating(double rating) { return rating > 0.99 && rating < 5.01; }

double ActivityFactor(double rating) { return 1 + (rating - 3) / 10; }

std::string BaseTableName(const GoalAnswers& answers) {
  // Sex and band are never blank, so only unasked answers are stripped: 'M', 'd' and two blanks
  // become "Md".
  std::string name{answers.sex, answers.band, answers.pregnant, answers.nursing};
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name + ".rda";
}

double BaseTableValue(std::string_view line) {
  std::string text(
      TrimBlanks(line.substr(0, std::min<size_t>(line.size(), kBaseLineLength))));
  // The 0 puts a digit in front for Val, so ".5" is parsed as "0.5".
  if (!text.empty() && text.front() == '.') text.insert(0, "0");
  int errorPos = 0;
  double value = Val(text, errorPos);
  return errorPos == 0 ? value : 0;
}

NutrientRow ReadBaseTable(InFile& table) {
  NutrientRow values{};
  std::string line;
  // The line number is the nutrient number, so a blank line still uses up its place and gives 0.
  // The count is tested first, so nothing is read beyond the last nutrient.
  for (int j = 1; j <= kNutrientCount && table.ReadLine(line); ++j)
    values[j] = BaseTableValue(line);
  return values;
}

NutrientRow GoalsFromTables(const NutrientRow& base, const NutrientRow& table,
                            const GoalAnswers& answers, IntakeStandard standard) {
  // The calorie goal before the smoker's extra is the one the goals that follow it use.
  const double calories = base[kCalories] * answers.weightFactor * answers.activityFactor;
  NutrientRow goals = GoalsFromTable(table, calories, standard, answers.smoker);
  if (answers.smoker) goals[kCalories] += kSmokerCalories;
  return goals;
}

NutrientRow GoalsFromBase(const NutrientRow& base, const GoalAnswers& answers) {
  return GoalsFromTables(base, base, answers, IntakeStandard::kRda1989);
}
