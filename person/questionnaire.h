// The goals questionnaire: a first-time person's age, sex, pregnancy and nursing,
// desired weight, activity and smoking choose and scale a base goal table, and the
// result is written as the person's goals file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "core/store.h"
#include "platform/files.h"

// Age bands, by age in years: a up to 5, b up to 9, c up to 13, d up to 17, e up to 21,
// f up to 49, g above.
char AgeBand(double age);
// Ages the questionnaire takes: above 2.999 and below 100.
bool IsAcceptedAge(double age);
// The notice shown above the age question after a typed age, or nothing when the age
// leaves the notice as it was.
std::optional<std::string_view> AgeNotice(double age);

// Which questions an age asks; pregnancy and nursing only for a woman aged 13..49.1.
bool AsksPregnancy(char sex, double age);
bool AsksWeight(double age);
bool AsksActivity(double age);
bool AsksSmoking(double age);

// Desired weights the questionnaire takes (pounds, above 85 and below 241), and the
// weight against the reference body weight of the sex: 120 for 'F', 154 for 'M'.
bool IsAcceptedWeight(double weight);
double WeightFactor(char sex, double weight);

// The activity rating is read as a plain number: the first word of a line (nothing when
// the line is blank, which is skipped), then the word as a number (nothing when it is
// not one).
std::optional<std::string_view> FirstWord(std::string_view line);
std::optional<double> PlainNumber(std::string_view word);
bool IsAcceptedRating(double rating);  // above 0.99 and below 5.01
double ActivityFactor(double rating);  // 0.8 for 1, 1 for 3, 1.2 for 5

// Everything the answers decide. Pregnant and nursing are 'Y' or 'N' when asked and
// blanks otherwise.
struct GoalAnswers {
  char sex = 'M';
  char band = 'a';
  char pregnant = ' ';
  char nursing = ' ';
  double weightFactor = 1;
  double activityFactor = 1;
  bool smoker = false;
  double age = 0;  // as typed
};

// The base table's file name: sex, band, pregnant, nursing with trailing blanks dropped,
// and ".rda" ("Md.rda", "FfYN.rda").
std::string BaseTableName(const GoalAnswers& answers);
// One line of a base table: at most 25 characters, surrounding blanks ignored, a
// leading "." read as "0."; 0 when it is not a number.
double BaseTableValue(std::string_view line);
// Lines 1..22 of an open base table as values[1..22]; missing lines give 0.
NutrientRow ReadBaseTable(InFile& table);

// The goals from the base values: calories scaled by the weight and activity factors,
// carbohydrates and fat as fractions of those calories, then the smoker's additions to
// calories, vitamin C, thiamin and calcium.
NutrientRow GoalsFromBase(const NutrientRow& base, const GoalAnswers& answers);

// The goals from the base values by a standard: the calorie goal is the 1989 base
// table's, scaled by the weight and activity factors, in both; every other goal comes
// from table (the base table itself for the 1989 allowances, the life-stage group's
// for today's intakes) or follows the calorie goal; then a smoker's extra needs and,
// after the goals that follow calories were set, the smoker's 100 kcal.
NutrientRow GoalsFromTables(const NutrientRow& base, const NutrientRow& table,
                            const GoalAnswers& answers, IntakeStandard standard);

// The questions that tell a person's life stage, as the questionnaire asks them; the
// goals editor asks them too when a person made before the answers were kept changes
// the choice of reference intakes. AskAge clears the screen first; AskSex asks on the
// row after the age; AskSmoking only for an age above 10, and clears the screen after.
double AskAge(Store& store, Console& con);
void AskSex(Store& store, Console& con, double age, GoalAnswers& answers);
bool AskSmoking(Store& store, Console& con, double age);
