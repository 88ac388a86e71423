#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
// the next line looks for them.
void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Directory order is unspecified, hence the sort. Names starting with a dot are listed too, so a
// leftover temporary file shows up even if it is hidden.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Each test runs in a fresh current directory with its own data directory beside it,
// so that nothing shipped with the build leaks in.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldCwd_ = fs::current_path();
    std::string tmpl = (fs::temp_directory_path() / "files_test.XXXXXX").string();
    // mkdtemp replaces the X's in place, so tmpl holds the real name only after this call.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    fs::create_directory(root_ / "cwd");
    fs::create_directory(root_ / "data");
    fs::current_path(root_ / "cwd");
    // The value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* d = std::getenv("MENUTROVE_DATA")) oldData_ = d;
    ::setenv("MENUTROVE_DATA", (root_ / "data").c_str(), 1);
  }
  void TearDown() override {
    if (oldData_)
      ::setenv("MENUTROVE_DATA", oldData_->c_str(), 1);
    else
      ::unsetenv("MENUTROVE_DATA");
    // Leave the tree before removing it, so that the process is not left in a deleted directory.
    fs::current_path(oldCwd_);
    std::error_code ec;
    // One test takes write permission away from cwd, and without it the entries inside could not
    // be removed. The error_code forms keep a failed cleanup from throwing.
    fs::permissions(root_ / "cwd", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }
  fs::path Cwd() const { return root_ / "cwd"; }
  fs::path Data() const { return root_ / "data"; }

  fs::path oldCwd_, root_;
  // Empty means the variable was not set at all, which TearDown restores differently from a
  // variable set to an empty string.
  std::optional<std::string> oldData_;
};

// ---- Names ----

TEST(DosFileName, AcceptsValid83Names) {
  // 12345678.123 is the longest form, eight characters and three. A trailing dot with no extension
  // is valid, and so are bytes above 0x7F, which are code page letters.
  for (const char* name :
       {"SAMPLE.FLB", "sample.flb", "JohnSmit", "A", "A.B", "12345678.123", "A.",
        "$~!#%&'(.)-@", "^_`{}", "\x81\x94.\xE1"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsDosFileName(name));
  }
}

TEST(DosFileName, RejectsInvalidNames) {
  // Each limit is passed by one: nine characters in the base, four in the extension, a second dot.
  // A name needs a base, so ".flb" fails, and blanks and control characters are refused wherever
  // they stand.
  std::vector<std::string> names = {
      "",   ".",    "..",      ".flb",      "123456789", "A.1234", "A.B.C",    "A B",
      " A", "A\tB", "a/b.flb", "..\\a.flb", "../a",      "A\x7F",  "TAB.\x01", "A.B "};
  for (char c : std::string("\"*+,/:;<=>?[\\]|"))
    names.push_back(std::string("A") + c + ".X");
  // The explicit length keeps the NUL inside the string; without it the name would end after the A
  // and be valid.
  names.push_back(std::string("A\0B", 3));
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsDosFileName(name));
  }
}

TEST_F(FilesTest, InvalidNamesCanBeNeitherOpenedNorCreated) {
  WriteAll(Cwd() / "good.flb", "x");
  fs::create_directory(Cwd() / "sub");
  WriteAll(Cwd() / "sub" / "a.flb", "x");
  // Several of these would reach an existing file if handed to the system as they are, such as
  // "./good.flb" and "sub/a.flb", so the refusal must come from the name alone. "good.flbx" must
  // not be cut down to good.flb either.
  for (const char* name : {"sub/a.flb", "./good.flb", "sub\\a.flb", "../cwd/good.flb",
                           "toolongname.flb", "good.flbx", "go od.flb", "a*.flb", ""}) {
    SCOPED_TRACE(name);
    int error = 0;
    EXPECT_FALSE(InFile::Open(name, &error));
    EXPECT_EQ(error, kErrPathNotFound);
    // Cleared again so that the code left by Open cannot stand in for one that Create failed to
    // set.
    error = 0;
    EXPECT_FALSE(OutFile::Create(name, &error));
    EXPECT_EQ(error, kErrPathNotFound);
  }
  // A refused Create leaves nothing behind, not even a temporary file.
  EXPECT_EQ(Entries(Cwd()), (std::vector<std::string>{"good.flb", "sub"}));
}

