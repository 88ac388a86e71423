// The food files shipped beside the program (built into the build tree's data/ from
// data/src/) and the sources they are built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/nutrients.h"
#include "core/store.h"
#include "platform/files.h"
#include "records/food_record.h"
#include "records/sort_key.h"
#include "tests/support/scratch_dir.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_abbrev.h"

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Files in dir whose names end (without regard to case) in one of the suffixes.
std::vector<fs::path> FilesEndingIn(const fs::path& dir,
                                    std::initializer_list<std::string> suffixes) {
  std::vector<fs::path> found;
  if (!fs::is_directory(dir)) return found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = Lower(entry.path().filename().string());
    for (const auto& suffix : suffixes) {
      if (entry.is_regular_file() && name.size() > suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        found.push_back(entry.path());
      }
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<fs::path> ShippedFoodFiles() {
  return FilesEndingIn(fs::path(MENUTROVE_BINARY_DIR) / "data", {".flb", ".lib"});
}

// The foods of a food file as the program holds them: saturated fat in grams.
std::vector<FoodRecord> LoadFoods(const fs::path& path) {
  const std::string bytes = FileBytes(path);
  EXPECT_EQ(bytes.size() % kFoodRecordSize, 0u) << path;
  std::vector<FoodRecord> foods;
  for (size_t at = 0; at + kFoodRecordSize <= bytes.size(); at += kFoodRecordSize) {
    foods.push_back(ToWorkingForm(
        DecodeFoodRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at))));
  }
  return foods;
}

TEST(ShippedFoods, TheSamplePantryIsThereWithSixtySomeFoods) {
  const fs::path sample = fs::path(MENUTROVE_BINARY_DIR) / "data" / "sample.flb";
  ASSERT_TRUE(fs::exists(sample)) << sample << " is built with the program";
  const auto foods = LoadFoods(sample);
  EXPECT_GE(foods.size(), 60u);
  EXPECT_LE(foods.size(), 69u);
}

TEST(ShippedFoods, EveryFoodIsSound) {
  const auto files = ShippedFoodFiles();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const auto foods = LoadFoods(file);
    const bool library = Lower(file.extension().string()) == ".lib";
    EXPECT_GE(foods.size(), 1u);
    EXPECT_LE(foods.size(),
              static_cast<size_t>(library ? LibraryCapacity : PantryCapacity));
    std::set<std::string> names;
    for (size_t i = 0; i < foods.size(); ++i) {
      const FoodRecord& food = foods[i];
      SCOPED_TRACE(food.Name.str());
      EXPECT_FALSE(food.Name.empty());
      EXPECT_TRUE(names.insert(food.Name.str()).second) << "a second food of this name";
      if (i > 0) {
        EXPECT_LE(CompareSortKeys(SortKey(foods[i - 1].Name), SortKey(food.Name)), 0)
            << "out of order after " << foods[i - 1].Name.str();
      }
      // The serving question reads a weight behind "=" and before "g." (household
      // measure, "=", grams, " g.").
      const std::string& serving = food.Serving.str();
      EXPECT_NE(serving.find('='), std::string::npos) << serving;
      EXPECT_TRUE(serving.size() > 3 && serving.substr(serving.size() - 3) == " g.")
          << serving;
      for (int j = 1; j <= kNutrientCount; ++j) {
        EXPECT_TRUE(std::isfinite(food.Nutrient[j]) && food.Nutrient[j] >= 0)
            << NutrientNames[j] << " " << food.Nutrient[j];
      }
      const double fat = food.Nutrient[kFat];
      EXPECT_LE(food.Nutrient[kSaturatedFat], fat * (1 + 1e-9));
      const double calories = food.Nutrient[kCalories];
      const double fromEnergy =
          4 * food.Nutrient[kProtein] + 4 * food.Nutrient[kCarbohydrates] + 9 * fat;
      if (calories > 20) {
        EXPECT_LE(std::fabs(fromEnergy - calories), 0.2 * calories)
            << "4 x protein + 4 x carbohydrates + 9 x fat = " << fromEnergy << " against "
            << calories << " calories";
      }
    }
  }
}

