#include "person/compute_goals.h"

#include <cerrno>
#include <optional>
#include <string>

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "console/text_viewer.h"
#include "console/write_failure.h"
#include "person/goals_editor.h"
#include "person/intake_choice.h"
#include "person/intake_goals.h"
#include "person/missing_goal_table.h"
#include "person/new_goals_file.h"
#include "person/questionnaire.h"
#include "platform/files.h"
#include "records/goals_file.h"
#include "records/intake_choice_file.h"

namespace {

// The rating is typed after "rate your level of activity. " at column 39.
constexpr int kRatingLineLength = 41;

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
