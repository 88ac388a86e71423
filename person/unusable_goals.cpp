#include "person/unusable_goals.h"

#include "console/menus.h"
#include "console/primitives.h"
#include "core/format.h"
#include "core/nutrients.h"
#include "person/compute_goals.h"
#include "person/goals_editor.h"
#include "person/questionnaire.h"

namespace {

constexpr int kNameTakenRow = 23;

}  // namespace

void ShowNameTaken(Console& con, std::string_view name, std::string_view what) {
  const int col = con.WhereX(), row = con.WhereY();
  ClearLineAt(con, 1, kNameTakenRow);
  WriteAt(con,
          std::string(name) + " is " + std::string(what) +
              " here, not a person's goals file.",
          kNameTakenRow, 10, kStyleNormal);
  con.Bell();
  con.GotoXY(col, row);
}

std::string NameRefusedText(std::string_view cleaned) {
  if (cleaned.empty()) return "A name needs a letter or a digit.";
  return "A name cannot hold any of these: \" * + , / : ; < = > ? [ \\ ] |";
}

void ShowNameRefused(Console& con, std::string_view cleaned) {
  const int col = con.WhereX(), row = con.WhereY();
  ClearLineAt(con, 1, kNameTakenRow);
  WriteAt(con, NameRefusedText(cleaned), kNameTakenRow, 10, kStyleNormal);
  con.Bell();
  con.GotoXY(col, row);
}

std::string DamagedGoalsText(std::string_view name, long size, int goalsRead) {
  const std::string of22 = " of the " + FormatInt(kNutrientCount) + " goals.";
  if (size == 0) return std::string(name) + " is empty: it holds none" + of22;
  return std::string(name) + " is damaged: its " + FormatInt(size) +
         (size == 1 ? " byte holds " : " bytes hold ") +
         (goalsRead == 0 ? std::string("none") : FormatInt(goalsRead)) + of22;
}

NutrientRow OfferNewGoals(Store& store, Console& con,
                          const std::vector<std::string>& problem,
                          const NutrientRow& read) {
  const bool anyRead = read != NutrientRow{};
  con.ClearScreen();
  con.GotoXY(10, 10);
  std::vector<std::string> lines = problem;
  lines.push_back("The file was left as it is.");
  lines.push_back("");
  lines.push_back("1. Answer the questionnaire for new goals");
  lines.push_back(anyRead ? "2. Edit the goals that were read (the others are 0)"
                          : "2. Type the goals in the goals editor");
  for (const std::string& line : lines) {
    TabTo(con, 10);
    con.WriteLn(CutTo(line, 70));
  }
  FrameScreenContent(con, kStyleNormal);
  ReadSubmenuChoiceKey(con, "12aeAE", store.LastKey, store.LastExtKey);
  if (store.LastKey == '1' || store.LastKey == 'a' || store.LastKey == 'A')
    return ComputeGoals(store, con);
  store.NutrientMatrix[0] = read;
  EditGoals(store, con);
  return store.NutrientMatrix[0];
}
