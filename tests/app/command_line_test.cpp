// The program's command line, run as a user runs it: what is printed, the status, and
// that the terminal is never touched (the terminal type is one that does not exist, so
// taking the terminal would end in an error of its own).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code;
  std::string out, err;
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class CommandLine : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("menutrove-args-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Outcome Run(const std::string& words) const {
    const std::string command = "cd '" + dir_.string() +
                                "' && TERM=no-such-terminal '" MENUTROVE_BINARY_DIR
                                "/menutrove' " +
                                words + " </dev/null >out.txt 2>err.txt; echo $? >rc.txt";
    EXPECT_EQ(std::system(command.c_str()), 0);
    Outcome result{std::stoi(Slurp(dir_ / "rc.txt")), Slurp(dir_ / "out.txt"),
                   Slurp(dir_ / "err.txt")};
    for (const char* f : {"out.txt", "err.txt", "rc.txt"}) fs::remove(dir_ / f);
    return result;
  }

  fs::path dir_;
};

TEST_F(CommandLine, HelpAndVersionPrintAndEnd) {
  Outcome run = Run("--help");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.find("usage: menutrove [NAME...]\n"), 0u) << run.out;
  for (const char* text : {"MENUTROVE_DATA", "MENUTROVE_PRINTER", "current directory",
                           "NAME.flb", "--version"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(run.out.find('\x1B'), std::string::npos) << "no terminal control";

  // The options are found among the name's words too, and -h is --help.
  EXPECT_EQ(Run("Mary --help").out, run.out);
  EXPECT_EQ(Run("-h").out, run.out);

  run = Run("--version");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "menutrove " MENUTROVE_VERSION "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(fs::is_empty(dir_)) << "nothing written";
}

// Any other word that begins with "-", a lone "-" included, is refused in one line and
// never taken as a name: no goals file or pantry of that name is asked for.
TEST_F(CommandLine, OtherOptionsAreRefused) {
  for (const char* words : {"-x", "--name=Mary", "-H", "Mary -v", "-", "--help=1"}) {
    SCOPED_TRACE(words);
    const Outcome run = Run(words);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find("menutrove: unknown option "), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

// After "--" every word is the name's, and then the terminal is taken: here standard
// input is not one, which ends the run in one line with the status of a terminal that
// cannot be used, and no run-time error.
TEST_F(CommandLine, WordsAfterTheEndOfOptionsAreTheNameAndNeedATerminal) {
  for (const char* words : {"-- -Mary", "Mary", "-- --help", ""}) {
    SCOPED_TRACE(words);
    const Outcome run = Run(words);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "menutrove: standard input is not a terminal\n");
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