// ---- Opening for reading ----

TEST_F(FilesTest, OpenMatchesWithoutRegardToCase) {
  struct Case {
    std::vector<std::string> files;
    const char* asked;
    const char* opened;
  };
  // In byte order capitals come before small letters, so SAMPLE.FLB precedes Sample.flb, which
  // precedes sample.flb. Asking for "SaMpLe.FlB" matches none exactly and gets the first of these.
  // "johnsmit." finds JohnSmit because a bare trailing dot means no extension.
  const Case cases[] = {
      {{"SAMPLE.FLB"}, "sample.flb", "SAMPLE.FLB"},
      {{"sample.flb"}, "SAMPLE.FLB", "sample.flb"},
      {{"JohnSmit"}, "JOHNSMIT", "JohnSmit"},
      {{"JohnSmit"}, "johnsmit.", "JohnSmit"},
      // Several spellings: the exact one, else the first in byte order.
      {{"Sample.flb", "SAMPLE.FLB", "sample.flb"}, "sample.flb", "sample.flb"},
      {{"Sample.flb", "SAMPLE.FLB", "sample.flb"}, "Sample.flb", "Sample.flb"},
      {{"Sample.flb", "sample.flb", "SAMPLE.FLB"}, "SaMpLe.FlB", "SAMPLE.FLB"},
      {{"sample.flb", "Sample.flb"}, "SAMPLE.FLB", "Sample.flb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    for (const auto& f : c.files) WriteAll(Cwd() / f, "content of " + f);
    auto in = InFile::Open(c.asked);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->Path(), c.opened);
    std::string line;
    ASSERT_TRUE(in->ReadLine(line));
    // The content names the file it was written to, so this proves which spelling was really
    // opened, beyond what Path reports.
    EXPECT_EQ(line, std::string("content of ") + c.opened);
    // The spellings must go before the next case, which would otherwise have more candidates to
    // choose from.
    for (const auto& f : c.files) fs::remove(Cwd() / f);
  }
}

TEST_F(FilesTest, CodePageNamesAreUtf8OnDisk) {
  // "Jos\x82" is José in code page 437.
  auto out = OutFile::Create("Jos\x82.std");
  ASSERT_TRUE(out);
  out->WriteLine("diet");
  out->Close();
  // Byte 0x82 became the two bytes C3 A9 on disk, while the ASCII letters kept the case they were
  // created with.
  EXPECT_TRUE(fs::exists(Cwd() / "Jos\xC3\xA9.std"));
  auto in = InFile::Open("JOS\x82.STD");
  ASSERT_TRUE(in);
  EXPECT_EQ(FindFiles("*.std"), std::vector<std::string>{"Jos\x82.std"});
  // A disk name that is not UTF-8 has no DOS name: it is neither listed nor opened.
  WriteAll(Cwd() / "bad\x82.std", "x");
  EXPECT_EQ(FindFiles("*.std"), std::vector<std::string>{"Jos\x82.std"});
  // The name asked for is itself valid and stands for the UTF-8 spelling, which does not exist.
  // The raw byte on disk must not be matched directly.
  EXPECT_FALSE(InFile::Open("bad\x82.std"));
}

