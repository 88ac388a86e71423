#include "console/write_failure.h"

#include <cerrno>
#include <cstring>

#include "console/primitives.h"
#include "platform/fatal.h"

namespace {

constexpr int kWhyRow = 22;
constexpr int kWayOutRow = 23;
constexpr std::string_view kWayOut =
    "Type a name again, or press Esc to leave unsaved: nothing in memory is lost.";

// The system's own words, begun in lower case to stand inside a sentence.
std::string SystemText(int cause) {
  std::string text = std::strerror(cause);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] += 'a' - 'A';
  return text;
}

}  // namespace

std::optional<int> TryWrite(const std::function<void()>& write) {
  try {
    write();
    return std::nullopt;
  } catch (const FatalError& e) {
    return e.cause;
  }
}

bool WriteOrReport(Console& con, const std::function<void()>& write) {
  const std::optional<int> cause = TryWrite(write);
  if (!cause) return true;
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn("The file could not be written:");
  TabTo(con, 10);
  con.WriteLn(WriteFailureReason(*cause) + ".");
  TabTo(con, 10);
  con.WriteLn("The file on the disk was left as it was, and nothing");
  TabTo(con, 10);
  con.WriteLn("in memory was lost.");
  con.WriteLn();
  TabTo(con, 10);
  con.Write("Press any key to continue.");
  FrameScreenContent(con, kStyleReverse);
  con.Bell();
  WaitForAnyKey(con);
  return false;
}

std::string WriteFailureReason(int cause) {
  switch (cause) {
    case EISDIR:
      return "a folder of that name is in the way";
    case EACCES:
    case EPERM:
      return "no permission to write in this folder";
    case EROFS:
      return "the disk is read-only";
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "the disk quota is used up";
    case EFBIG:
      return "the file would be larger than the system allows";
    case ENOENT:
      return "this folder is gone";
    case EMFILE:
    case ENFILE:
      return "too many files are open";
    case EIO:
      return "the disk could not be written";
    case 0:
      return "no permission or no room in this folder";
    default:
      return SystemText(cause);
  }
}

std::string ReadFailureReason(int cause) {
  switch (cause) {
    case ENOENT:
      return "it is gone";
    case EACCES:
    case EPERM:
      return "no permission to read it";
    case EISDIR:
      return "it is a folder";
    case EIO:
      return "the disk could not be read";
    case 0:
      return "it is not a plain file";
    default:
      return SystemText(cause);
  }
}

std::string CannotCreateText(std::string_view name, int error, int cause) {
  const std::string lead = "Cannot create " + std::string(name) + ": ";
  if (error == kErrPathNotFound) return lead + "it is not a valid DOS file name.";
  return lead + WriteFailureReason(cause) + ".";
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
