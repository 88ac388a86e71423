#include "person/missing_goal_table.h"

#include <vector>

#include "console/menus.h"
#include "console/primitives.h"
#include "console/write_failure.h"
#include "platform/fatal.h"
#include "platform/files.h"

namespace {

constexpr size_t kLineRoom = 70;

// A long path keeps its end, the folder's own name.
std::string ShownFolder(const std::string& path, size_t room) {
  if (path.size() <= room) return path;
  return "..." + path.substr(path.size() - (room - 3));
}

}  // namespace

std::vector<std::string> MissingTableText(const MissingGoalTable& missing,
                                          const std::string& dataFolder) {
  const std::string lead = "The goal table " + missing.name;
  if (missing.error == kErrFileNotFound)
    return {lead + " is in neither this folder nor the data",
            "folder " + ShownFolder(dataFolder, kLineRoom - 8) + "."};
  return {CutTo(lead + " cannot be read: " + ReadFailureReason(missing.cause) + ".",
                kLineRoom)};
}

MissingTableWay AskAfterMissingTable(Store& store, Console& con,
                                     const MissingGoalTable& missing, bool offer1989) {
  std::vector<std::string> lines = MissingTableText(missing, DataDirectory());
  lines.push_back("1. Try again with your answers (once the table is there)");
  if (offer1989) lines.push_back("2. Take the 1989 allowances instead");
  lines.push_back(offer1989 ? "3. Type the goals in the goals editor"
                            : "2. Type the goals in the goals editor");
  con.ClearScreen();
  con.GotoXY(10, 10);
  for (const std::string& line : lines) {
    TabTo(con, 10);
    con.WriteLn(line);
  }
  FrameScreenContent(con, kStyleReverse);
  con.Bell();
  ReadSubmenuChoiceKey(con, offer1989 ? "123" : "12", store.LastKey, store.LastExtKey);
  if (store.LastKey == '1') return MissingTableWay::kTryAgain;
  if (offer1989 && store.LastKey == '2') return MissingTableWay::kTake1989;
  return MissingTableWay::kGoalsEditor;
}
