#include "console/write_failure.h"

#include "console/primitives.h"
#include "platform/fatal.h"

namespace {

constexpr int kWhyRow = 22;
constexpr int kWayOutRow = 23;
constexpr std::string_view kWayOut =
    "Type a name again, or press Esc to leave unsaved: nothing in memory is lost.";

}  // namespace

bool WriteOrReport(Console& con, const std::function<void()>& write) {
  try {
    write();
    return true;
  } catch (const FatalError&) {
    con.ClearScreen();
    con.GotoXY(10, 10);
    con.WriteLn("The file could not be written: the disk may be full or");
    TabTo(con, 10);
    con.WriteLn("the directory write-protected.  The file on the disk was");
    TabTo(con, 10);
    con.WriteLn("left as it was, and nothing in memory was lost.");
    con.WriteLn();
    TabTo(con, 10);
    con.Write("Press any key to continue.");
    FrameScreenContent(con, kStyleReverse);
    con.Bell();
    WaitForAnyKey(con);
    return false;
  }
}

std::string CannotCreateText(std::string_view name, int error) {
  const std::string lead = "Cannot create " + std::string(name) + ": ";
  if (error == kErrPathNotFound) return lead + "it is not a valid DOS file name.";
  return lead + "no permission or no room in this directory.";
}

std::string NotWrittenText(std::string_view name) {
  return "Could not write " + std::string(name) +
         " (the disk may be full): nothing was saved.";
}

std::optional<std::string> ReadSaveName(Console& con, int maxLength,
                                        std::string_view why) {
  if (why.empty()) return con.ReadLine(maxLength);
  WriteAtKeepCursor(con, why, kWhyRow, 1, kStyleNormal);
  WriteAtKeepCursor(con, kWayOut, kWayOutRow, 1, kStyleReverse);
  return con.ReadLineOrEscape(maxLength);
}

void ClearRetryNotice(Console& con) {
  const int col = con.WhereX(), row = con.WhereY();
  ClearLineAt(con, 1, kWhyRow);
  ClearLineAt(con, 1, kWayOutRow);
  con.GotoXY(col, row);
}
