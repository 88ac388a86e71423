#include "pantry/file_utilities.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/menus.h"
#include "console/primitives.h"
#include "console/write_failure.h"
#include "core/format.h"
#include "pantry/pantry_files.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "records/saved_diet.h"

namespace {

constexpr int kFirstChosen = 1;  // both picks start on the first file
constexpr int kHintRow = 25;
constexpr std::string_view kLeaveHint = "Esc returns to the utility menu.";
// Far beyond any saved diet (the description and a record per pantry food): of a larger
// file only this much is read.
constexpr size_t kLargestSavedDiet = 1 << 20;

bool FileChosen(const FileList& files) {
  return files.Cursor >= 1 && files.Cursor <= files.Count;
}

// Asks until a file of the typed name plus ".std" can be created; a name that is not a
// valid 8.3 name, or a file that cannot be created, brings the question back with the
// reason (why holds it, and the reason of an earlier failed write). Nothing when the user
// leaves with Esc, which is taken once a try has failed.
std::optional<OutFile> CreateDietFile(Store& store, Console& con, std::string& why) {
  for (;;) {
    con.ClearScreen();
    con.GotoXY(10, 10);
    con.Write("Enter name of file to save diet to: ");
    const std::optional<std::string> typed = ReadSaveName(con, FoodText::kCapacity, why);
    if (!typed) return std::nullopt;
    store.InputLine = *typed;
    store.InputLine += ".std";
    int error = 0;
    if (std::optional<OutFile> file = OutFile::Create(store.InputLine, &error)) {
      ClearRetryNotice(con);
      return file;
    }
    why = CannotCreateText(store.InputLine, error, errno);
  }
}

}  // namespace

void FileUtilities(Store& store, Console& con, FileList& files) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn("FILE UTILITIES");
  con.WriteLn();
  con.WriteLn("          1. Change food library");
  con.WriteLn("          2. Save test diet");
  con.WriteLn("          3. Retrieve prior test diet");
  FrameScreenContent(con, kStyleNormal);
  // A person who came here by mistake must not have to act to get out.
  WriteAtKeepCursor(con, kLeaveHint, kHintRow, 1, kStyleNormal);
  ReadSubmenuChoiceKey(con, "123csrCSR\x1b", store.LastKey, store.LastExtKey);
  switch (store.LastKey) {
    case '1':
    case 'C':
    case 'c':
      ChangePantry(store, con, files);
      break;
    case '2':
    case 'S':
    case 's':
      SaveTestDiet(store, con);
      break;
    case '3':
    case 'R':
    case 'r':
      RetrieveTestDiet(store, con, files);
      break;
  }
}

void ChangePantry(Store& store, Console& con, FileList& files) {
  con.ClearScreen();
  files.Cursor = kFirstChosen;
  ListFiles(files, "*.flb");
  PickFile(con, files, "Change Library List");
  if (!FileChosen(files)) return;
  store.InputLine = files.Names[files.Cursor].str() + ".flb";
  ChangeToPantryFile(store, con);  // a file that cannot be read leaves the pantry
}

void SaveTestDiet(Store& store, Console& con) {
  // The names are typed with the cursor showing, whichever screen asked for the save;
  // the caller gets back the cursor it had.
  const CursorShape cursorBefore = con.Screen().cursorShape;
  CursorOn(con);
  // A disk that fills up while saving brings the name question back.
  std::string why;
  for (;;) {
    std::optional<OutFile> file = CreateDietFile(store, con, why);
    if (!file) break;  // left with Esc: the test diet stays in memory only
    const std::string fileName = store.InputLine.str();
    con.WriteLn();
    con.WriteLn("          Enter description of file.");
    con.WriteLn();
    MarkInputField(con, FoodText::kCapacity);
    store.InputLine = con.ReadLine(FoodText::kCapacity);
    if (WriteOrReport(con, [&] {
          const std::vector<uint8_t> bytes =
              EncodeSavedDiet(SavedDietOf(store, store.InputLine));
          file->Write(bytes.data(), bytes.size());
          file->Close();
        }))
      break;
    why = NotWrittenText(fileName);
  }
  con.SetCursorShape(cursorBefore);
}

namespace {

// The records of the saved diet file `name`, read before anything of the test diet
// changes. Nothing, after a notice saying why, when none can be taken: the file cannot
// be opened, or it does not hold even a whole description. A damaged end is told, and
// the whole records before it are taken.
std::optional<SavedDietContents> ReadSavedDiet(Console& con, const std::string& name) {
  int error = 0;
  std::optional<InFile> file = InFile::Open(name, &error);
  if (!file) {
    ShowUnreadableFile(con, name,
                       ReadFailureReason(error == kErrFileNotFound ? ENOENT : errno));
    return std::nullopt;
  }
  // Records past the cap (32,768 of them) are not read: no saved diet has so many.
  std::optional<FileBytes> read = file->ReadWhole(kLargestSavedDiet);
  const long size = read ? read->Size : 0;
  const std::vector<uint8_t> bytes =
      read ? std::move(read->Bytes) : std::vector<uint8_t>{};
  const std::string path = file->Path();
  file.reset();
  SavedDietContents diet = DecodeSavedDiet(bytes);
  if (diet.Records.empty()) {
    if (size == 0) {
      ShowFileNotice(con, {NoticeName(path) + " is empty: it holds no test diet.",
                           "Nothing was read from it."});
    } else {
      ShowDamagedFile(con, path, diet.PartBytes, false, "description",
                      "Nothing was read from it.");
    }
    return std::nullopt;
  }
  if (diet.PartBytes > 0) {
    const int foods = static_cast<int>(diet.Records.size()) - 1;
    ShowDamagedFile(con, path, diet.PartBytes, true, "food",
                    foods == 0
                        ? std::string("Only its description was read.")
                        : "Its description and " + FormatInt(foods) +
                              (foods == 1 ? " food were read." : " foods were read."));
  }
  return diet;
}

}  // namespace

void RetrieveTestDiet(Store& store, Console& con, FileList& files) {
  files.Cursor = kFirstChosen;
  ListFiles(files, "*.std");
  PickFile(con, files, "Retrieve Test Diet List");
  if (!FileChosen(files)) return;
  const std::string fileName = files.Names[files.Cursor].str() + ".std";
  const std::optional<SavedDietContents> diet = ReadSavedDiet(con, fileName);
  if (!diet) return;  // the test diet stays as it was
  con.ClearScreen();
  store.InputLine = fileName;
  if (TestDietHasServings(store)) {
    con.WriteLn();
    con.WriteLn("ADD to or REPLACE test diet in memory? [A/R] ");
    ReadKeyFrom(con, "aArR", store.LastKey, store.LastExtKey);
    if (store.LastKey == 'r' || store.LastKey == 'R')
      std::fill(store.TestDiet.begin() + 1, store.TestDiet.begin() + 1 + store.FoodCount,
                0.0);
  }

  store.InputLine = diet->Records[0].Text;
  for (size_t k = 1; k < diet->Records.size(); ++k) {
    if (AddSavedServings(store, diet->Records[k])) continue;
    con.Write("\a");
    con.WriteLn("   ERROR--Mismatch between test diet and food pantry!");
  }

  con.WriteLn("Test diet retrieved successfully.");
  con.WriteLn();
  con.WriteLn("File comment-- " + store.InputLine.str());
  con.WriteLn("Press any key to continue");
  WaitForAnyKey(con);
}
