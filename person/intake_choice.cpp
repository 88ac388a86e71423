#include "person/intake_choice.h"

#include <cmath>

#include "console/primitives.h"
#include "console/write_failure.h"
#include "core/food_units.h"
#include "core/format.h"
#include "core/nutrients.h"
#include "person/intake_goals.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "records/goals_file.h"

namespace {

constexpr std::string_view kTodayName = "today's Dietary Reference Intakes";
constexpr std::string_view k1989Name = "the 1989 Recommended Dietary Allowances";

std::string_view StandardName(IntakeStandard standard) {
  return standard == IntakeStandard::kDri ? kTodayName : k1989Name;
}

IntakeStandard Other(IntakeStandard standard) {
  return standard == IntakeStandard::kDri ? IntakeStandard::kRda1989
                                          : IntakeStandard::kDri;
}

// Lines written from column 10 of row 10 on, framed, until a key is pressed.
void ShowFramed(Console& con, const std::vector<std::string>& lines) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  for (const std::string& line : lines) {
    TabTo(con, 10);
    con.WriteLn(line);
  }
  con.WriteLn();
  TabTo(con, 10);
  con.Write("Press any key to continue.");
  FrameScreenContent(con, kStyleReverse);
  WaitForAnyKey(con);
}

// The answers a person made before the answers were kept gives now: age, sex,
// pregnancy and nursing, smoking.
IntakeChoice AskLifeStage(Store& store, Console& con, IntakeStandard standard) {
  CursorOn(con);
  store.NoticeLine = "";
  GoalAnswers answers;
  answers.age = AskAge(store, con);
  AskSex(store, con, answers.age, answers);
  answers.smoker = AskSmoking(store, con, answers.age);
  CursorOff(con);
  return ChoiceFromAnswers(standard, answers);
}

// The table values of the standard for the person; nothing when a table is missing.
std::optional<NutrientRow> TableFor(const IntakeChoice& choice, std::string* name) {
  if (choice.standard == IntakeStandard::kDri) {
    return ReadDriTables(choice.stage, nullptr, name);
  }
  GoalAnswers answers;
  answers.sex = choice.stage.Female ? 'F' : 'M';
  answers.band = AgeBand(choice.age);
  if (AsksPregnancy(answers.sex, choice.age)) {
    answers.pregnant = choice.stage.Pregnant ? 'Y' : 'N';
    answers.nursing = choice.stage.Nursing ? 'Y' : 'N';
  }
  *name = BaseTableName(answers);
  std::optional<InFile> table = InFile::Open(*name);
  if (!table) return std::nullopt;
  return ReadBaseTable(*table);
}

}  // namespace

IntakeStandard AskIntakeStandard(Store& store, Console& con) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn("Which goals shall I set for you?");
  TabTo(con, 12);
  con.WriteLn("1.  Today's Dietary Reference Intakes");
  TabTo(con, 12);
  con.WriteLn("2.  The 1989 Recommended Dietary Allowances");
  con.WriteLn();
  TabTo(con, 10);
  con.Write("Press 1 or 2. ");
  ReadKeyFrom(con, "12", store.LastKey, store.LastExtKey);
  return store.LastKey == '1' ? IntakeStandard::kDri : IntakeStandard::kRda1989;
}

IntakeChoice ChoiceFromAnswers(IntakeStandard standard, const GoalAnswers& answers) {
  return MakeIntakeChoice(standard, answers.age, answers.sex == 'F',
                          answers.pregnant == 'Y', answers.nursing == 'Y',
                          answers.smoker);
}

std::optional<NutrientRow> ReadDriTables(const LifeStage& stage, int* error,
                                         std::string* missing) {
  std::optional<NutrientRow> goals;
  for (const std::string& name : DriTableNames(stage)) {
    std::optional<InFile> table = InFile::Open(name, error);
    if (!table) {
      if (missing) *missing = name;
      return std::nullopt;
    }
    const NutrientRow values = ReadBaseTable(*table);
    goals = goals ? LargerOfEach(*goals, values) : values;
  }
  return goals;
}

