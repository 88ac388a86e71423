// The text files shipped in data/: the 27 base goal tables the questionnaire reads, the
// height and weight chart and the program description the text viewer shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int kViewerPageLines = 24;
constexpr size_t kViewerLineWidth = 79;

const char* const kGoalTables[] = {
    "Ma.rda",   "Mb.rda",   "Mc.rda",   "Md.rda",   "Me.rda",   "Mf.rda",   "Mg.rda",
    "Fa.rda",   "Fb.rda",   "Fc.rda",   "Fg.rda",   "FdNN.rda", "FdNY.rda", "FdYN.rda",
    "FdYY.rda", "FeNN.rda", "FeNY.rda", "FeYN.rda", "FeYY.rda", "FfNN.rda", "FfNY.rda",
    "FfYN.rda", "FfYY.rda", "FgNN.rda", "FgNY.rda", "FgYN.rda", "FgYY.rda",
};

std::string DataPath(const std::string& name) {
  return std::string(MENUTROVE_SOURCE_DIR) + "/data/" + name;
}

// The file's lines without their line ends (LF or CR LF); false when it does not open.
bool ReadLines(const std::string& name, std::vector<std::string>& lines) {
  std::ifstream in(DataPath(name), std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

// What the questionnaire accepts as a goal: digits with an optional decimal point, a
// leading "." allowed, no sign, no exponent, at most 25 characters.
bool IsPlainDecimal(const std::string& text) {
  static const std::regex decimal(R"(([0-9]+(\.[0-9]*)?|\.[0-9]+))");
  return text.size() <= 25 && std::regex_match(text, decimal);
}

TEST(GoalTables, EachHasTwentyTwoPlainNonNegativeNumbers) {
  for (const char* name : kGoalTables) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(name, lines)) << "missing " << DataPath(name);
    ASSERT_EQ(lines.size(), 22u);
    for (size_t j = 0; j < lines.size(); ++j) {
      SCOPED_TRACE("line " + std::to_string(j + 1) + ": \"" + lines[j] + "\"");
      EXPECT_TRUE(IsPlainDecimal(lines[j]));
      EXPECT_GE(std::atof(lines[j].c_str()), 0.0);
    }
    EXPECT_GT(std::atof(lines[0].c_str()), 0.0) << "calories";
  }
}

// A few published allowances, chosen so that a table that is swapped with another, or
// whose lines are out of order, is caught.
TEST(GoalTables, HoldThePublishedFiguresInCatalogueOrder) {
  struct Case {
    const char* table;
    int line;
    double value;
  };
  const Case cases[] = {
      {"Ma.rda", 1, 1800},  {"Ma.rda", 2, 24},     {"Md.rda", 21, 400},
      {"Mf.rda", 1, 2900},  {"Mf.rda", 17, 800},   {"Mg.rda", 10, 1.2},
      {"Fc.rda", 17, 1200}, {"Fg.rda", 18, 10},    {"Fg.rda", 22, 8},
      {"FfNN.rda", 18, 15}, {"FfYN.rda", 1, 2500}, {"FfYN.rda", 15, 400},
      {"FfYN.rda", 18, 30}, {"FfNY.rda", 1, 2700}, {"FfNY.rda", 8, 1300},
      {"FdNY.rda", 20, 19}, {"Me.rda", 14, 2.0},   {"Mb.rda", 9, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " line " + std::to_string(c.line));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(c.table, lines));
    ASSERT_GE(lines.size(), static_cast<size_t>(c.line));
    EXPECT_DOUBLE_EQ(std::atof(lines[c.line - 1].c_str()), c.value);
  }
}

// Fat and saturated fat are 30% and 10% of the table's own calories, at 9 kcal a gram.
TEST(GoalTables, FatLimitsFollowTheirCalories) {
  for (const char* name : kGoalTables) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(name, lines));
    ASSERT_EQ(lines.size(), 22u);
    const double calories = std::atof(lines[0].c_str());
    EXPECT_NEAR(std::atof(lines[3].c_str()), calories * 0.30 / 9, 0.05);
    EXPECT_NEAR(std::atof(lines[4].c_str()), calories * 0.10 / 9, 0.05);
  }
}

// Both files are shown by the text viewer: 24 lines a page, 79 characters a line, and
// a file that fills its last page exactly would end on an empty page.
TEST(ViewerTexts, FitTheViewerInPlainAscii) {
  for (const char* name : {"htwt.txt", "infodupe.txt"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(name, lines)) << "missing " << DataPath(name);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.size() % kViewerPageLines, 0u) << "ends on an empty page";
    for (size_t n = 0; n < lines.size(); ++n) {
      SCOPED_TRACE("line " + std::to_string(n + 1));
      EXPECT_LE(lines[n].size(), kViewerLineWidth);
      for (unsigned char ch : lines[n]) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << int(ch);
    }
  }
}

TEST(ViewerTexts, DescriptionRunsToSeveralPagesUnderTheBrandLine) {
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadLines("infodupe.txt", lines));
  EXPECT_GT(lines.size(), 3u * kViewerPageLines);
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  EXPECT_NE(all.find("OPALGRAIN MENUTROVE 2.2"), std::string::npos);
}

}  // namespace
