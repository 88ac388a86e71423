/*
 * Moves the whole process into a fresh temporary tree and back: the constructor creates the tree,
 * enters its cwd and points MENUTROVE_DATA at its data, and the destructor undoes this. Both
 * settings are process-wide, so objects that overlap must be destroyed in reverse order.
 */
#include "tests/support/scratch_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
  oldCwd_ = fs::current_path().string();
  // mkdtemp replaces the X's in place, so the name must be a writable string.
  std::string tmpl = (fs::temp_directory_path() / "menutrove_test.XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = tmpl;
  cwd_ = root_ + "/cwd";
  data_ = root_ + "/data";
  fs::create_directory(cwd_);
  fs::create_directory(data_);
  fs::current_path(cwd_);
  if (const char* d = std::getenv("MENUTROVE_DATA")) oldData_ = d;
  ::setenv("MENUTROVE_DATA", data_.c_str(), 1);
}

ScratchDirectory::~ScratchDirectory() {
  if (oldData_)
    ::setenv("MENUTROVE_DATA", oldData_->c_str(), 1);
  else
    ::unsetenv("MENUTROVE_DATA");
  // With an error code nothing here throws, which in a destructor would end the process.
  std::error_code ec;
  fs::current_path(oldCwd_, ec);
  fs::remove_all(root_, ec);
}

void ScratchDirectory::WriteFile(const std::string& name, const std::string& bytes) {
  // Truncates in place, so that a reader holding the file open sees the new bytes.
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::optional<std::string> ScratchDirectory::ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
