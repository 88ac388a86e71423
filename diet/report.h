// The lines of the printed diet report and of the review's screen list: the header with
// title, person, date and time, one row per food, the calories and the nutritional
// analysis. Plain text, no printer control codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

// "12/22/2026": month, day and four-digit year, each in its natural width.
std::string DateText(const DateTime& now);
// "1:7:9 p.m.": hours 13..23 less 12, noon 12, the hour after midnight 0; no leading
// zeros anywhere.
std::string TimeOfDayText(const DateTime& now);

// The six lines that open the report; the person's name is printed in capitals.
std::vector<std::string> ReportHeaderLines(std::string_view title,
                                           std::string_view personName,
                                           const DateTime& now);
// One printed food: name padded to 27, daily servings, weekly servings, serving text.
std::string PrintedDietRow(std::string_view name, double servings,
                           std::string_view serving);
std::string PrintedCaloriesLine(double calories);
// The lines between the calories and the 22 nutrient lines.
std::vector<std::string> AnalysisHeaderLines();
// What a nutrient's line says beyond its figures, on today's intakes: the unit (then
// right-aligned in 9, the total in 8, so that the columns stay), whether the total is an
// estimate (its mark right after it) and a note at the end (an upper limit passed,
// sodium a limit).
struct AnalysisMarks {
  std::string_view unit;  // empty: the catalogue's unit, in 4
  bool estimate = false;
  std::string note;
};
// Nutrient j: name padded to 18, goal, unit, total and percentage of goal ("--" for a
// goal of 0).
std::string AnalysisLine(int j, double goal, double total,
                         const AnalysisMarks& marks = {});

// A food on the review screen: "servings X serving-text name".
std::string ReviewScreenLine(double servings, std::string_view serving,
                             std::string_view name);
// The calories under the list, written from column 43.
std::string ReviewCaloriesText(double calories);
