#include "person/sign_in.h"

#include <cerrno>
#include <optional>

#include "console/primitives.h"
#include "console/write_failure.h"
#include "person/compute_goals.h"
#include "person/intake_choice.h"
#include "person/intake_goals.h"
#include "person/questionnaire.h"
#include "person/unusable_goals.h"
#include "platform/files.h"
#include "records/goals_file.h"

std::string CleanPersonName(std::string_view typed) {
  std::string name;
  for (char c : typed)
    if (c != ' ' && c != '.') name.push_back(c);
  return CutTo(name, 8);
}

bool IsUsablePersonName(std::string_view cleaned) {
  return !cleaned.empty() && IsDosFileName(cleaned);
}

namespace {

// The command-line words joined with nothing between them, each join kept to 25.
CountedString<25> JoinedArguments(const std::vector<std::string>& words) {
  CountedString<25> joined;
  for (const std::string& w : words) joined += w;
  return joined;
}

// The typed name; false when the person leaves with Esc.
bool AskName(Store& store, Console& con) {
  do {
    con.GotoXY(10, 21);
    con.ClearToEndOfLine();
    con.Write("What is your name? ");
    const std::optional<std::string> typed = con.ReadLineOrEscape(25);
    if (!typed) return false;
    store.InputLine = *typed;
    // A name that cannot name the person's goals file is asked for again, saying why
    // unless the line was empty.
    const std::string cleaned = CleanPersonName(store.InputLine);
    if (IsUsablePersonName(cleaned)) return true;
    if (!typed->empty()) ShowNameRefused(con, cleaned);
  } while (true);
}

// The goals of PersonName from its goals file, or from the questionnaire when the person
// has none. Nothing, after saying so, when the name is a folder's or some other file's:
// the name is asked again. A goals file that is damaged or cannot be read offers new
// goals.
std::optional<NutrientRow> LoadGoals(Store& store, Console& con) {
  const std::string name = store.PersonName.str();
  int error = 0;
  std::optional<InFile> goalsFile = InFile::OpenHere(name, &error);
  if (!goalsFile) {
    const int cause = errno;
    switch (EntryHere(name)) {
      case EntryKind::kNone:
        return ComputeGoals(store, con);
      case EntryKind::kFolder:
        ShowNameTaken(con, name, "a folder");
        return std::nullopt;
      case EntryKind::kOther:
        ShowNameTaken(con, name, "not a plain file");
        return std::nullopt;
      case EntryKind::kFile:
        return OfferNewGoals(
            store, con, {name + " cannot be read: " + ReadFailureReason(cause) + "."},
            NutrientRow{});
    }
  }
  const GoalsFileContents contents = ReadGoals(*goalsFile);
  goalsFile.reset();
  if (contents.IsText) {
    ShowNameTaken(con, name, "a text file");
    return std::nullopt;
  }
  if (!contents.Whole())
    return OfferNewGoals(store, con,
                         {DamagedGoalsText(name, contents.Size, contents.GoalsRead)},
                         contents.Goals);
  return contents.Goals;
}

}  // namespace

bool SignIn(Store& store, Console& con, bool useCommandLine) {
  const CountedString<25> before = store.PersonName;
  const IntakeStandard standardBefore = store.Standard;
  const LifeStage stageBefore = store.Stage;
  store.InputLine = "";
  if (useCommandLine && !store.Arguments.empty())
    store.InputLine = JoinedArguments(store.Arguments);
  // A name from the command line that cannot name a file is asked for, saying why.
  if (!store.InputLine.empty() && !IsUsablePersonName(CleanPersonName(store.InputLine)))
    ShowNameRefused(con, CleanPersonName(store.InputLine));
  std::optional<NutrientRow> goals;
  while (!goals) {
    if (!IsUsablePersonName(CleanPersonName(store.InputLine)) && !AskName(store, con)) {
      store.PersonName = before;
      store.InputLine = before;
      store.Standard = standardBefore;
      store.Stage = stageBefore;
      CursorOff(con);
      return false;
    }
    ClearLineAt(con, 10, 21);
    CursorOff(con);
    store.InputLine = CleanPersonName(store.InputLine);
    store.PersonName = store.InputLine;
    // The choice first, for the goals editor a damaged goals file may lead to; the
    // questionnaire makes its own.
    LoadIntakeChoice(store, con);
    goals = LoadGoals(store, con);
    if (!goals) {
      store.InputLine = "";  // the name question again
      CursorOn(con);
    }
  }
  store.NutrientMatrix[0] = SignInGoals(*goals, store.Standard);
  // The questionnaire types into InputLine; the caller gets the cleaned name back.
  store.InputLine = store.PersonName;
  return true;
}
