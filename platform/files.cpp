#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "platform/codepage.h"
#include "platform/end_signals.h"
#include "platform/fatal.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kForbiddenInName = "\"*+,/:;<=>?[\\]|";

char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string Folded(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = FoldCase(c);
  return out;
}

bool SameDosName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

bool HasSeparator(std::string_view name) {
  return name.find_first_of("/\\") != std::string_view::npos;
}

// DOS treats "NAME." as "NAME": the empty extension's dot is not part of the name.
std::string Canonical(std::string_view name) {
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  return std::string(name);
}

// The DOS code for a failed open or create.
int DosError(int err) {
  switch (err) {
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kErrPathNotFound;
    default:
      return kErrAccessDenied;
  }
}

void Report(int* error, int code) {
  if (error) *error = code;
}

// The system's names are code page 437 bytes; on disk they are UTF-8, so that a name
// such as "Jos\x82" is "José" to every other program. A disk name that is not UTF-8 made
// of code page 437 glyphs has no DOS name and is passed over.
std::string DiskName(std::string_view dosName) { return Cp437ToUtf8(dosName); }

std::optional<std::string> DosName(std::string_view diskName) {
  std::string dos = Utf8ToCp437(diskName);
  if (Cp437ToUtf8(dos) != diskName) return std::nullopt;
  return dos;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir == ".") return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

struct Entry {
  std::string name;  // as on disk
  std::string dosName;
  bool isDirectory = false;
  bool isRegular = false;
};

// The entries of dir whose names equal name without regard to case.
std::vector<Entry> MatchingEntries(const std::string& dir, std::string_view name) {
  std::vector<Entry> found;
  std::error_code ec;
  fs::directory_iterator it(dir.empty() ? "." : dir, ec);
  if (ec) {
    // An unreadable directory may still let a file be reached by its exact name.
    auto st = fs::status(JoinPath(dir, DiskName(name)), ec);
    if (!ec && fs::exists(st))
      found.push_back({DiskName(name), std::string(name), fs::is_directory(st),
                       fs::is_regular_file(st)});
    return found;
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string entryName = it->path().filename().string();
    const std::optional<std::string> dosName = DosName(entryName);
    if (!dosName || !SameDosName(*dosName, name)) continue;
    std::error_code sec;
    auto st = fs::status(it->path(), sec);  // follows symbolic links
    if (sec) continue;                      // a dangling link names nothing
    found.push_back({entryName, *dosName, fs::is_directory(st), fs::is_regular_file(st)});
  }
  return found;
}

// Among the case variants of name in dir, the one that answers to it: the exact
// spelling, else the first in byte order. Directories only answer when nothing else
// does, so that a file of the same name elsewhere can still be found.
std::optional<Entry> ChooseEntry(std::vector<Entry> entries, std::string_view name) {
  if (entries.empty()) return std::nullopt;
  std::stable_partition(entries.begin(), entries.end(),
                        [](const Entry& e) { return !e.isDirectory; });
  bool anyFile = !entries.front().isDirectory;
  std::optional<Entry> best;
  for (const Entry& e : entries) {
    if (anyFile && e.isDirectory) break;
    if (e.dosName == name) return e;
    if (!best || e.dosName < best->dosName) best = e;
  }
  return best;
}

std::optional<Entry> FindEntry(const std::string& dir, std::string_view name) {
  return ChooseEntry(MatchingEntries(dir, name), name);
}

// DOS wild cards within one part of a name: "*" takes the rest (or any run), "?" one
// character or none at the end of the part.
bool MatchPart(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  char p = pattern.front();
  if (p == '*')
    return MatchPart(pattern.substr(1), text) ||
           (!text.empty() && MatchPart(pattern, text.substr(1)));
  if (p == '?')
    return text.empty() ? MatchPart(pattern.substr(1), text)
                        : MatchPart(pattern.substr(1), text.substr(1));
  return !text.empty() && FoldCase(p) == FoldCase(text.front()) &&
         MatchPart(pattern.substr(1), text.substr(1));
}