TEST_F(FilesTest, OpenReportsWhyItFailed) {
  fs::create_directory(Cwd() / "DIR.FLB");
  // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would hang
  // the test here.
  ASSERT_EQ(::mkfifo((Cwd() / "PIPE.FLB").c_str(), 0600), 0);
  struct Case {
    const char* name;
    int error;
  };
  // A FIFO must be refused, not waited on.
  for (const Case& c :
       {Case{"missing.flb", kErrFileNotFound}, Case{"dir.flb", kErrAccessDenied},
        Case{"pipe.flb", kErrAccessDenied}}) {
    SCOPED_TRACE(c.name);
    int error = 0;
    EXPECT_FALSE(InFile::Open(c.name, &error));
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(FilesTest, UnreadableOwnCopyIsNotReplacedByTheShippedOneAsUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may read anything";
  WriteAll(Cwd() / "sample.flb", "own");
  fs::permissions(Cwd() / "sample.flb", fs::perms::none);
  WriteAll(Data() / "sample.flb", "shipped");
  int error = 0;
  EXPECT_FALSE(InFile::Open("sample.flb", &error));
  EXPECT_EQ(error, kErrAccessDenied);
}

TEST_F(FilesTest, OpenFallsBackToTheDataDirectory) {
  WriteAll(Data() / "sample.flb", "shipped");
  WriteAll(Data() / "htwt.txt", "shipped chart");
  WriteAll(Cwd() / "HTWT.TXT", "own chart");
  fs::create_directory(Cwd() / "infodupe.txt");
  WriteAll(Data() / "INFODUPE.TXT", "shipped info");
  std::string line;

  auto sample = InFile::Open("SAMPLE.FLB");
  ASSERT_TRUE(sample);
  // A file from the data directory reports its full path, one from the current directory just its
  // name on disk, as HTWT.TXT below.
  EXPECT_EQ(sample->Path(), (Data() / "sample.flb").string());
  ASSERT_TRUE(sample->ReadLine(line));
  EXPECT_EQ(line, "shipped");

  auto chart = InFile::Open("htwt.txt");  // the current directory's copy wins
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->Path(), "HTWT.TXT");

  // A directory in the way does not hide the shipped file.
  auto info = InFile::Open("infodupe.txt");
  ASSERT_TRUE(info);
  ASSERT_TRUE(info->ReadLine(line));
  EXPECT_EQ(line, "shipped info");
}

TEST_F(FilesTest, DataDirectoryComesFromTheEnvironmentElseTheBuildElseTheInstall) {
  ::setenv("MENUTROVE_DATA", "/some/where", 1);
  EXPECT_EQ(DataDirectory(), "/some/where");
  ::unsetenv("MENUTROVE_DATA");
  // Which branch is checked depends on where the test runs: with a data directory in the build
  // tree that one must be chosen, otherwise the installed share directory.
  fs::path built = fs::path(MENUTROVE_BINARY_DIR) / "data";
  if (fs::is_directory(built))
    EXPECT_EQ(fs::path(DataDirectory()), built);
  else
    EXPECT_TRUE(DataDirectory().ends_with("share/menutrove")) << DataDirectory();
}

// ---- Reading ----

TEST_F(FilesTest, ReadRecordReadsWholeRecordsAndStopsCleanly) {
  WriteAll(Cwd() / "two.lib", "AAAABBBB");
  auto in = InFile::Open("two.lib");
  ASSERT_TRUE(in);
  EXPECT_EQ(in->Size(), 8);
  // One byte longer than the record and zeroed, so that four bytes read into it form a terminated
  // string.
  char buf[5] = {};
  EXPECT_FALSE(in->AtEnd());
  ASSERT_TRUE(in->ReadRecord(buf, 4));
  EXPECT_STREQ(buf, "AAAA");
  EXPECT_FALSE(in->AtEnd());
  ASSERT_TRUE(in->ReadRecord(buf, 4));
  EXPECT_STREQ(buf, "BBBB");
  // The end is known as soon as the last whole record is taken, without a failing read first, so a
  // loop on AtEnd does not run once too often.
  EXPECT_TRUE(in->AtEnd());
  EXPECT_FALSE(in->ReadRecord(buf, 4));

  // Rewinding must also clear the end state reached above, or the next read would fail at once.
  in->Rewind();
  EXPECT_FALSE(in->AtEnd());
  ASSERT_TRUE(in->ReadRecord(buf, 4));
  EXPECT_STREQ(buf, "AAAA");
}

TEST_F(FilesTest, ShortLastRecordIsRuntimeError100) {
  WriteAll(Cwd() / "cut.lib", "AAAABB");
  auto in = InFile::Open("cut.lib");
  ASSERT_TRUE(in);
  char buf[4];
  ASSERT_TRUE(in->ReadRecord(buf, 4));
  try {
    // Six bytes hold one record of four and a remainder of two. That remainder throws; false is
    // kept for an end that falls exactly between records.
    in->ReadRecord(buf, 4);
    FAIL() << "a short record was accepted";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.code, kErrReadPastEnd);
  }
}

