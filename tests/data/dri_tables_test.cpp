// Today's life-stage tables data/*.dri: each is its row of data/src/dri-goals.csv, one
// figure a line, and every row has its table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kData = std::string(MENUTROVE_SOURCE_DIR) + "/data/";

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  return cells;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The source's rows: file, group, the 22 figures; comment lines and the header left out.
std::vector<std::vector<std::string>> SourceRows() {
  std::ifstream in(kData + "src/dri-goals.csv");
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    rows.push_back(Split(line));
  }
  return rows;
}

TEST(DriTables, EveryTableIsItsSourceRow) {
  const auto rows = SourceRows();
  ASSERT_EQ(rows.size(), 20u);
  std::set<std::string> named;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 24u) << row[0];
    SCOPED_TRACE(row[0] + " (" + row[1] + ")");
    named.insert(row[0] + ".dri");
    std::string expected;
    for (size_t j = 2; j < row.size(); ++j) expected += row[j] + "\n";
    EXPECT_EQ(Bytes(kData + row[0] + ".dri"), expected);
  }
  std::set<std::string> shipped;
  for (const auto& entry : std::filesystem::directory_iterator(kData))
    if (entry.path().extension() == ".dri") shipped.insert(entry.path().filename());
  EXPECT_EQ(shipped, named);
}

// A few published figures in their places, so that a row shifted by a column is caught.
TEST(DriTables, HoldThePublishedFiguresInCatalogueOrder) {
  struct Case {
    const char* table;
    int line;
    const char* value;
  };
  const Case cases[] = {
      {"F31", 9, "75"},    {"M19", 9, "90"},   {"M71", 17, "1200"}, {"F51", 17, "1200"},
      {"F19", 18, "18"},   {"F51", 18, "8"},   {"C4", 16, "1500"},  {"M31", 19, "3400"},
      {"F31", 19, "2600"}, {"P19", 15, "600"}, {"N31", 8, "1300"},  {"N19", 3, "210"},
      {"P14", 3, "175"},   {"C1", 3, "130"},   {"M51", 13, "1.7"},  {"F31", 22, "15"},
      {"M14", 21, "410"},  {"F9", 19, "2300"}, {"F31", 1, "0"},     {"F31", 6, "300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " line " + std::to_string(c.line));
    std::istringstream in(Bytes(kData + c.table + ".dri"));
    std::string line;
    for (int n = 0; n < c.line; ++n) std::getline(in, line);
    EXPECT_EQ(line, c.value);
  }
}

}  // namespace