// The program finds food files by a directory search that offers only DOS 8.3 names.
TEST(ShippedFoods, FileNamesAreDosNames) {
  for (const auto& file : ShippedFoodFiles()) {
    EXPECT_TRUE(IsDosFileName(file.filename().string())) << file;
  }
}

// The pantry editor lists a library in two columns of 22 rows; a 45th entry would land
// on row 23, under the pantry count line.
TEST(ShippedFoods, EveryLibraryFitsTheListScreen) {
  constexpr size_t kListRows = 22;
  for (const auto& file : ShippedFoodFiles()) {
    if (Lower(file.extension().string()) != ".lib") continue;
    EXPECT_LE(LoadFoods(file).size(), 2 * kListRows) << file;
  }
}

// Foods are matched by name, so a name stands for one food in every shipped file: the
// same serving and the same figures wherever it appears.
TEST(ShippedFoods, ANameIsTheSameFoodInEveryFile) {
  std::map<std::string, std::pair<FoodRecord, std::string>> seen;
  for (const auto& file : ShippedFoodFiles()) {
    for (const auto& food : LoadFoods(file)) {
      const auto [first, inserted] =
          seen.try_emplace(food.Name.str(), food, file.filename().string());
      EXPECT_TRUE(inserted || first->second.first == food)
          << food.Name.str() << " in " << file.filename().string() << " differs from "
          << first->second.second;
    }
  }
}

// Every food of the sample pantry is in some library, so that the pantry editor shows
// it as in the pantry and can delete it.
TEST(ShippedFoods, EverySampleFoodIsInALibrary) {
  const auto sample = LoadFoods(fs::path(MENUTROVE_BINARY_DIR) / "data" / "sample.flb");
  ASSERT_FALSE(sample.empty());
  std::vector<FoodRecord> libraries;
  for (const auto& file : ShippedFoodFiles()) {
    if (Lower(file.extension().string()) != ".lib") continue;
    const auto foods = LoadFoods(file);
    libraries.insert(libraries.end(), foods.begin(), foods.end());
  }
  for (const auto& food : sample) {
    EXPECT_NE(std::find(libraries.begin(), libraries.end(), food), libraries.end())
        << food.Name.str() << " is in no library";
  }
}

// The largest daily goals of an adult (ages over 17) for the builder's 18 nutrients,
// from the shipped base goal tables when they are there, else from the adult allowances
// of 1989 (men 25-50, pregnant and nursing women), raised as the questionnaire raises
// them: calories for the most active (x 1.2), carbohydrates and fat from those
// calories, a smoker's extra vitamin C, thiamin and calcium.
std::array<double, kNutrientCount + 1> LargestAdultGoals() {
  std::array<double, kNutrientCount + 1> goals{};
  const auto tables = FilesEndingIn(fs::path(MENUTROVE_SOURCE_DIR) / "data", {".rda"});
  for (const auto& table : tables) {
    const std::string name = table.filename().string();
    if (name.size() < 2 || std::string("efg").find(name[1]) == std::string::npos)
      continue;
    std::istringstream lines(FileBytes(table));
    std::string line;
    for (int j = 1; j <= kNutrientCount && std::getline(lines, line); ++j) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      goals[j] = std::max(goals[j], ParseDecimal(line).value_or(0));
    }
  }
  if (goals[kCalories] == 0) {
    goals = {0,  2900, 65,  0,   0,    0,    300, 35,   1300, 95,  1.6, 1.8,
             20, 2.2,  2.6, 400, 2400, 1200, 30,  3500, 19,   355, 12};
  }
  const double calories = goals[kCalories] * 1.2;
  goals[kCarbohydrates] = calories * 0.12;
  goals[kFat] = calories * 0.0333;
  goals[kVitaminC] += 30;
  goals[kThiamin] += 0.2;
  goals[kCalcium] += 200;
  return goals;
}

