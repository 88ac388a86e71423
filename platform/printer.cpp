#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

namespace {

constexpr std::string_view kLpDefault = "|lp";

bool IsPipe(std::string_view target) { return !target.empty() && target.front() == '|'; }

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// The program a shell command line starts: its first word.
std::string ProgramOf(std::string_view command) {
  size_t start = command.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  size_t end = command.find_first_of(" \t;|&<>()", start);
  return std::string(command.substr(start, end - start));
}

bool OnPath(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return IsExecutableFile(program);
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (true) {
    size_t colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    if (dir.empty()) dir = ".";
    if (IsExecutableFile(dir + "/" + program)) return true;
    if (colon == std::string_view::npos) return false;
    dirs.remove_prefix(colon + 1);
  }
}

// Starts "/bin/sh -c command" with its standard input on a pipe and returns the
// writing end, or -1. The child gets the default SIGPIPE and SIGXFSZ back, whatever
// this process has made of them.
int SpawnWithPipe(const std::string& command, pid_t* pid) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  int rc =
      ::posix_spawn(pid, "/bin/sh", &actions, &attr, const_cast<char**>(argv), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[0]);
  if (rc != 0) {
    ::close(fds[1]);
    return -1;
  }
  return fds[1];
}

// True when "lpstat -d" names a default destination.
bool LpHasDefaultDestination() {
  if (!OnPath("lpstat")) return false;
  std::FILE* p = ::popen("lpstat -d 2>/dev/null", "r");
  if (!p) return false;
  std::string out;
  char buf[256];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = ::pclose(p);
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  // "system default destination: NAME", or "no system default destination".
  constexpr std::string_view kLead = "system default destination:";
  size_t at = out.find(kLead);
  if (at == std::string::npos || (at > 0 && out[at - 1] != '\n')) return false;
  size_t name = out.find_first_not_of(" \t", at + kLead.size());
  return name != std::string::npos && out[name] != '\n';
}

// A file or device can take a report when it can be opened for append now, or, when it
// does not exist yet, when its directory lets it be created. Nothing is created here.
bool FileWritable(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno != ENOENT) return false;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
  struct stat st;
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::access(dir.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

Printer::Printer() {
  if (const char* env = std::getenv("MENUTROVE_PRINTER"); env && *env)
    target_ = env;
  else
    detectLp_ = true;
}

Printer::~Printer() { (void)Close(); }

std::string Printer::Target() {
  if (detectLp_)
    return OnPath("lp") && LpHasDefaultDestination() ? std::string(kLpDefault) : "";
  return target_;
}

bool Printer::Ready() {
  std::string target = Target();
  if (target.empty()) return false;
  if (IsPipe(target)) return OnPath(ProgramOf(std::string_view(target).substr(1)));
  return FileWritable(target);
}

bool Printer::Open() {
  (void)Close();
  std::string target = Target();
  if (target.empty()) return false;
  int fd;
  if (IsPipe(target)) {
    std::string command = target.substr(1);
    if (!OnPath(ProgramOf(command))) return false;
    // A command that stops reading must not take the program down with it: its
    // writes fail instead. This stays so for the run; the commands started get the
    // default back.
    ::signal(SIGPIPE, SIG_IGN);
    fd = SpawnWithPipe(command, &child_);
    pipe_ = fd >= 0;
  } else {
    // O_NONBLOCK keeps a FIFO without a reader from hanging the open.
    fd = ::open(target.c_str(),
                O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  }
  if (fd >= 0) {
    out_ = ::fdopen(fd, "a");
    if (!out_) ::close(fd);
  }
  if (!out_) (void)Close();
  opened_ = std::chrono::steady_clock::now();
  return out_ != nullptr;
}

bool Printer::StillTaking(std::chrono::milliseconds grace) {
  if (!out_ || std::ferror(out_)) return false;
  if (!pipe_) return true;
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  const auto left =
      grace - duration_cast<milliseconds>(std::chrono::steady_clock::now() - opened_);
  // Asking for no event, poll wakes only for an error: the pipe has no reader left.
  pollfd fd{::fileno(out_), 0, 0};
  int rc;
  while ((rc = ::poll(&fd, 1, static_cast<int>(std::max<long>(0, left.count())))) < 0 &&
         errno == EINTR) {
  }
  return rc <= 0 || (fd.revents & (POLLERR | POLLHUP)) == 0;
}

bool Printer::WriteLine(std::string_view line) {
  if (!out_ || std::ferror(out_)) return false;
  // Each line is flushed, so a printer that fails is noticed at the line it fails on.
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
  return std::fflush(out_) == 0 && !std::ferror(out_);
}

bool Printer::Close() {
  bool whole = true;
  if (out_) {
    whole = !std::ferror(out_);
    whole = std::fclose(out_) == 0 && whole;
    out_ = nullptr;
  }
  if (pipe_) {
    // A command that failed (lp without a destination, a full disk) says so only by
    // its status; one killed by a signal did not finish either.
    int status = 0;
    pid_t done;
    while ((done = ::waitpid(child_, &status, 0)) < 0 && errno == EINTR) {
    }
    whole = whole && done == child_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    pipe_ = false;
  }
  return whole;
}