// The one read of a whole file: the bytes up to the cap, the whole size beside them,
// from the start wherever the file was left.
TEST_F(FilesTest, ReadWholeTakesUpToTheCapAndTellsTheWholeSize) {
  WriteAll(Cwd() / "six.lib", "ABCDEF");
  struct Case {
    size_t cap;
    std::string bytes;
    bool whole;
  };
  for (const Case& c : {Case{0, "", false}, Case{4, "ABCD", false},
                        Case{6, "ABCDEF", true}, Case{100, "ABCDEF", true}}) {
    SCOPED_TRACE(c.cap);
    auto in = InFile::Open("six.lib");
    ASSERT_TRUE(in);
    char first;
    ASSERT_TRUE(in->ReadRecord(&first, 1));  // read from the start all the same
    const auto read = in->ReadWhole(c.cap);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Size, 6);
    EXPECT_EQ(std::string(read->Bytes.begin(), read->Bytes.end()), c.bytes);
    EXPECT_EQ(read->Whole(), c.whole);
  }
  WriteAll(Cwd() / "empty.lib", "");
  auto empty = InFile::Open("empty.lib");
  ASSERT_TRUE(empty);
  const auto none = empty->ReadWhole(10);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->Bytes.empty());
  EXPECT_TRUE(none->Whole());
}

// The food tool's sources by path: a missing file and a directory say why in errno.
TEST_F(FilesTest, OpenPathTakesAnyNameAndSaysWhyItFailed) {
  fs::create_directory(Cwd() / "sub");
  WriteAll(Cwd() / "sub" / "Long Name.txt", "text");
  auto in = InFile::OpenPath("sub/Long Name.txt");
  ASSERT_TRUE(in);
  EXPECT_EQ(in->ReadWhole(100)->Size, 4);
  int error = 0;
  EXPECT_FALSE(InFile::OpenPath("sub/missing.txt", &error));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(error, kErrFileNotFound);
  EXPECT_FALSE(InFile::OpenPath("sub", &error));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_EQ(error, kErrAccessDenied);
}

TEST_F(FilesTest, EmptyFileIsAtEndAtOnce) {
  WriteAll(Cwd() / "empty.flb", "");
  auto in = InFile::Open("empty.flb");
  ASSERT_TRUE(in);
  char buf[4];
  EXPECT_TRUE(in->AtEnd());
  // Zero bytes left is a clean end and not a short record, so this returns false and does not
  // throw.
  EXPECT_FALSE(in->ReadRecord(buf, 4));
  std::string line;
  EXPECT_FALSE(in->ReadLine(line));
}

TEST_F(FilesTest, ReadLineTakesLfAndCrLfAndAnUnendedLastLine) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A line end closes a line and does not open another, so "a\nb\n" gives two lines and an empty
  // file none. A CR is dropped before LF or at the very end of the file, but kept inside a line,
  // as in "x\ry". A NUL is ordinary data.
  const Case cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\r", {"a", "b"}},
      {"\n\r\n", {"", ""}},
      {"one\r\n\r\nthree", {"one", "", "three"}},
      {"x\ry\n", {"x\ry"}},
      {std::string("n\0l\n", 4), {std::string("n\0l", 3)}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    WriteAll(Cwd() / "t.txt", c.bytes);
    auto in = InFile::Open("t.txt");
    ASSERT_TRUE(in);
    std::vector<std::string> got;
    std::string line;
    while (in->ReadLine(line)) got.push_back(line);
    EXPECT_EQ(got, c.lines);
    EXPECT_TRUE(in->AtEnd());
  }
}

TEST_F(FilesTest, MovedInFileKeepsReading) {
  WriteAll(Cwd() / "m.txt", "first\nsecond\n");
  auto in = InFile::Open("m.txt");
  ASSERT_TRUE(in);
  std::string line;
  ASSERT_TRUE(in->ReadLine(line));
  // One line has been read already, so the position and anything read ahead must move along;
  // otherwise "second" would be lost or "first" come again.
  InFile moved = std::move(*in);
  ASSERT_TRUE(moved.ReadLine(line));
  EXPECT_EQ(line, "second");
  EXPECT_EQ(moved.Path(), "m.txt");
}

