#include "console/write_failure.h"

#include "console/primitives.h"
#include "platform/fatal.h"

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
    if (con.ReadKey() == 0) con.ReadKey();
    return false;
  }
}
