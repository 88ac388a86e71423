#include "records/intake_choice_file.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/fatal.h"
#include "platform/files.h"

namespace {

constexpr int kItemCount = 6;
// A longer file is not one of ours; reading stops there.
constexpr int kMostLines = 16;

constexpr double kYoungestAge = 3;
constexpr double kAgeAbove = 100;

std::string_view YesNo(bool b) { return b ? "Y" : "N"; }

std::optional<bool> ReadYesNo(std::string_view v) {
  if (v == "Y") return true;
  if (v == "N") return false;
  return std::nullopt;
}

std::optional<double> ReadAge(std::string_view v) {
  double age = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), age);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(age))
    return std::nullopt;
  if (age < kYoungestAge || age >= kAgeAbove) return std::nullopt;
  return age;
}

std::string WriteAge(double age) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, age);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

IntakeChoice MakeIntakeChoice(IntakeStandard standard, double age, bool female,
                              bool pregnant, bool nursing, bool smoker) {
  IntakeChoice choice;
  choice.standard = standard;
  choice.age = age;
  choice.stage.Known = true;
  choice.stage.AgeYears = static_cast<int>(std::floor(age));
  choice.stage.Female = female;
  choice.stage.Pregnant = female && pregnant;
  choice.stage.Nursing = female && nursing;
  choice.stage.Smoker = smoker;
  return choice;
}

std::string IntakeChoiceFileName(std::string_view personName) {
  return std::string(personName) + std::string(kIntakeChoiceExtension);
}

std::string EncodeIntakeChoice(const IntakeChoice& c) {
  std::string text;
  auto line = [&](std::string_view key, std::string_view value) {
    text += std::string(key) + " " + std::string(value) + "\r\n";
  };
  text += std::string(kIntakeChoiceHeader) + "\r\n";
  line("standard", c.standard == IntakeStandard::kDri ? "DRI" : "RDA1989");
  line("age", WriteAge(c.age));
  line("sex", c.stage.Female ? "F" : "M");
  line("pregnant", YesNo(c.stage.Pregnant));
  line("nursing", YesNo(c.stage.Nursing));
  line("smoker", YesNo(c.stage.Smoker));
  return text;
}

std::optional<IntakeChoice> DecodeIntakeChoice(std::string_view text) {
  std::vector<std::string_view> lines = Lines(text);
  if (lines.size() != kItemCount + 1 || lines[0] != kIntakeChoiceHeader)
    return std::nullopt;
  std::optional<IntakeStandard> standard;
  std::optional<double> age;
  std::optional<bool> female, pregnant, nursing, smoker;
  for (size_t n = 1; n < lines.size(); ++n) {
    const size_t blank = lines[n].find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view key = lines[n].substr(0, blank);
    const std::string_view value = lines[n].substr(blank + 1);
    // Each item once, in any order.
    if (key == "standard" && !standard) {
      if (value == "DRI") standard = IntakeStandard::kDri;
      if (value == "RDA1989") standard = IntakeStandard::kRda1989;
      if (!standard) return std::nullopt;
    } else if (key == "age" && !age) {
      if (!(age = ReadAge(value))) return std::nullopt;
    } else if (key == "sex" && !female) {
      if (value == "F") female = true;
      if (value == "M") female = false;
      if (!female) return std::nullopt;
    } else if (key == "pregnant" && !pregnant) {
      if (!(pregnant = ReadYesNo(value))) return std::nullopt;
    } else if (key == "nursing" && !nursing) {
      if (!(nursing = ReadYesNo(value))) return std::nullopt;
    } else if (key == "smoker" && !smoker) {
      if (!(smoker = ReadYesNo(value))) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  // Only a woman is asked about pregnancy and nursing.
  if (!*female && (*pregnant || *nursing)) return std::nullopt;
  return MakeIntakeChoice(*standard, *age, *female, *pregnant, *nursing, *smoker);
}

ChoiceFileReading ReadIntakeChoiceFile(std::string_view personName) {
  ChoiceFileReading reading;
  int error = 0;
  std::optional<InFile> file = InFile::OpenHere(IntakeChoiceFileName(personName), &error);
  if (!file) {
    if (error != kErrFileNotFound) reading.state = ChoiceFileState::kDamaged;
    return reading;
  }
  std::string text, line;
  for (int n = 0; n <= kMostLines && file->ReadLine(line); ++n) text += line + "\n";
  std::optional<IntakeChoice> choice = DecodeIntakeChoice(text);
  if (!choice) {
    reading.state = ChoiceFileState::kDamaged;
    return reading;
  }
  reading.state = ChoiceFileState::kRead;
  reading.choice = *choice;
  return reading;
}

void WriteIntakeChoiceFile(std::string_view personName, const IntakeChoice& choice) {
  int error = 0;
  std::optional<OutFile> file = OutFile::Create(IntakeChoiceFileName(personName), &error);
  if (!file) RuntimeError(error);
  const std::string text = EncodeIntakeChoice(choice);
  file->Write(text.data(), text.size());
  file->Close();
}
