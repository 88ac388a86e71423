// For the harnesses that read through the program's own files: a scratch current
// directory of the process's own, made at the first input and removed at exit, and the
// input written there as a whole file.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

inline void EnterScratchDirectory() {
  static char dir[4096] = {};
  if (dir[0] != '\0') return;
  const std::string tmpl =
      (std::filesystem::temp_directory_path() / "fuzz.XXXXXX").string();
  if (tmpl.size() >= sizeof dir) std::abort();
  std::strcpy(dir, tmpl.c_str());
  if (::mkdtemp(dir) == nullptr || ::chdir(dir) != 0) std::abort();
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  });
}

inline void WriteInput(const char* name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
    std::abort();
}

// The whole file, to see that nothing was written to it.
inline std::string ReadScratchFile(const char* name) {
  std::string bytes;
  std::FILE* f = std::fopen(name, "rb");
  if (f == nullptr) std::abort();
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
    bytes.append(buffer, got);
  std::fclose(f);
  return bytes;
}
