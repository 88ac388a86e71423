#include "person/questionnaire.h"

#include <cerrno>

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "console/text_viewer.h"
#include "console/write_failure.h"
#include "core/nutrients.h"
#include "person/goals_editor.h"
#include "person/intake_choice.h"
#include "person/intake_goals.h"
#include "person/missing_goal_table.h"
#include "person/new_goals_file.h"
#include "records/goals_file.h"
#include "records/intake_choice_file.h"

namespace {

// Reference body weights, in pounds, against which the desired weight is compared.
constexpr double kReferenceWeightFemale = 120;
constexpr double kReferenceWeightMale = 154;

constexpr int kBaseLineLength = 25;
// The rating is typed after "rate your level of activity. " at column 39.
constexpr int kRatingLineLength = 41;

constexpr std::string_view kInfantsNotice =
    "This program is not designed for infants.  You must be at least 3.";
constexpr std::string_view kTooOldNotice =
    "You don't need my advice.  Keep eating whatever you're eating now.";

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

void ExplainQuestionnaire(Store& store, Console& con) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn("I have no nutritional requirements file for you.");
  con.WriteLn("         I will calculate your requirements from your");
  con.WriteLn("         answers to the questions that follow.  In the");
  con.WriteLn("         future, when you sign on, your requirements");
  con.WriteLn("         file will be loaded automatically.  You may");
  con.WriteLn("         alter the file by going to the submenu 'Utilities'");
  con.WriteLn("         and selecting 'Alter RDAs'.  If you ever want");
  con.WriteLn("         to start over with a fresh requirements file,");
  con.WriteLn("         delete " + store.PersonName.str() + " from the DOS prompt.");
  con.WriteLn();
  con.WriteLn("                Press any key to continue.");
  FrameScreenContent(con, kStyleReverseBlinking);
  ReadKeyFrom(con, "", store.LastKey, store.LastExtKey);
  CursorOn(con);
  store.NoticeLine = "";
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
  if (store.LastKey == 'm' || store.LastKey == 'f') store.LastKey -= 'a' - 'A';
  answers.sex = store.LastKey;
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

namespace {

double AskWeight(Store& store, Console& con) {
  double weight = 0;
  do {
    con.ClearScreen();
    con.GotoXY(10, 24);
    con.Write("Enter '0' for height and weight information");
    con.GotoXY(5, 10);
    con.Write("Given your height and build, what do you think you should weigh? ");
    store.InputLine = con.ReadLine(store.InputLine.kCapacity);
    weight = ParseAmount(store.InputLine, store.ValErrorPos);
    if (weight == 0) {
      CursorOff(con);
      ViewTextFile(con, "htwt.txt");
      CursorOn(con);
    }
  } while (!IsAcceptedWeight(weight));
  return weight;
}

// Lines are read until one holds a word; nothing when that word is not a number.
std::optional<double> ReadRating(Console& con) {
  for (;;) {
    std::string line = con.ReadLine(kRatingLineLength);
    if (auto word = FirstWord(line)) return PlainNumber(*word);
  }
}

double AskActivity(Console& con) {
  std::optional<double> rating;
  do {
    con.ClearScreen();
    con.GotoXY(10, 10);
    con.WriteLn("On a scale of 1 (sedentary) to 5 (very strenuous),");
    TabTo(con, 10);
    con.Write("rate your level of activity. ");
    rating = ReadRating(con);
  } while (!rating || !IsAcceptedRating(*rating));
  return *rating;
}

}  // namespace

char AgeBand(double age) {
  char band = 'a';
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
  return weight / (sex == 'F' ? kReferenceWeightFemale : kReferenceWeightMale);
}

std::optional<std::string_view> FirstWord(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty()) return std::nullopt;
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
  std::string name{answers.sex, answers.band, answers.pregnant, answers.nursing};
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name + ".rda";
}

