// menutrove-foods: the companion tool for the system's files. It turns pantry and
// library files into CSV and back, lists saved test diets and goals files, and makes
// food files from the USDA abbreviated table, with the program's own record code.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/nutrients.h"
#include "core/real48.h"
#include "core/store.h"
#include "person/goals_file.h"
#include "records/food_record.h"
#include "records/sort_key.h"
#include "tools/table_command.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_abbrev.h"
#include "tools/tool_files.h"

namespace {

constexpr const char* kUsage =
    "usage: menutrove-foods COMMAND ARGUMENTS\n"
    "  to-csv FOODFILE [CSV]        a .flb or .lib file as CSV (to standard output\n"
    "                               without CSV)\n"
    "  from-csv CSV FOODFILE        a food file from a CSV of foods\n"
    "  list-diet DIETFILE           a saved test diet (.std) as text\n"
    "  list-goals GOALSFILE         a goals file (22 values) as text\n"
    "  make-goals GOALSFILE V1..V22 a goals file of the 22 values, in catalogue order\n"
    "  extract ABBREV PICKS SOURCE  the picked foods' figures per 100 g from the USDA\n"
    "                               abbreviated table, as a source CSV\n"
    "  make ABBREV PICKS FOODFILE   a food file of the picked foods from the table\n"
    "  build SOURCE FOODFILE        a food file from a source CSV\n"
    "  table USDADIR TABLEFILE [LIBRARY.csv...]\n"
    "                               the food table of every food of the USDA files,\n"
    "                               with the libraries' records for their foods\n";

constexpr int kDietRecordSize = 32;

void Print(const std::string& text) {
  std::cout << text << std::flush;
  if (!std::cout) Fail("cannot write to standard output");
}

std::string LowerExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  const size_t slash = path.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// The foods of a food file in file form, in file order.
std::vector<FoodRecord> ReadFoodFile(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  if (bytes.size() % kFoodRecordSize != 0) {
    Fail(path + ": " + std::to_string(bytes.size()) + " bytes is not a whole number of " +
         std::to_string(kFoodRecordSize) + "-byte food records");
  }
  std::vector<FoodRecord> foods;
  for (size_t at = 0; at < bytes.size(); at += kFoodRecordSize) {
    foods.push_back(
        DecodeFoodRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at)));
  }
  return foods;
}

// Foods in file form; a .flb or .lib file is held to what the program can load.
void WriteFoodFile(const std::string& path, const std::vector<FoodRecord>& foods) {
  const std::string ext = LowerExtension(path);
  const int capacity = ext == ".flb"   ? PantryCapacity
                       : ext == ".lib" ? LibraryCapacity
                                       : 0;
  if (capacity > 0 && static_cast<int>(foods.size()) > capacity) {
    Fail(path + ": " + std::to_string(foods.size()) + " foods; a " + ext +
         " file holds at most " + std::to_string(capacity));
  }
  std::string bytes;
  for (const auto& food : foods) {
    const auto record = EncodeFoodRecord(food);
    if (!record) Fail(path + ": a value of " + food.Name.str() + " cannot be stored");
    bytes.append(reinterpret_cast<const char*>(record->data()), record->size());
  }
  WriteWholeFile(path, bytes);
}

// Foods made from the table's figures, for the program: each name once, in SortKey
// order (the order the pantry editor keeps and libraries rely on).
std::vector<FoodRecord> FoodsOf(const std::string& source, std::vector<UsdaFood> chosen) {
  std::map<std::string, int> seen;
  for (const auto& food : chosen) {
    const auto [at, fresh] = seen.emplace(food.name, food.line);
    if (!fresh) {
      Fail(source, {food.line, "the name \"" + food.name + "\" is already used on line " +
                                   std::to_string(at->second)});
    }
  }
  std::stable_sort(
      chosen.begin(), chosen.end(),
      [](const UsdaFood& a, const UsdaFood& b) { return SortsBefore(a.name, b.name); });
  std::vector<FoodRecord> foods;
  for (const auto& food : chosen) {
    FoodRecord file = FoodFileRecord(food);
    if (!EncodeFoodRecord(file)) {
      Fail(source, {food.line, "a value of one serving is beyond the Real48 range"});
    }
    foods.push_back(std::move(file));
  }
  return foods;
}

std::vector<UsdaFood> PickedFromTable(const std::string& abbrevPath,
                                      const std::string& picksPath) {
  TextError error;
  auto picks = ReadPickList(ReadWholeFile(picksPath), error);
  if (!picks) Fail(picksPath, error);
  NdbSet wanted;
  for (const auto& pick : *picks) wanted.insert(pick.ndb);
  const AbbrevTable table = ReadAbbrevFile(abbrevPath, wanted);
  std::vector<UsdaFood> chosen;
  for (auto& pick : *picks) {
    const auto row = table.find(pick.ndb);
    if (row == table.end()) {
      Fail(picksPath, {pick.line, "no food numbered " + pick.ndb + " in " + abbrevPath});
    }
    chosen.push_back(FromAbbrevRow(std::move(pick), row->second));
  }
  return chosen;
}

