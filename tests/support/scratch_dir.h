// A scratch current directory with an empty data directory beside it, so that only the
// files a test writes count; both go away with the object.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The bytes of the file at a path; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& path);

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& Path() const { return cwd_; }
  const std::string& DataPath() const { return data_; }

  // Whole files, as bytes.
  static void WriteFile(const std::string& name, const std::string& bytes);
  static std::optional<std::string> ReadFile(const std::string& name);

 private:
  std::string root_, cwd_, data_, oldCwd_;
  std::optional<std::string> oldData_;
};
