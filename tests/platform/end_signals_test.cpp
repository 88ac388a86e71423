// The signals that end a run, each case in a child process of its own (this test process
// never sets them up): what is left on the disk when one arrives in the middle of a
// write, and a write past the file-size limit.
#include "platform/end_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/files.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs body in a child process and returns its wait status; the child's own status is
// what body returns, 99 when it throws.
int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 99;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// The restore hook tells through a pipe whether the temporary file was still there when
// it ran: the terminal is given back before anything else is done.
int g_reportFd = -1;
char g_temporary[256];
void ReportingRestore() {
  const char seen = ::access(g_temporary, F_OK) == 0 ? 'T' : '-';
  [[maybe_unused]] const ssize_t n = ::write(g_reportFd, &seen, 1);
}

void WriteString(OutFile& file, const std::string& text) {
  file.Write(text.data(), text.size());
}

struct SignalCase {
  int sig;
  bool ignoredAtStart;  // as under nohup: the signal stays ignored and the write ends
};

TEST(EndSignals, ASignalInTheMiddleOfAWriteLeavesOnlyTheOldFiles) {
  for (const SignalCase& c :
       {SignalCase{SIGTERM, false}, SignalCase{SIGHUP, false}, SignalCase{SIGINT, false},
        SignalCase{SIGQUIT, false}, SignalCase{SIGHUP, true}}) {
    SCOPED_TRACE(std::string(strsignal(c.sig)) + (c.ignoredAtStart ? ", ignored" : ""));
    ScratchDirectory dir;
    ScratchDirectory::WriteFile("DIET.STD", "old diet");
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const int status = InChild([&] {
      const rlimit noCore{0, 0};  // SIGQUIT would leave one
      ::setrlimit(RLIMIT_CORE, &noCore);
      if (c.ignoredAtStart) ::signal(c.sig, SIG_IGN);
      HandleEndSignals();
      g_reportFd = pipeFds[1];
      SetSignalRestore(ReportingRestore);
      // One file written and closed before: its name is forgotten, so nothing of it
      // goes when the signal comes.
      auto done = OutFile::Create("DONE.FLB");
      WriteString(*done, "finished");
      done->Close();
      auto file = OutFile::Create("diet.std");
      WriteString(*file, "new di");
      for (const std::string& name : Entries()) {
        if (name.find(".tmp") != std::string::npos)
          std::strncpy(g_temporary, name.c_str(), sizeof g_temporary - 1);
      }
      if (g_temporary[0] == '\0') return 3;
      ::raise(c.sig);
      WriteString(*file, "et");
      file->Close();
      return 0;
    });
    ::close(pipeFds[1]);
    char seen[8] = {};
    const ssize_t got = ::read(pipeFds[0], seen, sizeof seen);
    ::close(pipeFds[0]);
    if (c.ignoredAtStart) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      EXPECT_EQ(got, 0);
      EXPECT_EQ(ScratchDirectory::ReadFile("DIET.STD"), "new diet");
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << status;
      EXPECT_EQ(std::string(seen, std::max<ssize_t>(got, 0)), "T");
      EXPECT_EQ(ScratchDirectory::ReadFile("DIET.STD"), "old diet");
    }
    EXPECT_EQ(ScratchDirectory::ReadFile("DONE.FLB"), "finished");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"DIET.STD", "DONE.FLB"}));
  }
}

// Without SIGXFSZ ignored the limit would end the process; with it, the write fails with
// EFBIG as on a full disk, the old file stays, and the run goes on.
TEST(EndSignals, AWritePastTheFileSizeLimitFailsAsOnAFullDisk) {
  ScratchDirectory dir;
  ScratchDirectory::WriteFile("PANTRY.FLB", "old pantry");
  const int status = InChild([] {
    HandleEndSignals();
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 100;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
    auto file = OutFile::Create("pantry.flb");
    const std::string big(1 << 16, 'x');
    try {
      file->Write(big.data(), big.size());
      file->Close();
    } catch (const FatalError& e) {
      return e.code == kErrWrite && e.cause == EFBIG ? 0 : 5;
    }
    return 6;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ScratchDirectory::ReadFile("PANTRY.FLB"), "old pantry");
  EXPECT_EQ(Entries(), std::vector<std::string>{"PANTRY.FLB"});
}

}  // namespace
