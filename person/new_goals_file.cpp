#include "person/new_goals_file.h"

#include <optional>
#include <string>

#include "console/menus.h"
#include "console/primitives.h"
#include "console/write_failure.h"
#include "platform/files.h"

namespace {

constexpr size_t kLineRoom = 70;

// A long path keeps its end, the folder's own name.
std::string ShownFolder(const std::string& path) {
  if (path.size() <= kLineRoom) return path;
  return "..." + path.substr(path.size() - (kLineRoom - 3));
}

// True when the person asks to try again.
bool AskTryAgain(Store& store, Console& con, int cause) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  for (const std::string& line :
       {"Your goals could not be saved as " + store.PersonName.str() + " in the folder",
        ShownFolder(CurrentFolder()),
        CutTo("because of this: " + WriteFailureReason(cause) + ".", kLineRoom),
        std::string("1. Try again (once the folder is fixed)"),
        std::string("2. Go on with these goals for this run only")}) {
    TabTo(con, 10);
    con.WriteLn(line);
  }
  FrameScreenContent(con, kStyleReverse);
  con.Bell();
  ReadSubmenuChoiceKey(con, "12tgTG", store.LastKey, store.LastExtKey);
  return store.LastKey == '1' || store.LastKey == 't' || store.LastKey == 'T';
}

}  // namespace

void SaveNewGoals(Store& store, Console& con, const std::function<void()>& write) {
  for (;;) {
    const std::optional<int> cause = TryWrite(write);
    if (!cause || !AskTryAgain(store, con, *cause)) return;
  }
}