TEST(ShippedFoods, TheSamplePantryCanMeetAnAdultsGoals) {
  const auto foods = LoadFoods(fs::path(MENUTROVE_BINARY_DIR) / "data" / "sample.flb");
  ASSERT_FALSE(foods.empty());
  const auto goals = LargestAdultGoals();
  // The builder's rows 1..18: every nutrient but saturated fat, cholesterol, sodium and
  // calories, met with at most 5 servings of each food.
  for (int row = 1; row <= 18; ++row) {
    const int j = BuilderNutrientOrder[row];
    double most = 0;
    for (const auto& food : foods) most += 5 * food.Nutrient[j];
    EXPECT_GE(most, goals[j]) << NutrientNames[j];
  }
}

// The USDA files the project keeps.
fs::path UsdaFolder() {
  return fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src" / "usda-sr26";
}

// Gram weights of the table's household measures by NDB number (WEIGHT.txt: NDB_No,
// Seq, Amount, Msre_Desc, Gm_Wgt, ...).
std::map<std::string, std::vector<double>> GramWeights(const std::string& text) {
  std::map<std::string, std::vector<double>> weights;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '^');) fields.push_back(field);
    if (fields.size() < 5 || fields[0].size() < 2) continue;
    const auto grams = ParseDecimal(fields[4]);
    if (grams) weights[fields[0].substr(1, fields[0].size() - 2)].push_back(*grams);
  }
  return weights;
}

TEST(FoodSources, EveryFigureIsTheTablesOwn) {
  const auto sources = FilesEndingIn(fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src",
                                     {"-foods.csv", "-library.csv"});
  ASSERT_FALSE(sources.empty());
  ASSERT_TRUE(fs::exists(UsdaFolder() / "ABBREV.txt")) << UsdaFolder();
  TextError error;
  std::map<fs::path, std::vector<UsdaFood>> sourceFoods;
  NdbSet wanted;
  for (const auto& source : sources) {
    const auto foods = ReadSourceCsv(FileBytes(source), error);
    ASSERT_TRUE(foods) << source << ":" << error.line << ": " << error.message;
    for (const auto& food : *foods) wanted.insert(food.ndb);
    sourceFoods[source] = *foods;
  }
  std::ifstream abbrev(UsdaFolder() / "ABBREV.txt", std::ios::binary);
  const auto table = ReadAbbrevRows(abbrev, wanted, error);
  ASSERT_TRUE(table) << "ABBREV.txt:" << error.line << ": " << error.message;
  const auto weights = GramWeights(FileBytes(UsdaFolder() / "WEIGHT.txt"));

  for (const auto& [source, foods] : sourceFoods) {
    for (const auto& food : foods) {
      SCOPED_TRACE(testing::Message() << source.filename().string() << ":" << food.line
                                      << " " << food.ndb << " " << food.name);
      const auto row = table->find(food.ndb);
      ASSERT_NE(row, table->end()) << "no such NDB number";
      for (int k = 0; k < kSourceFieldCount; ++k) {
        const std::string& ours = food.per100g[k];
        const std::string& theirs = row->second[kSourceFields[k].column - 1];
        EXPECT_EQ(ours.empty(), theirs.empty()) << kSourceFields[k].name;
        if (!ours.empty() && !theirs.empty()) {
          EXPECT_EQ(ParseDecimal(ours), ParseDecimal(theirs))
              << kSourceFields[k].name << ": " << ours << " against " << theirs;
        }
      }
      // The serving's weight is one of the table's household measures, and the serving
      // text ends in that weight.
      const auto& known =
          weights.count(food.ndb) ? weights.at(food.ndb) : std::vector<double>{};
      EXPECT_NE(std::find(known.begin(), known.end(), food.grams), known.end())
          << food.grams << " g is none of the food's measures";
      const size_t equals = food.serving.rfind('=');
      ASSERT_NE(equals, std::string::npos) << food.serving;
      const std::string weight = food.serving.substr(equals + 1);
      ASSERT_GT(weight.size(), 3u);
      EXPECT_EQ(weight.substr(weight.size() - 3), " g.");
      EXPECT_EQ(ParseDecimal(weight.substr(0, weight.size() - 3)), food.grams)
          << food.serving;
      // Whatever the table lacks is said in the note.
      EXPECT_NE(food.note.find(EmptyFieldNote(food)), std::string::npos) << food.note;
    }
  }
}

}  // namespace