double BaseTableValue(std::string_view line) {
  std::string text(
      TrimBlanks(line.substr(0, std::min<size_t>(line.size(), kBaseLineLength))));
  if (!text.empty() && text.front() == '.') text.insert(0, "0");
  int errorPos = 0;
  double value = Val(text, errorPos);
  return errorPos == 0 ? value : 0;
}

NutrientRow ReadBaseTable(InFile& table) {
  NutrientRow values{};
  std::string line;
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

namespace {

// The goals the answers give by the choice's standard: nothing when a table cannot be
// read, which missing then names; baseRead tells whether the 1989 base table was.
std::optional<NutrientRow> GoalsOfAnswers(const GoalAnswers& answers,
                                          const IntakeChoice& choice,
                                          MissingGoalTable& missing, bool& baseRead) {
  missing.name = BaseTableName(answers);
  std::optional<InFile> table = InFile::Open(missing.name, &missing.error);
  missing.cause = errno;
  if (!table) return std::nullopt;
  baseRead = true;
  const NutrientRow base = ReadBaseTable(*table);
  if (choice.standard != IntakeStandard::kDri) return GoalsFromBase(base, answers);
  std::optional<NutrientRow> today =
      ReadDriTables(choice.stage, &missing.error, &missing.name);
  missing.cause = errno;
  if (!today) return std::nullopt;
  return GoalsFromTables(base, *today, answers, choice.standard);
}

// The goals typed in the goals editor, in force for the run; the editor's own question
// saves them. The choice is written first, so that saved goals are read by the standard
// chosen; a choice without goals only brings the questionnaire back.
NutrientRow GoalsTypedInEditor(Store& store, Console& con, const IntakeChoice& choice) {
  store.Standard = choice.standard;
  store.Stage = choice.stage;
  (void)TryWrite([&] { WriteIntakeChoiceFile(store.PersonName, choice); });
  store.NutrientMatrix[0] = NutrientRow{};
  EditGoals(store, con);
  return store.NutrientMatrix[0];
}

}  // namespace

NutrientRow ComputeGoals(Store& store, Console& con) {
  ExplainQuestionnaire(store, con);
  const IntakeStandard standard = AskIntakeStandard(store, con);
  GoalAnswers answers;
  const double age = AskAge(store, con);
  answers.age = age;
  answers.band = AgeBand(age);
  AskSex(store, con, age, answers);
  if (AsksWeight(age))
    answers.weightFactor = WeightFactor(answers.sex, AskWeight(store, con));
  if (AsksActivity(age)) answers.activityFactor = ActivityFactor(AskActivity(con));
  answers.smoker = AskSmoking(store, con, age);

  CursorOff(con);
  IntakeChoice choice = ChoiceFromAnswers(standard, answers);
  NutrientRow goals{};
  for (;;) {
    MissingGoalTable missing;
    bool baseRead = false;
    if (std::optional<NutrientRow> read =
            GoalsOfAnswers(answers, choice, missing, baseRead)) {
      goals = *read;
      break;
    }
    const bool offer1989 = baseRead && choice.standard == IntakeStandard::kDri;
    switch (AskAfterMissingTable(store, con, missing, offer1989)) {
      case MissingTableWay::kTryAgain:
        break;
      case MissingTableWay::kTake1989:
        choice.standard = IntakeStandard::kRda1989;
        break;
      case MissingTableWay::kGoalsEditor:
        return GoalsTypedInEditor(store, con, choice);
    }
  }
  // The goals as the file holds them, and the choice in force, whether or not the files
  // can be written.
  goals = StoredGoals(goals);
  store.Standard = choice.standard;
  store.Stage = choice.stage;
  // The choice first: goals without it would be read as the 1989 allowances, while a
  // choice without goals only brings the questionnaire back.
  SaveNewGoals(store, con, [&] {
    WriteIntakeChoiceFile(store.PersonName, choice);
    WriteGoalsFile(store.PersonName, goals);
  });
  return goals;
}
