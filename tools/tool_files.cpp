#include "tools/tool_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "menutrove-foods: " << message << "\n";
  throw Failure{};
}

[[noreturn]] void Fail(const std::string& file, const TextError& error) {
  Fail(file + ":" + std::to_string(error.line) + ": " + error.message);
}

std::string ReadWholeFile(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) Fail("cannot read " + path + ": " + std::strerror(errno));
  std::string bytes;
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
  // A directory opens but does not read.
  const bool failed = std::ferror(in);
  const std::string why = std::strerror(errno);
  std::fclose(in);
  if (failed) Fail("cannot read " + path + ": " + why);
  return bytes;
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) Fail("cannot write " + path + ": " + std::strerror(errno));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      Fail("cannot write " + path);
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    std::remove(temp.c_str());
    Fail("cannot write " + path + ": " + why);
  }
}

AbbrevTable ReadAbbrevFile(const std::string& path, const NdbSet& wanted) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path + ": " + std::strerror(errno));
  TextError error;
  auto rows = ReadAbbrevRows(in, wanted, error);
  // A directory opens but does not read.
  if (in.bad()) Fail("cannot read " + path + ": " + std::strerror(errno));
  if (!rows) Fail(path, error);
  return std::move(*rows);
}
