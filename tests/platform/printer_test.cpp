#include "platform/printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  // A null value unsets the variable. Only the pointer to the name is kept, so the name must
  // outlive the object; the callers pass literals. The old value is copied before it is
  // overwritten.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldCwd_ = fs::current_path();
    std::string tmpl = (fs::temp_directory_path() / "printer_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(oldCwd_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A directory holding fake lp and lpstat, to stand for an installed print system.
  fs::path FakePrintSystem(const char* lpstatOutput, bool withLp) {
    fs::path bin = dir_ / "bin";
    fs::create_directory(bin);
    // The stream closes at the end of its statement, before the script is run; a file still open
    // for writing cannot be executed.
    auto script = [&](const char* name, const std::string& body) {
      std::ofstream(bin / name) << "#!/bin/sh\n" << body << "\n";
      fs::permissions(bin / name, fs::perms(0755));
    };
    script("lpstat", std::string("/bin/echo '") + lpstatOutput + "'");
    // Absolute paths to the tools are needed because the test sets PATH to this directory alone.
    // Appending would show a second, unwanted run.
    if (withLp) script("lp", "exec /bin/cat >> '" + (dir_ / "spool").string() + "'");
    return bin;
  }

  fs::path oldCwd_, dir_;
};

TEST_F(PrinterTest, FileTargetCollectsLinesAndAppends) {
  Printer printer("report.txt");
  EXPECT_TRUE(printer.Ready());
  EXPECT_FALSE(fs::exists(dir_ / "report.txt"));  // asking does not create it
  ASSERT_TRUE(printer.Open());
  EXPECT_TRUE(printer.WriteLine("     OPALGRAIN MENUTROVE"));
  EXPECT_TRUE(printer.WriteLine(""));
  printer.Close();
  // A closed printer can be opened again, and the second report follows the first instead of
  // replacing it.
  ASSERT_TRUE(printer.Open());
  EXPECT_TRUE(printer.WriteLine("second report"));
  printer.Close();
  // Lines end in a bare LF here, unlike the CR LF of the program's own text files.
  EXPECT_EQ(FileBytes(dir_ / "report.txt"),
            "     OPALGRAIN MENUTROVE\n\nsecond report\n");
}

TEST_F(PrinterTest, PipeTargetFeedsTheCommand) {
  Printer printer("|cat > piped.txt");
  EXPECT_TRUE(printer.Ready());
  ASSERT_TRUE(printer.Open());
  EXPECT_TRUE(printer.WriteLine("one"));
  EXPECT_TRUE(printer.WriteLine("two"));
  printer.Close();  // waits for cat, so the file is complete here
  EXPECT_EQ(FileBytes(dir_ / "piped.txt"), "one\ntwo\n");
}

TEST_F(PrinterTest, TargetsThatCannotBeOpenedAreNotReady) {
  // The bar with nothing or only blanks after it names no command. Unknown programs must be
  // noticed before the shell is started, since the shell itself would start without error.
  for (const char* target : {"", "missing/dir/report.txt", ".", "|", "|  ",
                             "|no-such-program-here -x", "|/no/such/program"}) {
    SCOPED_TRACE(target);
    Printer printer(target);
    EXPECT_FALSE(printer.Ready());
    EXPECT_FALSE(printer.Open());
    EXPECT_FALSE(printer.WriteLine("lost"));
    // Closing a printer that never opened must be harmless.
    printer.Close();
  }
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(PrinterTest, FullDeviceMakesWriteLineFail) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Printer printer("/dev/full");
  EXPECT_TRUE(printer.Ready());
  ASSERT_TRUE(printer.Open());
  // The device opens normally and refuses data, so the failure shows at the first line only if
  // WriteLine passes it on at once and does not leave it in a buffer.
  EXPECT_FALSE(printer.WriteLine("nowhere to go"));
  EXPECT_FALSE(printer.WriteLine("still nowhere"));
  printer.Close();
}