// ---- Writing ----

TEST_F(FilesTest, NothingReachesTheTargetBeforeClose) {
  auto out = OutFile::Create("NEW.STD");
  ASSERT_TRUE(out);
  // The length is given because the third byte is NUL, which must be written like the others.
  out->Write("\x01\x02\x00\x03", 4);
  out->WriteLine("line");
  EXPECT_FALSE(fs::exists(Cwd() / "NEW.STD"));
  out->Close();
  // Ten bytes: the four raw ones, "line", and the CR LF that WriteLine adds. Write adds nothing.
  EXPECT_EQ(FileBytes(Cwd() / "NEW.STD"), std::string("\x01\x02\x00\x03line\r\n", 10));
  EXPECT_EQ(Entries(Cwd()), std::vector<std::string>{"NEW.STD"});  // no temporary left
}

TEST_F(FilesTest, ReplacesTheExistingSpellingAndItsPermissions) {
  WriteAll(Cwd() / "PANTRY.FLB", "old");
  // 0640 differs from the 0644 a new file would get under the common umask, so kept permissions
  // can be told from default ones.
  fs::permissions(Cwd() / "PANTRY.FLB", fs::perms(0640));
  auto out = OutFile::Create("pantry.flb");
  ASSERT_TRUE(out);
  out->Write("new", 3);
  out->Close();
  EXPECT_EQ(Entries(Cwd()), std::vector<std::string>{"PANTRY.FLB"});
  EXPECT_EQ(FileBytes(Cwd() / "PANTRY.FLB"), "new");
  EXPECT_EQ(fs::status(Cwd() / "PANTRY.FLB").permissions(), fs::perms(0640));
}

TEST_F(FilesTest, NewFileGetsTheUsualPermissions) {
  // The mask is set around Create alone, so the mode has to be settled there and not in Close. It
  // comes out as 0666 without the bits of 022, which is 0644.
  mode_t old = ::umask(022);
  auto out = OutFile::Create("JohnSmit");
  ::umask(old);
  ASSERT_TRUE(out);
  out->Close();
  EXPECT_EQ(fs::status(Cwd() / "JohnSmit").permissions(), fs::perms(0644));
}

TEST_F(FilesTest, WritesGoToTheCurrentDirectoryNeverTheDataDirectory) {
  WriteAll(Data() / "food.lib", "shipped");
  auto out = OutFile::Create("FOOD.LIB");
  ASSERT_TRUE(out);
  out->Write("mine", 4);
  out->Close();
  EXPECT_EQ(FileBytes(Data() / "food.lib"), "shipped");
  // The new file has the spelling asked for, since the data directory's food.lib is not a target
  // whose name could be taken over. From then on it hides the shipped one from Open.
  EXPECT_EQ(FileBytes(Cwd() / "FOOD.LIB"), "mine");
  auto in = InFile::Open("food.lib");
  ASSERT_TRUE(in);
  EXPECT_EQ(in->Path(), "FOOD.LIB");
}

TEST_F(FilesTest, DroppedWithoutCloseLeavesTheOldFile) {
  WriteAll(Cwd() / "keep.flb", "old");
  {
    auto out = OutFile::Create("keep.flb");
    ASSERT_TRUE(out);
    out->Write("half", 4);
    OutFile moved = std::move(*out);  // the moved-from one must not remove anything
    moved.Write(" a file", 7);
  }
  // Both objects are destroyed by now, and neither was closed, so the 11 bytes written are
  // discarded with the temporary file.
  EXPECT_EQ(FileBytes(Cwd() / "keep.flb"), "old");
  EXPECT_EQ(Entries(Cwd()), std::vector<std::string>{"keep.flb"});
}