// Catalogue texts are code page 437; the two characters outside ASCII are given as
// UTF-8 for the terminal.
std::string Utf8Unit(std::string_view unit) {
  std::string out;
  for (char c : unit) {
    if (c == '\xE6') {
      out += "\xC2\xB5";  // micro sign
    } else if (c == '\xE0') {
      out += "\xCE\xB1";  // alpha
    } else {
      out += c;
    }
  }
  return out;
}

std::string RightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void ToCsv(const std::vector<std::string>& args) {
  const std::string csv = WriteFoodCsv(ReadFoodFile(args[0]));
  if (args.size() == 2) {
    WriteWholeFile(args[1], csv);
  } else {
    Print(csv);
  }
}

void FromCsv(const std::vector<std::string>& args) {
  TextError error;
  const auto foods = ReadFoodCsv(ReadWholeFile(args[0]), error);
  if (!foods) Fail(args[0], error);
  WriteFoodFile(args[1], *foods);
}

void ListDiet(const std::vector<std::string>& args) {
  const std::string bytes = ReadWholeFile(args[0]);
  if (bytes.empty() || bytes.size() % kDietRecordSize != 0) {
    Fail(args[0] + ": " + std::to_string(bytes.size()) +
         " bytes is not a whole number of " + std::to_string(kDietRecordSize) +
         "-byte diet records with a description first");
  }
  std::string out;
  for (size_t at = 0; at < bytes.size(); at += kDietRecordSize) {
    const auto* record = reinterpret_cast<const uint8_t*>(bytes.data() + at);
    const size_t length = std::min<size_t>(record[0], 25);
    const std::string text(reinterpret_cast<const char*>(record + 1), length);
    if (at == 0) {
      out += "Description: " + text + "\nServings  Food\n";
    } else {
      out += RightAligned(Real48Text(DecodeReal48(record + 26)), 8) + "  " + text + "\n";
    }
  }
  Print(out);
}

void ListGoals(const std::vector<std::string>& args) {
  const std::string bytes = ReadWholeFile(args[0]);
  if (bytes.size() < kGoalsFileSize) {
    Fail(args[0] + ": " + std::to_string(bytes.size()) + " bytes; a goals file holds " +
         std::to_string(kNutrientCount) + " values of 6 bytes");
  }
  std::string out;
  for (int j = 1; j <= kNutrientCount; ++j) {
    const double goal =
        DecodeReal48(reinterpret_cast<const uint8_t*>(bytes.data()) + 6 * (j - 1));
    std::string name(NutrientNames[j]);
    name.resize(13, ' ');
    out += RightAligned(std::to_string(j), 2) + "  " + name +
           RightAligned(Real48Text(goal), 12) + " " + Utf8Unit(NutrientUnits[j]) + "\n";
  }
  Print(out);
}

void MakeGoals(const std::vector<std::string>& args) {
  NutrientRow goals{};
  for (int j = 1; j <= kNutrientCount; ++j) {
    const std::optional<double> value = ParseDecimal(args[j]);
    if (!value || !EncodeReal48(*value))
      Fail("value " + std::to_string(j) + " (" + args[j] +
           ") is not a number a goals file holds");
    goals[j] = *value;
  }
  const GoalsFileBytes bytes = EncodeGoals(goals);
  WriteWholeFile(args[0], std::string(bytes.begin(), bytes.end()));
}

void Extract(const std::vector<std::string>& args) {
  WriteWholeFile(args[2], WriteSourceCsv(PickedFromTable(args[0], args[1])));
}

void Make(const std::vector<std::string>& args) {
  WriteFoodFile(args[2], FoodsOf(args[1], PickedFromTable(args[0], args[1])));
}

void Build(const std::vector<std::string>& args) {
  TextError error;
  auto source = ReadSourceCsv(ReadWholeFile(args[0]), error);
  if (!source) Fail(args[0], error);
  WriteFoodFile(args[1], FoodsOf(args[0], std::move(*source)));
}

struct Command {
  const char* name;
  size_t fewest, most;
  void (*run)(const std::vector<std::string>&);
};

constexpr Command kCommands[] = {
    {"to-csv", 1, 2, ToCsv},
    {"from-csv", 2, 2, FromCsv},
    {"list-diet", 1, 1, ListDiet},
    {"list-goals", 1, 1, ListGoals},
    {"make-goals", 1 + kNutrientCount, 1 + kNutrientCount, MakeGoals},
    {"extract", 3, 3, Extract},
    {"make", 3, 3, Make},
    {"build", 2, 2, Build},
    {"table", 2, SIZE_MAX, MakeTable},
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty() || words[0] == "-h" || words[0] == "--help" || words[0] == "help") {
    (words.empty() ? std::cerr : std::cout) << kUsage;
    return words.empty() ? 2 : 0;
  }
  for (const auto& command : kCommands) {
    if (words[0] != command.name) continue;
    const std::vector<std::string> args(words.begin() + 1, words.end());
    if (args.size() < command.fewest || args.size() > command.most) {
      std::cerr << kUsage;
      return 2;
    }
    try {
      command.run(args);
    } catch (const Failure&) {
      return 1;
    }
    return 0;
  }
  std::cerr << "menutrove-foods: unknown command " << words[0] << "\n" << kUsage;
  return 2;
}