void LoadIntakeChoice(Store& store, Console& con) {
  const ChoiceFileReading reading = ReadIntakeChoiceFile(store.PersonName);
  store.Standard = reading.choice.standard;
  store.Stage =
      reading.state == ChoiceFileState::kRead ? reading.choice.stage : LifeStage{};
  if (reading.state != ChoiceFileState::kDamaged) return;
  ShowFramed(con, {"I cannot read your choice of goals in " +
                       IntakeChoiceFileName(store.PersonName) + ",",
                   "so your goals are taken as the 1989 allowances.  To choose",
                   "again, select 'Alter RDAs' in 'Utilities' and press F2."});
  CursorOff(con);
}

std::string LifeStageText(const LifeStage& stage) {
  std::string text = stage.AgeYears < 9    ? "a child"
                     : stage.AgeYears < 14 ? (stage.Female ? "a girl" : "a boy")
                     : stage.Female        ? "a woman"
                                           : "a man";
  text += " of " + std::to_string(stage.AgeYears);
  if (stage.Pregnant && stage.Nursing)
    text += ", pregnant and nursing";
  else if (stage.Pregnant)
    text += ", pregnant";
  else if (stage.Nursing)
    text += ", nursing";
  if (stage.Smoker) text += ", who smokes";
  return text;
}

std::string GoalsHeading(const Store& store) {
  if (store.Standard == IntakeStandard::kDri)
    return "Goals for " + store.PersonName.str() + ": " + std::string(kTodayName);
  return "RDA values for " + store.PersonName.str() + ": " + std::string(k1989Name);
}

std::string SwitchOffer(IntakeStandard standard) {
  return "F2 changes to " + std::string(StandardName(Other(standard)));
}

bool SwitchIntakeStandard(Store& store, Console& con) {
  const IntakeStandard target = Other(store.Standard);
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn("Your goals follow " + std::string(StandardName(store.Standard)) + ".");
  TabTo(con, 10);
  con.Write("Change to " + std::string(StandardName(target)) + "? (y/n) ");
  CursorOn(con);
  const char answer = AskYesNo(con, store);
  CursorOff(con);
  if (answer != 'Y') return false;

  const ChoiceFileReading kept = ReadIntakeChoiceFile(store.PersonName);
  IntakeChoice choice = kept.choice;
  if (kept.state != ChoiceFileState::kRead)
    choice = AskLifeStage(store, con, target);
  else
    choice.standard = target;

  std::string tableName;
  std::optional<NutrientRow> table = TableFor(choice, &tableName);
  if (!table) {
    ShowFramed(con, {"The goal table " + tableName + " cannot be read,",
                     "so your goals were not changed."});
    return false;
  }
  const double calories = store.RdaTable(kCalories);
  // As the goals file holds them, so that the next sign-in finds the same.
  const NutrientRow goals = *DecodeGoals(
      EncodeGoals(GoalsFromTable(*table, calories, target, choice.stage.Smoker)));
  // The goals are in force for the run even when the disk refuses them.
  store.Standard = target;
  store.Stage = choice.stage;
  store.NutrientMatrix[0] = SignInGoals(goals, target);
  ApplyIntakeStandard(store);  // the pantry's figures in the new standard's units
  const bool saved = WriteOrReport(con, [&] {
    WriteIntakeChoiceFile(store.PersonName, choice);
    WriteGoalsFile(store.PersonName, goals);
  });
  std::vector<std::string> lines = {
      "Your goals now follow " + std::string(StandardName(target)) + ",",
      "set for " + LifeStageText(choice.stage) + ".",
      "The calorie goal stays at " + FormatReal(calories, 0, 0) + " kcal.",
  };
  if (target == IntakeStandard::kDri)
    lines.push_back("Sodium is now a limit to stay below, not a goal to reach.");
  lines.push_back(saved ? "The new goals and your choice are saved."
                        : "They are in force until you leave, but not saved.");
  ShowFramed(con, lines);
  return true;
}