std::pair<std::string_view, std::string_view> SplitName(std::string_view name) {
  size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

bool MatchesMask(std::string_view mask, std::string_view name) {
  auto [maskBase, maskExt] = SplitName(mask);
  auto [base, ext] = SplitName(name);
  return MatchPart(maskBase, base) && MatchPart(maskExt, ext);
}

// Regular files with valid names in dir that match mask.
std::vector<std::string> ListMatching(const std::string& dir, std::string_view mask) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(dir.empty() ? "." : dir, ec);
  if (ec) return names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::optional<std::string> dosName = DosName(it->path().filename().string());
    if (!dosName) continue;
    const std::string& name = *dosName;
    if (!IsDosFileName(name) || !MatchesMask(mask, name)) continue;
    std::error_code sec;
    if (fs::is_regular_file(fs::status(it->path(), sec)) && !sec) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Opens path for reading, refusing anything but a regular file. O_NONBLOCK keeps a
// FIFO from hanging the open; it is harmless on a regular file.
std::FILE* OpenRegularFile(const std::string& path, int* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    Report(error, DosError(errno));
    return nullptr;
  }
  struct stat st;
  const bool stated = ::fstat(fd, &st) == 0;
  if (!stated || !S_ISREG(st.st_mode)) {
    // errno says why to the food tool: a directory, or something else not a plain file.
    const int why = !stated ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = why;
    Report(error, kErrAccessDenied);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    Report(error, kErrAccessDenied);
  }
  return f;
}

mode_t CurrentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

bool IsDosFileName(std::string_view name) {
  auto [base, ext] = SplitName(name);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (ext.find('.') != std::string_view::npos) return false;
  for (unsigned char c : name) {
    if (c == '.') continue;
    if (c <= ' ' || c == 0x7F || kForbiddenInName.find(c) != std::string_view::npos)
      return false;
  }
  return true;
}

std::string DataDirectory() {
  if (const char* env = std::getenv("MENUTROVE_DATA"); env && *env) return env;
  // An installed program finds its data beside itself, wherever it was installed to,
  // even on the machine that built it, where the build tree's data is still there.
  {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const fs::path beside = exe.parent_path().parent_path() / "share" / "menutrove";
      if (fs::is_directory(beside, ec)) return beside.string();
    }
  }
#ifdef MENUTROVE_BUILD_DATA_DIR
  {
    std::error_code ec;
    if (fs::is_directory(MENUTROVE_BUILD_DATA_DIR, ec)) return MENUTROVE_BUILD_DATA_DIR;
  }
#endif
#ifdef MENUTROVE_INSTALL_DATA_DIR
  return MENUTROVE_INSTALL_DATA_DIR;
#else
  return "/usr/local/share/menutrove";
#endif
}

// ---- InFile ----

namespace {

std::vector<std::string> SearchDirectories(bool withData) {
  if (!withData) return {"."};
  return {".", DataDirectory()};
}

}  // namespace

std::optional<InFile> InFile::Open(std::string_view name, int* error) {
  return OpenIn(name, error, true);
}

std::optional<InFile> InFile::OpenHere(std::string_view name, int* error) {
  return OpenIn(name, error, false);
}

std::optional<InFile> InFile::OpenIn(std::string_view name, int* error, bool withData) {
  if (HasSeparator(name) || !IsDosFileName(name)) {
    Report(error, kErrPathNotFound);
    return std::nullopt;
  }
  std::string wanted = Canonical(name);
  int code = kErrFileNotFound;
  for (const std::string& dir : SearchDirectories(withData)) {
    auto entry = FindEntry(dir, wanted);
    if (!entry) continue;
    if (!entry->isRegular) {
      code = kErrAccessDenied;
      errno = entry->isDirectory ? EISDIR : EACCES;
      continue;
    }
    // The file that answers is the one read; if it cannot be, that is the answer, and
    // another copy elsewhere does not stand in for it.
    std::string path = JoinPath(dir, entry->name);
    if (std::FILE* f = OpenRegularFile(path, error)) return InFile(f, path);
    return std::nullopt;
  }
  Report(error, code);
  return std::nullopt;
}

