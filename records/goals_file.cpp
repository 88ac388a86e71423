#include "records/goals_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/fatal.h"

Real48Bytes GoalRecord(double goal) {
  // This comes before the clamp, which would let a value that is not a number through.
  if (std::isnan(goal)) goal = 0;
  goal = std::clamp(goal, -kReal48Max, kReal48Max);
  return EncodeReal48(goal).value_or(Real48Bytes{});
}

GoalsFileBytes EncodeGoals(const NutrientRow& goals) {
  GoalsFileBytes bytes{};
  for (int j = 1; j <= kNutrientCount; ++j) {
    Real48Bytes record = GoalRecord(goals[j]);
    std::memcpy(bytes.data() + kGoalRecordSize * (j - 1), record.data(), kGoalRecordSize);
  }
  return bytes;
}

namespace {

// The number of bytes a UTF-8 character that begins with b has after b; -1 when b begins
// none.
int Utf8Continuations(uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return 1;
  if (b >= 0xE0 && b <= 0xEF) return 2;
  if (b >= 0xF0 && b <= 0xF4) return 3;
  return -1;
}

// A character cut off by the end of the bytes looked at still counts as text.
bool IsPlainText(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return false;
  for (size_t i = 0; i < bytes.size();) {
    const uint8_t b = bytes[i];
    if (b == '\t' || b == '\n' || b == '\r' || b == '\f' || (b >= 0x20 && b < 0x7F)) {
      ++i;
      continue;
    }
    const int more = Utf8Continuations(b);
    if (more < 0) return false;
    for (int k = 1; k <= more && i + k < bytes.size(); ++k)
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
    i += more + 1;
  }
  return true;
}

}  // namespace

GoalsFileContents DecodeGoalsFile(std::span<const uint8_t> bytes) {
  GoalsFileContents contents;
  contents.Size = static_cast<long>(bytes.size());
  const std::span<const uint8_t> looked =
      bytes.first(std::min<size_t>(bytes.size(), kGoalsFileSize));
  contents.IsText = IsPlainText(looked);
  contents.GoalsRead = static_cast<int>(looked.size() / kGoalRecordSize);
  for (int j = 1; j <= contents.GoalsRead; ++j)
    contents.Goals[j] = DecodeReal48(looked.data() + kGoalRecordSize * (j - 1));
  return contents;
}

std::optional<NutrientRow> DecodeGoals(std::span<const uint8_t> bytes) {
  const GoalsFileContents contents = DecodeGoalsFile(bytes);
  if (!contents.Whole()) return std::nullopt;
  return contents.Goals;
}

NutrientRow StoredGoals(const NutrientRow& goals) {
  const GoalsFileBytes bytes = EncodeGoals(goals);
  return *DecodeGoals(bytes);
}

GoalsFileContents ReadGoals(InFile& file) {
  const std::optional<FileBytes> read = file.ReadWhole(kGoalsFileSize);
  GoalsFileContents contents =
      DecodeGoalsFile(read ? read->Bytes : std::vector<uint8_t>{});
  contents.Size = read ? read->Size : 0;
  return contents;
}

void WriteGoalsFile(std::string_view name, const NutrientRow& goals) {
  int error = 0;
  std::optional<OutFile> file = OutFile::Create(name, &error);
  if (!file) RuntimeError(error);
  GoalsFileBytes bytes = EncodeGoals(goals);
  file->Write(bytes.data(), bytes.size());
  file->Close();
}
