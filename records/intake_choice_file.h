// The intake choice file: which reference intakes a person's goals follow, and the
// answers about age, sex, pregnancy, nursing and smoking that today's tables and their
// upper limits need at every sign-in. It sits beside the goals file, named PersonName
// with the extension ".ref", so the goals file keeps its 22 records and nothing else. A
// person without one (everyone made before the choice existed) follows the 1989
// allowances.
//
// The file is text, one item a line, CR LF line ends:
//   Menutrove intake choice 1
//   standard DRI            (or RDA1989)
//   age 40                  (years as typed, 3 up to below 100)
//   sex F                   (or M)
//   pregnant N              (Y only for F)
//   nursing N               (Y only for F)
//   smoker N
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/store.h"

inline constexpr std::string_view kIntakeChoiceExtension = ".ref";
inline constexpr std::string_view kIntakeChoiceHeader = "Menutrove intake choice 1";

// What the file keeps. age is the age as typed (stage.AgeYears is its whole years);
// stage.Known is true for every choice read or written.
struct IntakeChoice {
  IntakeStandard standard = IntakeStandard::kRda1989;
  double age = 0;
  LifeStage stage;

  friend bool operator==(const IntakeChoice&, const IntakeChoice&) = default;
};

// The choice with the stage's whole years and Known set from age.
IntakeChoice MakeIntakeChoice(IntakeStandard standard, double age, bool female,
                              bool pregnant, bool nursing, bool smoker);

// The file's name for a person: "MARY.ref".
std::string IntakeChoiceFileName(std::string_view personName);

// The file's text, and the choice in a text: nothing when anything is missing, repeated,
// out of range or not understood.
std::string EncodeIntakeChoice(const IntakeChoice& choice);
std::optional<IntakeChoice> DecodeIntakeChoice(std::string_view text);

// What sign-in finds.
enum class ChoiceFileState { kMissing, kRead, kDamaged };
struct ChoiceFileReading {
  ChoiceFileState state = ChoiceFileState::kMissing;
  IntakeChoice choice;  // the 1989 allowances unless state is kRead
};

// Reads the person's choice file from the current directory. A file that cannot be
// opened for another reason than its absence (a folder of that name), or that does not
// decode, is damaged; neither ends the run.
ChoiceFileReading ReadIntakeChoiceFile(std::string_view personName);

// Writes (or replaces) the person's choice file through a temporary file. A file that
// cannot be created or written is the run-time error of the failure, for the caller to
// report.
void WriteIntakeChoiceFile(std::string_view personName, const IntakeChoice& choice);
