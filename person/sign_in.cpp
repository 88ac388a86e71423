#include "person/sign_in.h"

#include "console/primitives.h"
#include "person/intake_choice.h"
#include "person/intake_goals.h"
#include "person/questionnaire.h"
#include "platform/fatal.h"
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

void AskName(Store& store, Console& con) {
  do {
    con.GotoXY(10, 21);
    con.ClearToEndOfLine();
    con.Write("What is your name? ");
    store.InputLine = con.ReadLine(25);
    // A name that cannot name the person's goals file is asked for again.
  } while (!IsUsablePersonName(CleanPersonName(store.InputLine)));
}

}  // namespace

void SignIn(Store& store, Console& con, bool useCommandLine) {
  store.InputLine = "";
  if (useCommandLine && !store.Arguments.empty())
    store.InputLine = JoinedArguments(store.Arguments);
  if (!IsUsablePersonName(CleanPersonName(store.InputLine))) AskName(store, con);
  ClearLineAt(con, 10, 21);
  CursorOff(con);
  store.InputLine = CleanPersonName(store.InputLine);
  store.PersonName = store.InputLine;

  int error = 0;
  std::optional<InFile> goalsFile = InFile::OpenHere(store.PersonName, &error);
  if (!goalsFile) {
    if (error != kErrFileNotFound) RuntimeError(error);
    goalsFile = ComputeGoals(store, con);
  }
  const NutrientRow goals = ReadGoals(*goalsFile);
  LoadIntakeChoice(store, con);
  store.NutrientMatrix[0] = SignInGoals(goals, store.Standard);
  // The questionnaire types into InputLine; the caller gets the cleaned name back.
  store.InputLine = store.PersonName;
}