std::optional<InFile> InFile::OpenPath(const std::string& path, int* error) {
  if (std::FILE* f = OpenRegularFile(path, error)) return InFile(f, path);
  return std::nullopt;
}

InFile::InFile(InFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), path_(std::move(other.path_)) {}

InFile& InFile::operator=(InFile&& other) noexcept {
  if (this != &other) {
    if (file_) std::fclose(file_);
    file_ = std::exchange(other.file_, nullptr);
    path_ = std::move(other.path_);
  }
  return *this;
}

InFile::~InFile() {
  if (file_) std::fclose(file_);
}

bool InFile::ReadRecord(void* buffer, size_t size) {
  if (!file_) RuntimeError(kErrReadPastEnd);
  if (size == 0) return !AtEnd();
  size_t got = std::fread(buffer, 1, size, file_);
  if (got == size) return true;
  if (got == 0 && !std::ferror(file_)) return false;
  RuntimeError(kErrReadPastEnd);
}

bool InFile::ReadLine(std::string& line) {
  if (!file_) RuntimeError(kErrReadPastEnd);
  line.clear();
  int c = std::getc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) RuntimeError(kErrReadPastEnd);
    return false;
  }
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = std::getc(file_);
  }
  if (c == EOF && std::ferror(file_)) RuntimeError(kErrReadPastEnd);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool InFile::AtEnd() {
  if (!file_) return true;
  int c = std::getc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) RuntimeError(kErrReadPastEnd);
    return true;
  }
  std::ungetc(c, file_);
  return false;
}

std::optional<FileBytes> InFile::ReadWhole(size_t cap) {
  const long size = Size();
  if (size < 0) return std::nullopt;
  Rewind();
  FileBytes file;
  file.Size = size;
  file.Bytes.resize(std::min(static_cast<size_t>(size), cap));
  if (!file.Bytes.empty() &&
      std::fread(file.Bytes.data(), 1, file.Bytes.size(), file_) != file.Bytes.size())
    RuntimeError(kErrReadPastEnd);
  return file;
}

void InFile::Rewind() {
  if (file_) std::rewind(file_);
}

long InFile::Size() {
  struct stat st;
  if (!file_ || ::fstat(::fileno(file_), &st) != 0) return -1;
  return static_cast<long>(st.st_size);
}

// ---- OutFile ----

std::optional<OutFile> OutFile::Create(std::string_view name, int* error) {
  if (HasSeparator(name) || !IsDosFileName(name)) {
    Report(error, kErrPathNotFound);
    return std::nullopt;
  }
  // An existing file that answers to the name is the one replaced, under its own
  // spelling, and keeps its permissions.
  const std::string dosTarget = Canonical(name);
  std::string target = DiskName(dosTarget);
  mode_t mode = 0666 & ~CurrentUmask();
  if (auto entry = FindEntry(".", dosTarget)) {
    if (entry->isDirectory) {
      errno = EISDIR;
      Report(error, kErrAccessDenied);
      return std::nullopt;
    }
    target = entry->name;
    struct stat st;
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      mode = st.st_mode & 07777;
  }
  return Open(target, mode, error);
}

std::optional<OutFile> OutFile::CreatePath(const std::string& path, int* error) {
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    // A device or a pipe is not replaced by a file of the same name.
    if (!S_ISREG(st.st_mode)) {
      errno = S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
      Report(error, kErrAccessDenied);
      return std::nullopt;
    }
    mode = st.st_mode & 07777;
  }
  return Open(path, mode, error);
}

