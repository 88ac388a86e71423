// The upper-limit table the program reads (data/upperlim.txt) is its source table
// (data/src/upper-limits.md), figure for figure.
#include "diet/upper_limits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  std::getline(in, cell, '|');  // before the first bar
  while (std::getline(in, cell, '|')) {
    const size_t first = cell.find_first_not_of(' ');
    const size_t last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? ""
                                               : cell.substr(first, last - first + 1));
  }
  if (!cells.empty() && cells.back().empty()) cells.pop_back();
  return cells;
}

TEST(UpperLimits, TheFileIsItsSource) {
  const fs::path source =
      fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src" / "upper-limits.md";
  const auto table = ParseUpperLimits(
      FileBytes(fs::path(MENUTROVE_SOURCE_DIR) / "data" / kUpperLimitFileName));
  ASSERT_TRUE(table);
  // The source's rows in order, and its columns as the file's groups.
  const int nutrients[] = {kVitaminA, kVitaminC, kNiacin, kVitaminB6, kFolacin,
                           kCalcium,  kIron,     kZinc,   kMagnesium, kVitaminE};
  const std::vector<std::vector<std::string>> groups = {{"1-3"},
                                                        {"4-8"},
                                                        {"9-13"},
                                                        {"14-18"},
                                                        {"19-50", "51-70"},
                                                        {"71+"},
                                                        {"pregnant or nursing 14-18"},
                                                        {"pregnant or nursing 19-50"}};
  std::stringstream lines(FileBytes(source));
  std::string line;
  int row = 0, compared = 0;
  while (std::getline(lines, line)) {
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() != 10 || cells[0] == "nutrient" || cells[0].starts_with("---"))
      continue;
    ASSERT_LT(row, 10) << line;
    const int j = nutrients[row++];
    for (size_t c = 0; c < groups.size(); ++c) {
      const std::string& figure = cells[2 + c];
      for (size_t g = 0; g < groups[c].size(); ++g) {
        SCOPED_TRACE(groups[c][g] + " " + line);
        // "2500 (51+: 2000)": the second figure is the older half's.
        const size_t split = figure.find("(51+: ");
        const double value = g == 1 && split != std::string::npos
                                 ? std::stod(figure.substr(split + 6))
                                 : std::stod(figure);
        ASSERT_TRUE(table->contains(groups[c][g]));
        EXPECT_EQ(table->at(groups[c][g])[j], value);
        ++compared;
      }
    }
  }
  EXPECT_EQ(row, 10);
  EXPECT_EQ(compared, 90);
  EXPECT_EQ(table->size(), 9u);
  // Nutrients without a limit have none in the file.
  for (const auto& [group, limits] : *table)
    for (int j : {kCalories, kProtein, kSodium, 19, kThiamin})
      EXPECT_EQ(limits[j], 0) << group;
}

}  // namespace
