// Files as the system sees them: every name is a DOS 8.3 name in the current directory,
// matched without regard to case. Reads fall back to the data directory, where the
// shipped read-only files live; writes go through a temporary file that is renamed over
// the target, so a crash or a full disk never leaves half a file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True for a valid DOS 8.3 name: 1..8 name characters, optionally "." and 0..3 extension
// characters, no path separator, no blank, no character DOS forbids in a name.
bool IsDosFileName(std::string_view name);

// The data directory: MENUTROVE_DATA when set and not empty, else share/menutrove
// beside the program's own bin/ when it exists (an installed program), else the build
// tree's data/ when it exists, else the share/menutrove it was built to be installed in.
std::string DataDirectory();

// A file read from its start by InFile::ReadWhole.
struct FileBytes {
  std::vector<uint8_t> Bytes;  // the first min(Size, cap) bytes
  long Size = 0;               // the whole file's size
  bool Whole() const { return static_cast<long>(Bytes.size()) == Size; }
};

// A file open for reading. Open returns nothing when the name is invalid or the file
// cannot be opened, and tells why through error (a DOS code): 3 for a name with a path
// separator or that is not a valid 8.3 name, 2 when no file answers to the name, 5 when
// only a directory or something else that is not a plain file does, or the file may not
// be read; errno then still says why. "NAME." is "NAME".
class InFile {
 public:
  static std::optional<InFile> Open(std::string_view name, int* error = nullptr);
  // As Open, in the current directory only: for the user's own files (the goals file),
  // which nothing in the data directory may stand in for.
  static std::optional<InFile> OpenHere(std::string_view name, int* error = nullptr);

  // As Open, for a path taken as it is: any directory, any name, the case as given. The
  // food tool reads its sources so. After a failure errno still says why.
  static std::optional<InFile> OpenPath(const std::string& path, int* error = nullptr);

  InFile(InFile&&) noexcept;
  InFile& operator=(InFile&&) noexcept;
  ~InFile();

  // Reads exactly size bytes. False at the end of the file; a record cut short by the
  // end of the file, or a read error, is the run-time error 100.
  bool ReadRecord(void* buffer, size_t size);
  // Reads one text line without its line end (CR LF or LF). False at the end.
  bool ReadLine(std::string& line);
  // The file from its start, at most `cap` bytes of it, with its whole size, so that a
  // huge file costs no more than the part a caller takes. Nothing when the size cannot
  // be had; a read error, or a file cut short while it is read, is the run-time error
  // 100. Every read of a whole file goes through here.
  std::optional<FileBytes> ReadWhole(size_t cap);
  bool AtEnd();
  void Rewind();
  long Size();
  // Where the file was found (for messages and tests).
  const std::string& Path() const { return path_; }

 private:
  static std::optional<InFile> OpenIn(std::string_view name, int* error, bool withData);
  InFile(std::FILE* f, std::string path) : file_(f), path_(std::move(path)) {}
  std::FILE* file_ = nullptr;
  std::string path_;
};

// A file being written in the current directory. Create returns nothing when the name
// is invalid (error 3, as for Open) or the file cannot be created (error 5, also for a
// directory of that name). An existing file that answers to the name without regard to
// case is the one replaced, keeping its spelling and permissions. Nothing reaches the
// target name until Close; a write error or a full disk is the run-time error 101, and
// an OutFile dropped without Close, or a run ended by a signal, leaves the old file as it
// was. The temporary file has a name of its own beside the target, never one in use.
// After a failure errno still says why.
class OutFile {
 public:
  static std::optional<OutFile> Create(std::string_view name, int* error = nullptr);
  // As Create, for a path taken as it is: any directory, any name, the case as given.
  // The food tool writes its outputs so.
  static std::optional<OutFile> CreatePath(const std::string& path, int* error = nullptr);

  OutFile(OutFile&&) noexcept;
  OutFile& operator=(OutFile&&) noexcept;
  ~OutFile();

  void Write(const void* data, size_t size);
  void WriteLine(std::string_view line);  // the line and CR LF, as DOS text files have
  // Flushes, syncs and renames the finished file over the target.
  void Close();

 private:
  // Opens a temporary file beside target, with the permissions mode.
  static std::optional<OutFile> Open(const std::string& target, unsigned mode,
                                     int* error);
  void Discard();            // closes and removes the temporary file
  [[noreturn]] void Fail();  // Discard, then the run-time error 101
  OutFile(std::FILE* f, std::string tempPath, std::string targetPath)
      : file_(f), tempPath_(std::move(tempPath)), targetPath_(std::move(targetPath)) {}
  std::FILE* file_ = nullptr;
  std::string tempPath_;
  std::string targetPath_;
};

// What answers to a name in the current directory, matched as InFile::OpenHere matches
// it: nothing, a plain file, a folder, or something else (a device, a pipe).
enum class EntryKind { kNone, kFile, kFolder, kOther };
EntryKind EntryHere(std::string_view name);

// The current directory's full path (in code page 437, as the screens write it).
std::string CurrentFolder();

// Names (as stored, with extension) of the files matching mask ("*.lib", "*.flb",
// "*.std") in the current directory and the data directory, the current directory's
// copy winning; only valid 8.3 names of regular files. The mask uses DOS wild cards
// ("*", "?") in the name and in the extension; letters match without regard to case.
// Case variants of one name are listed once; the list is sorted without regard to case.
std::vector<std::string> FindFiles(std::string_view mask);
