#include "diet/report.h"

#include "core/format.h"
#include "core/nutrients.h"
#include "core/today_figures.h"
#include "diet/totals.h"

namespace {

std::string PaddedTo(std::string_view text, size_t width) {
  std::string s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::string RightAligned(std::string_view text, size_t width) {
  std::string s(text);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// Letters a..z only: the name's other characters are printed as they are.
std::string InCapitals(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

std::string DateText(const DateTime& now) {
  return FormatInt(now.month) + "/" + FormatInt(now.day) + "/" + FormatInt(now.year);
}

std::string TimeOfDayText(const DateTime& now) {
  // Noon must stay out of the subtraction, or it would read as hour 0 p.m.
  const int hour = now.hour > 12 ? now.hour - 12 : now.hour;
  return FormatInt(hour) + ":" + FormatInt(now.minute) + ":" + FormatInt(now.second) +
         (now.hour >= 12 ? " p.m." : " a.m.");
}

// The name follows the title directly, so the title has to bring its own trailing blank, as "Test
// diet of " does.
std::vector<std::string> ReportHeaderLines(std::string_view title,
                                           std::string_view personName,
                                           const DateTime& now) {
  return {"     OPALGRAIN MENUTROVE",
          "",
          "     " + std::string(title) + InCapitals(personName) + "    Date " +
              DateText(now) + "  Time " + TimeOfDayText(now),
          "",
          "         FOOD                    DAILY    WEEKLY   SERVING SIZE",
          ""};
}

// Five blanks and the padded name fill 32 columns, so the daily figure's field starts at column
// 33. The weekly figure is derived here: 1.5 servings a day give 10.5.
std::string PrintedDietRow(std::string_view name, double servings,
                           std::string_view serving) {
  return "     " + PaddedTo(name, 27) + FormatReal(servings, 5, 2) +
         FormatReal(7 * servings, 10, 2) + "    " + std::string(serving);
}

std::string PrintedCaloriesLine(double calories) {
  return "           " + FormatReal(calories, 7, 2) + " calories";
}

std::vector<std::string> AnalysisHeaderLines() {
  return {"", "     Nutritional Analysis", "",
          "     Nutrient              RDA            total        % of RDA", ""};
}

std::string AnalysisLine(int j, double goal, double total, const AnalysisMarks& marks) {
  std::string line = "     " + PaddedTo(NutrientNames[j], 18) + FormatReal(goal, 8, 2);
  if (marks.unit.empty()) {
    line += RightAligned(NutrientUnits[j], 4) + FormatReal(total, 13, 2);
  } else {
    line += RightAligned(marks.unit, 9) +
            (marks.estimate ? FormatReal(total, 7, 2) + std::string(kEstimateMark)
                            : FormatReal(total, 8, 2));
  }
  line += FormatReal(PercentOfGoal(total, goal), 13, 2);
  if (!marks.note.empty()) line += "  " + marks.note;
  return line;
}

std::string ReviewScreenLine(double servings, std::string_view serving,
                             std::string_view name) {
  return FormatReal(servings, 5, 2) + " X " + std::string(serving) + " " +
         std::string(name);
}

std::string ReviewCaloriesText(double calories) {
  return FormatReal(calories, 7, 2) + " calories";
}
