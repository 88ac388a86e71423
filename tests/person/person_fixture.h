// A scratch current directory (only the files a test writes count), a scripted console
// and a fresh store, for the person tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "core/real48.h"
#include "core/store.h"
#include "platform/scripted_backend.h"
#include "tests/support/scratch_dir.h"

class PersonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend.onShow = [this](const ScreenMemory& s) {
      shown.push_back(s);
      if (!awaited_.empty() && Shows(s, awaited_.front().first)) {
        backend.Type(awaited_.front().second);
        awaited_.erase(awaited_.begin());
      }
    };
  }
  static void WriteFile(const std::string& name, const std::string& bytes) {
    ScratchDirectory::WriteFile(name, bytes);
  }
  static std::optional<std::string> ReadFile(const std::string& name) {
    return ScratchDirectory::ReadFile(name);
  }
  // A base goal table of 22 lines, or fewer.
  static void WriteTable(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    WriteFile(name, text);
  }
  // The six bytes of one goal, as a string for comparing file contents.
  static std::string Record(double v) {
    Real48Bytes b = EncodeReal48(v).value();
    return std::string(b.begin(), b.end());
  }
  static std::string Record(std::initializer_list<uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
  }
  // Goals file bytes for values[1..22].
  static std::string GoalsBytes(const NutrientRow& values) {
    std::string bytes;
    for (int j = 1; j <= kNutrientCount; ++j) bytes += Record(values[j]);
    return bytes;
  }

  static bool Shows(const ScreenMemory& s, const std::string& text) {
    for (int r = 1; r <= ScreenMemory::kRows; ++r) {
      std::string row;
      for (int c = 1; c <= ScreenMemory::kCols; ++c)
        row.push_back(static_cast<char>(s.At(r, c).ch));
      if (row.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The last screen shown that has `text` anywhere, or nothing.
  std::optional<ScreenMemory> ScreenWith(const std::string& text) const {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
      if (Shows(*it, text)) return *it;
    return std::nullopt;
  }
  // Types keys only once a screen showing text is shown, for screens (the text viewer)
  // that stop drawing while a key is waiting. Waits are met in the order given.
  void TypeWhenShown(const std::string& text, const std::string& keys) {
    awaited_.emplace_back(text, keys);
  }

  ScriptedBackend backend;
  Console con{backend};
  Store store;
  std::vector<ScreenMemory> shown;

 private:
  ScratchDirectory dir_;
  std::vector<std::pair<std::string, std::string>> awaited_;
};

// Goals[1..22] with the given values, the rest 0.
inline NutrientRow Goals(std::initializer_list<std::pair<int, double>> values) {
  NutrientRow row{};
  for (auto [j, v] : values) row[j] = v;
  return row;
}