TEST_F(PrinterTest, CommandThatStopsReadingMakesWriteLineFailNotCrash) {
  // The command exits without reading. Writing to its pipe then raises SIGPIPE, which by default
  // would end this process.
  Printer printer("|true");
  ASSERT_TRUE(printer.Ready());
  ASSERT_TRUE(printer.Open());
  // The pipe takes lines until it is full or the command has gone; then writes fail.
  const std::string line(80, 'x');
  bool failed = false;
  // Up to 100000 lines of 81 bytes are about 8 MB, far more than a pipe holds by default, so the
  // loop ends by failing and not by running out.
  for (int i = 0; i < 100000 && !failed; ++i) failed = !printer.WriteLine(line);
  EXPECT_TRUE(failed);
  printer.Close();
}

// A command that ended at once is seen to have stopped reading before the report ends,
// so that no more is offered; a command still reading, and a file, are taking lines.
TEST_F(PrinterTest, StillTakingTellsACommandThatStoppedReading) {
  using std::chrono::milliseconds;
  struct Case {
    const char* target;
    milliseconds grace;  // the time a command that ends at once is given to be seen
    bool taking;
  };
  for (const Case& c : {Case{"report.txt", milliseconds(0), true},
                        Case{"|cat > piped.txt", milliseconds(0), true},
                        Case{"|false", milliseconds(10000), false},
                        Case{"|true", milliseconds(10000), false}}) {
    SCOPED_TRACE(c.target);
    Printer printer(c.target);
    ASSERT_TRUE(printer.Open());
    printer.WriteLine("one");  // may fail already when the command has ended
    EXPECT_EQ(printer.StillTaking(c.grace), c.taking);
    printer.Close();
  }
  Printer closed("report.txt");
  EXPECT_FALSE(closed.StillTaking(milliseconds(0)));
}

// A command's status is all a printer like lp tells of a failure after it started, so
// Close says whether the report reached the printer whole; closing again is harmless.
TEST_F(PrinterTest, CloseTellsWhetherTheReportWasPrintedWhole) {
  struct Case {
    const char* target;
    bool whole;
  };
  for (const Case& c : {Case{"report.txt", true}, Case{"|cat > piped.txt", true},
                        Case{"|false", false}, Case{"|cat >/dev/null; exit 1", false},
                        Case{"|cat >/dev/null; kill -9 $$", false}}) {
    SCOPED_TRACE(c.target);
    Printer printer(c.target);
    ASSERT_TRUE(printer.Open());
    printer.WriteLine("one");  // may fail already when the command has ended
    EXPECT_EQ(printer.Close(), c.whole);
    EXPECT_TRUE(printer.Close());
  }
  EXPECT_EQ(FileBytes(dir_ / "piped.txt"), "one\n");
}

TEST_F(PrinterTest, EnvironmentNamesThePrinter) {
  ScopedEnv env("MENUTROVE_PRINTER", (dir_ / "env.txt").c_str());
  Printer printer;
  ASSERT_TRUE(printer.Ready());
  ASSERT_TRUE(printer.Open());
  printer.WriteLine("via env");
  printer.Close();
  EXPECT_EQ(FileBytes(dir_ / "env.txt"), "via env\n");
}

TEST_F(PrinterTest, UnsetUsesLpOnlyWithADefaultDestination) {
  struct Case {
    const char* lpstat;
    bool withLp;
    bool ready;
  };
  // The second text contains the wording of the first after "no", so looking for that phrase
  // anywhere in the output would be wrong. In the third a destination exists but there is no lp to
  // send to.
  const Case cases[] = {
      {"system default destination: office", true, true},
      {"no system default destination", true, false},
      {"system default destination: office", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lpstat << " lp=" << c.withLp);
    // A leftover lp would make the last case ready, and a leftover spool would be appended to.
    fs::remove_all(dir_ / "bin");
    fs::remove(dir_ / "spool");
    ScopedEnv path("PATH", FakePrintSystem(c.lpstat, c.withLp).c_str());
    ScopedEnv unset("MENUTROVE_PRINTER", nullptr);
    Printer printer;
    EXPECT_EQ(printer.Ready(), c.ready);
    EXPECT_EQ(printer.Open(), c.ready);
    if (!c.ready) continue;
    EXPECT_TRUE(printer.WriteLine("to lp"));
    printer.Close();
    EXPECT_EQ(FileBytes(dir_ / "spool"), "to lp\n");
  }
}

}  // namespace
