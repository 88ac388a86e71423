#include "tools/tool_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include "platform/fatal.h"
#include "platform/files.h"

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

// Through the program's own writer: a temporary file beside the target renamed over it,
// so a failed write, a full disk or a signal never leaves a half file under its name.
void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::optional<OutFile> out = OutFile::CreatePath(path);
  if (!out) Fail("cannot write " + path + ": " + std::strerror(errno));
  try {
    out->Write(bytes.data(), bytes.size());
    out->Close();
  } catch (const FatalError& e) {
    Fail("cannot write " + path + ": " + std::strerror(e.cause));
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