std::optional<OutFile> OutFile::Open(const std::string& target, unsigned mode,
                                     int* error) {
  const size_t slash = target.rfind('/');
  const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  std::string temp =
      target.substr(0, nameAt) + "." + target.substr(nameAt) + ".tmpXXXXXX";
  int fd;
  {
    EndSignalsHeld held;
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd >= 0) RememberTemporaryFile(temp.c_str());
  }
  if (fd < 0) {
    Report(error, errno == ENOENT ? kErrPathNotFound : DosError(errno));
    return std::nullopt;
  }
  ::fchmod(fd, static_cast<mode_t>(mode));
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    const int why = errno;
    ::close(fd);
    EndSignalsHeld held;
    ::unlink(temp.c_str());
    ForgetTemporaryFile(temp.c_str());
    errno = why;
    Report(error, kErrAccessDenied);
    return std::nullopt;
  }
  return OutFile(f, temp, target);
}

OutFile::OutFile(OutFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      tempPath_(std::move(other.tempPath_)),
      targetPath_(std::move(other.targetPath_)) {}

OutFile& OutFile::operator=(OutFile&& other) noexcept {
  if (this != &other) {
    Discard();
    file_ = std::exchange(other.file_, nullptr);
    tempPath_ = std::move(other.tempPath_);
    targetPath_ = std::move(other.targetPath_);
  }
  return *this;
}

OutFile::~OutFile() { Discard(); }

void OutFile::Discard() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
  EndSignalsHeld held;
  ::unlink(tempPath_.c_str());
  ForgetTemporaryFile(tempPath_.c_str());
}

void OutFile::Fail() {
  const int why = errno;
  Discard();
  errno = why;
  RuntimeError(kErrWrite);
}

void OutFile::Write(const void* data, size_t size) {
  if (!file_) RuntimeError(kErrWrite);
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) Fail();
}

void OutFile::WriteLine(std::string_view line) {
  Write(line.data(), line.size());
  Write("\r\n", 2);
}

void OutFile::Close() {
  if (!file_) return;
  if (std::fflush(file_) != 0 || std::ferror(file_) || ::fsync(::fileno(file_)) != 0)
    Fail();
  std::FILE* f = std::exchange(file_, nullptr);
  int why = 0;
  {
    EndSignalsHeld held;
    if (std::fclose(f) != 0 || std::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) {
      why = errno;
      ::unlink(tempPath_.c_str());
    }
    ForgetTemporaryFile(tempPath_.c_str());
  }
  if (why != 0) {
    errno = why;
    RuntimeError(kErrWrite);
  }
  // Make the rename itself survive a crash.
  const size_t slash = targetPath_.rfind('/');
  const std::string dir =
      slash == std::string::npos ? "." : targetPath_.substr(0, slash + 1);
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

EntryKind EntryHere(std::string_view name) {
  if (HasSeparator(name) || !IsDosFileName(name)) return EntryKind::kNone;
  const std::optional<Entry> entry = FindEntry(".", Canonical(name));
  if (!entry) return EntryKind::kNone;
  if (entry->isRegular) return EntryKind::kFile;
  return entry->isDirectory ? EntryKind::kFolder : EntryKind::kOther;
}

std::string CurrentFolder() {
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  return ec ? std::string(".") : Utf8ToCp437(here.string());
}

// ---- Directory search ----

std::vector<std::string> FindFiles(std::string_view mask) {
  std::vector<std::string> result;
  std::unordered_set<std::string> seen;
  for (const std::string& dir : {std::string("."), DataDirectory()}) {
    for (std::string& name : ListMatching(dir, mask)) {
      if (seen.insert(Folded(name)).second) result.push_back(std::move(name));
    }
  }
  std::sort(result.begin(), result.end(), [](const std::string& a, const std::string& b) {
    std::string fa = Folded(a), fb = Folded(b);
    return fa != fb ? fa < fb : a < b;
  });
  return result;
}