TEST_F(FilesTest, CannotCreateOverADirectory) {
  fs::create_directory(Cwd() / "diet.std");
  int error = 0;
  EXPECT_FALSE(OutFile::Create("DIET.STD", &error));
  EXPECT_EQ(error, kErrAccessDenied);
  EXPECT_EQ(Entries(Cwd()), std::vector<std::string>{"diet.std"});
}

TEST_F(FilesTest, CannotCreateInAReadOnlyDirectoryAsUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  fs::permissions(Cwd(), fs::perms(0500));
  int error = 0;
  EXPECT_FALSE(OutFile::Create("a.flb", &error));
  EXPECT_EQ(error, kErrAccessDenied);
}

// A file size limit makes the disk "full" for the temporary file: the write fails with
// EFBIG, as it would with ENOSPC.
TEST_F(FilesTest, FullDiskIsRuntimeError101AndKeepsTheOldFile) {
  struct Case {
    size_t bytes;
    bool failsInWrite;  // else it fails when Close flushes the buffer
  };
  // The default action of SIGXFSZ ends the process; ignored, the write returns an error that can
  // be tested.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit old;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Both sizes exceed the limit of 50 set below. 100 bytes still fit in the buffer, so Write
  // succeeds and Close fails; 1048576 do not, so Write has to go to the disk itself.
  for (const Case& c : {Case{100, false}, Case{1 << 20, true}}) {
    SCOPED_TRACE(c.bytes);
    WriteAll(Cwd() / "PANTRY.FLB", "old contents");
    auto out = OutFile::Create("pantry.flb");
    ASSERT_TRUE(out);
    rlimit small = old;
    // Only the soft limit is lowered. A lowered hard limit could not be raised again without
    // privilege.
    small.rlim_cur = 50;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string data(c.bytes, 'x');
    int code = 0;
    bool inWrite = false;
    try {
      out->Write(data.data(), data.size());
      // Reached only if Write returned, so false afterwards means that Write itself threw.
      inWrite = true;
      out->Close();
    } catch (const FatalError& e) {
      code = e.code;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(code, kErrWrite);
    EXPECT_EQ(!inWrite, c.failsInWrite);
    EXPECT_EQ(FileBytes(Cwd() / "PANTRY.FLB"), "old contents");
    // The output object is still alive here, so the failing call has already removed the temporary
    // file and did not leave that to the destructor.
    EXPECT_EQ(Entries(Cwd()), std::vector<std::string>{"PANTRY.FLB"});
  }
  ::signal(SIGXFSZ, oldHandler);
}

// The food tool's outputs: any path, the temporary file beside the target under a name
// of its own (files that look like one are left alone), the target's permissions kept.
TEST_F(FilesTest, CreatePathWritesBesideTheTargetKeepingItsPermissions) {
  // The base name is longer than eight characters: CreatePath takes system paths and does not
  // apply the DOS name rule that Create does.
  fs::create_directory(Cwd() / "out");
  WriteAll(Cwd() / "out/Fruit-library.lib", "old");
  fs::permissions(Cwd() / "out/Fruit-library.lib", fs::perms(0640));
  for (const char* other : {"out/Fruit-library.lib.tmp", "out/.Fruit-library.lib.tmp"})
    WriteAll(Cwd() / other, "not ours");
  auto out = OutFile::CreatePath("out/Fruit-library.lib");
  ASSERT_TRUE(out);
  out->Write("new", 3);
  EXPECT_EQ(FileBytes(Cwd() / "out/Fruit-library.lib"), "old");
  // The target, the two lookalikes and the temporary file, which therefore took neither of the
  // obvious names.
  EXPECT_EQ(Entries(Cwd() / "out").size(), 4u);  // the temporary file beside the target
  out->Close();
  EXPECT_EQ(FileBytes(Cwd() / "out/Fruit-library.lib"), "new");
  EXPECT_EQ(fs::status(Cwd() / "out/Fruit-library.lib").permissions(), fs::perms(0640));
  for (const char* other : {"out/Fruit-library.lib.tmp", "out/.Fruit-library.lib.tmp"})
    EXPECT_EQ(FileBytes(Cwd() / other), "not ours");
  EXPECT_EQ(Entries(Cwd() / "out"),
            (std::vector<std::string>{".Fruit-library.lib.tmp", "Fruit-library.lib",
                                      "Fruit-library.lib.tmp"}));
}

// Nothing but a plain file is replaced: a directory, a device; a missing directory is a
// path not found. errno says why.
TEST_F(FilesTest, CreatePathRefusesWhatIsNoPlainFile) {
  fs::create_directory(Cwd() / "dir");
  struct Case {
    const char* path;
    int code, why;
  } const cases[] = {{"dir", kErrAccessDenied, EISDIR},
                     {"/dev/null", kErrAccessDenied, ENOTSUP},
                     {"missing/x.flb", kErrPathNotFound, ENOENT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    int error = 0;
    // Cleared so that a value left by the case before cannot pass for this one.
    errno = 0;
    EXPECT_FALSE(OutFile::CreatePath(c.path, &error));
    EXPECT_EQ(error, c.code);
    EXPECT_EQ(errno, c.why);
  }
  // Renaming a file over the device would have turned it into a plain file.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Entries(Cwd()), std::vector<std::string>{"dir"});
}

// ---- Directory search ----

TEST_F(FilesTest, FindFilesListsBothDirectoriesTheCurrentCopyWinning) {
  // Three of these have no valid DOS name and must not be listed: toolongname.lib has too long a
  // base, x.y.lib two dots and .hidden.lib no base.
  for (const char* f : {"B.LIB", "a.lib", "pantry.flb", "toolongname.lib", "x.y.lib",
                        "Mixed.Lib", "JohnSmit", ".hidden.lib"})
    WriteAll(Cwd() / f, "x");
  fs::create_directory(Cwd() / "SUBDIR.LIB");
  // A link counts as what it leads to, so the one to a file is listed and the one leading nowhere
  // is not.
  fs::create_symlink(Cwd() / "a.lib", Cwd() / "link.lib");
  fs::create_symlink(Cwd() / "nowhere", Cwd() / "dangle.lib");
  // A.LIB is the same DOS name as a.lib in the current directory, so only the latter may appear.
  for (const char* f : {"A.LIB", "d.lib", "sample.flb", "c.LIB"})
    WriteAll(Data() / f, "x");

  // The order ignores case across both directories; plain byte order would put B.LIB before a.lib.
  EXPECT_EQ(FindFiles("*.lib"),
            (std::vector<std::string>{"a.lib", "B.LIB", "c.LIB", "d.lib", "link.lib",
                                      "Mixed.Lib"}));
  EXPECT_EQ(FindFiles("*.FLB"), (std::vector<std::string>{"pantry.flb", "sample.flb"}));
  EXPECT_EQ(FindFiles("*.std"), std::vector<std::string>{});
  // As in DOS, this pattern also matches a name without an extension, hence JohnSmit.
  EXPECT_EQ(FindFiles("*.*"), (std::vector<std::string>{
                                  "a.lib", "B.LIB", "c.LIB", "d.lib", "JohnSmit",
                                  "link.lib", "Mixed.Lib", "pantry.flb", "sample.flb"}));
}

TEST_F(FilesTest, FindFilesKeepsOneSpellingOfEachName) {
  for (const char* f : {"diet.std", "DIET.STD", "Diet.std"}) WriteAll(Cwd() / f, "x");
  // The spelling kept is the first in byte order, the same one Open picks when none matches
  // exactly.
  EXPECT_EQ(FindFiles("*.std"), std::vector<std::string>{"DIET.STD"});
}

TEST_F(FilesTest, FindFilesWithoutADataDirectory) {
  ::setenv("MENUTROVE_DATA", (Cwd() / "missing").c_str(), 1);
  WriteAll(Cwd() / "a.lib", "x");
  EXPECT_EQ(FindFiles("*.lib"), std::vector<std::string>{"a.lib"});
  WriteAll(Cwd() / "b.lib", "x");
  ::setenv("MENUTROVE_DATA", ".", 1);  // the same directory twice lists each file once
  EXPECT_EQ(FindFiles("*.lib"), (std::vector<std::string>{"a.lib", "b.lib"}));
}

}  // namespace
