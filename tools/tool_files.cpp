#include "tools/tool_files.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/fatal.h"
#include "platform/files.h"

namespace {

// Far beyond the largest source (the USDA abbreviated table, about 2 MB).
constexpr size_t kLargestSource = 256u << 20;

}  // namespace

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "menutrove-foods: " << message << "\n";
  throw Failure{};
}

[[noreturn]] void Fail(const std::string& file, const TextError& error) {
  Fail(file + ":" + std::to_string(error.line) + ": " + error.message);
}

std::string ReadWholeFile(const std::string& path) {
  std::optional<InFile> in = InFile::OpenPath(path);
  if (!in) Fail("cannot read " + path + ": " + std::strerror(errno));
  std::optional<FileBytes> read;
  try {
    read = in->ReadWhole(kLargestSource);
  } catch (const FatalError& e) {
    Fail("cannot read " + path + ": " + std::strerror(e.cause));
  }
  if (!read) Fail("cannot read " + path + ": " + std::strerror(errno));
  if (!read->Whole())
    Fail("cannot read " + path + ": larger than " + std::to_string(kLargestSource) +
         " bytes");
  return std::string(read->Bytes.begin(), read->Bytes.end());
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
  std::istringstream in(ReadWholeFile(path));
  TextError error;
  auto rows = ReadAbbrevRows(in, wanted, error);
  if (!rows) Fail(path, error);
  return std::move(*rows);
}
