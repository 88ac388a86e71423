// menutrove-foods: the companion tool for the system's files. It turns pantry and
// library files into CSV and back, lists saved test diets and goals files, and makes
// food files from the USDA abbreviated table, with the program's own record code.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/food_units.h"
#include "core/nutrients.h"
#include "core/real48.h"
#include "core/store.h"
#include "platform/codepage.h"
#include "platform/end_signals.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "records/food_file.h"
#include "records/food_record.h"
#include "records/food_table.h"
#include "records/goals_file.h"
#include "records/intake_choice_file.h"
#include "records/saved_diet.h"
#include "records/sort_key.h"
#include "records/today_file.h"
#include "tools/find_command.h"
#include "tools/table_command.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_abbrev.h"
#include "tools/tool_files.h"

namespace {

constexpr const char* kUsage =
    "usage: menutrove-foods COMMAND ARGUMENTS\n"
    "Reads and makes Menutrove's files: food files (.flb, .lib) as CSV and back, saved\n"
    "test diets and goals files as text, food files from the USDA abbreviated table.\n"
    "Files are named by their paths.\n"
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
    "  find WORDS...                the foods of the USDA table that the program's\n"
    "                               search finds, best first\n"
    "  table USDADIR TABLEFILE [LIBRARY.csv|NAMES.txt...]\n"
    "                               the food table of every food of the USDA files,\n"
    "                               with the libraries' records for their foods and\n"
    "                               the names chosen in NAMES.txt (NDB, tab, name)\n"
    "  list-table TABLEFILE         each food of a food table: NDB number, name,\n"
    "                               serving and USDA description, a tab between\n"
    "  --help, --version            this text, the tool's version\n";

// A view, not a copy: the string must outlive the span, which is why callers keep the file's bytes
// in a named variable.
std::span<const uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

void Print(const std::string& text) {
  // The flush brings out a failed write, such as one to a full disk, before the stream is tested.
  std::cout << text << std::flush;
  if (!std::cout) Fail("cannot write to standard output");
}

// The extension with its dot, in lower case: "Foods.FLB" gives ".flb". A dot before the last slash
// belongs to a directory, so "v1.2/foods" gives an empty string. Both kinds of slash count on
// every platform.
std::string LowerExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  const size_t slash = path.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot);
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned char.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// The foods of a food file in file form, in file order.
std::vector<FoodRecord> ReadFoods(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  FoodFileContents contents =
      DecodeFoodFile(AsBytes(bytes), std::numeric_limits<int>::max());
  if (!contents.Whole) {
    Fail(path + ": " + std::to_string(bytes.size()) + " bytes is not a whole number of " +
         std::to_string(kFoodRecordSize) + "-byte food records");
  }
  return std::move(contents.Foods);
}

// Foods in file form; a .flb or .lib file is held to what the program can load.
void WriteFoods(const std::string& path, const std::vector<FoodRecord>& foods) {
  const std::string ext = LowerExtension(path);
  const int capacity = ext == ".flb"   ? PantryCapacity
                       : ext == ".lib" ? LibraryCapacity
                                       : 0;
  if (capacity > 0 && static_cast<int>(foods.size()) > capacity) {
    Fail(path + ": " + std::to_string(foods.size()) + " foods; a " + ext +
         " file holds at most " + std::to_string(capacity));
  }
  const FoodFileBytes file = EncodeFoodFile(foods);
  if (file.Unstorable != 0)
    Fail(path + ": a value of " + foods[file.Unstorable - 1].Name.str() +
         " cannot be stored");
  WriteWholeFile(path, std::string(file.Bytes.begin(), file.Bytes.end()));
  // Beside it, the foods' figures in today's units, when the foods have them (from the
  // table; a food CSV carries none).
  const bool anyKnown = std::any_of(foods.begin(), foods.end(),
                                    [](const FoodRecord& f) { return f.Today.Known; });
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string today = TodayFileName(path.substr(dir.size()));
  if (!anyKnown || today.empty()) return;
  const std::vector<uint8_t> bytes = EncodeTodayFile(StorableToday(foods));
  if (bytes.empty()) Fail(path + ": a figure in today's units cannot be stored");
  WriteWholeFile(dir + today, std::string(bytes.begin(), bytes.end()));
}

// Foods made from the table's figures, for the program: each name once, in SortKey
// order (the order the pantry editor keeps and libraries rely on).
std::vector<FoodRecord> FoodsOf(const std::string& source, std::vector<UsdaFood> chosen) {
  // Maps each name to the line that first used it. Names are compared exactly here, so two that
  // differ only in case both pass.
  std::map<std::string, int> seen;
  for (const auto& food : chosen) {
    const auto [at, fresh] = seen.emplace(food.name, food.line);
    if (!fresh) {
      Fail(source, {food.line, "the name \"" + food.name + "\" is already used on line " +
                                   std::to_string(at->second)});
    }
  }
  // Stable, so names that the sort key does not tell apart keep their order in the source. Sorting
  // comes after the check for repeated names, which therefore meets the foods in the order given.
  std::stable_sort(
      chosen.begin(), chosen.end(),
      [](const UsdaFood& a, const UsdaFood& b) { return SortsBefore(a.name, b.name); });
  std::vector<FoodRecord> foods;
  for (const auto& food : chosen) {
    FoodRecord file = FoodFileRecord(food);
    // A trial encoding, made here because the food's source line is still known; WriteFoods could
    // only give its name.
    if (!EncodeFoodRecord(file)) {
      Fail(source, {food.line, "a value of one serving is beyond the Real48 range"});
    }
    foods.push_back(std::move(file));
  }
  return foods;
}

// Joins a pick list with the abbreviated table. The foods come back in pick order, and a pick
// whose number the table lacks stops the command with the line of that pick.
std::vector<UsdaFood> PickedFromTable(const std::string& abbrevPath,
                                      const std::string& picksPath) {
  TextError error;
  auto picks = ReadPickList(ReadWholeFile(picksPath), error);
  if (!picks) Fail(picksPath, error);
  // The numbers are gathered before the table is read, because ReadAbbrevFile is told which foods
  // are wanted. A number picked twice is one entry here, yet both picks find its row below.
  NdbSet wanted;
  for (const auto& pick : *picks) wanted.insert(pick.ndb);
  const AbbrevTable table = ReadAbbrevFile(abbrevPath, wanted);
  std::vector<UsdaFood> chosen;
  for (auto& pick : *picks) {
    const auto row = table.find(pick.ndb);
    if (row == table.end()) {
      Fail(picksPath, {pick.line, "no food numbered " + pick.ndb + " in " + abbrevPath});
    }
    // The pick is moved from here, so its number and line must be used before this call.
    chosen.push_back(FromAbbrevRow(std::move(pick), row->second));
  }
  return chosen;
}

// Pads on the left: "2.5" in a width of 8 gets five spaces. Text as wide as the column or wider is
// returned uncut.
std::string RightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void ToCsv(const std::vector<std::string>& args) {
  const std::string csv = WriteFoodCsv(ReadFoods(args[0]));
  if (args.size() == 2) {
    WriteWholeFile(args[1], csv);
  } else {
    Print(csv);
  }
}

void FromCsv(const std::vector<std::string>& args) {
  TextError error;
  const auto foods = ReadFoodCsv(ReadWholeFile(args[0]), error);
  // Fail does not return, so the optional can be dereferenced after it; the other commands rely on
  // this too.
  if (!foods) Fail(args[0], error);
  WriteFoods(args[1], *foods);
}

void ListDiet(const std::vector<std::string>& args) {
  const std::string bytes = ReadWholeFile(args[0]);
  const SavedDietContents diet = DecodeSavedDiet(AsBytes(bytes));
  if (!diet.Whole) {
    Fail(args[0] + ": " + std::to_string(bytes.size()) +
         " bytes is not a whole number of " + std::to_string(kSavedDietRecordSize) +
         "-byte diet records with a description first");
  }
  // Record 0 carries the description and the foods start at record 1. Whole must be tested first,
  // since Records[0] is read here without a check of its own.
  std::string out = "Description: " + diet.Records[0].Text.str() + "\nServings  Food\n";
  for (size_t k = 1; k < diet.Records.size(); ++k) {
    out += RightAligned(Real48Text(diet.Records[k].Servings), 8) + "  " +
           diet.Records[k].Text.str() + "\n";
  }
  Print(out);
}

void ListGoals(const std::vector<std::string>& args) {
  const std::string bytes = ReadWholeFile(args[0]);
  const std::optional<NutrientRow> goals = DecodeGoals(AsBytes(bytes));
  if (!goals) {
    Fail(args[0] + ": " + std::to_string(bytes.size()) + " bytes; a goals file holds " +
         std::to_string(kNutrientCount) + " values of 6 bytes");
  }
  // The person's choice beside the goals file says which units the goals are in.
  Store person;
  if (std::optional<InFile> choice = InFile::OpenPath(args[0] + ".ref")) {
    try {
      const std::optional<FileBytes> text = choice->ReadWhole(4096);
      if (text && text->Whole()) {
        const auto read = DecodeIntakeChoice(std::string_view(
            reinterpret_cast<const char*>(text->Bytes.data()), text->Bytes.size()));
        if (read) person.Standard = read->standard;
      }
    } catch (const FatalError&) {
      // An unreadable choice file lists the goals in the 1989 units.
    }
  }
  std::string out;
  for (int j = 1; j <= kNutrientCount; ++j) {
    std::string name(NutrientNames[j]);
    name.resize(13, ' ');
    out += RightAligned(std::to_string(j), 2) + "  " + name +
           RightAligned(Real48Text((*goals)[j]), 12) + " " +
           Cp437ToUtf8(NutrientUnit(person, j)) + "\n";
  }
  Print(out);
}

void MakeGoals(const std::vector<std::string>& args) {
  NutrientRow goals{};
  // args[0] is the file, so value j is args[j] with no shift. The index stays in range because
  // kCommands demands exactly 1 + kNutrientCount arguments.
  for (int j = 1; j <= kNutrientCount; ++j) {
    const std::optional<double> value = ParseDecimal(args[j]);
    // Text can be a valid decimal and still not fit a Real48, so both the parsing and the encoding
    // are tested. The file is written only after all the values have passed.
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
  // Faults are reported against the picks file, args[1], because the line numbers the foods carry
  // are those of their picks.
  WriteFoods(args[2], FoodsOf(args[1], PickedFromTable(args[0], args[1])));
}

void Build(const std::vector<std::string>& args) {
  TextError error;
  auto source = ReadSourceCsv(ReadWholeFile(args[0]), error);
  if (!source) Fail(args[0], error);
  WriteFoods(args[1], FoodsOf(args[0], std::move(*source)));
}

void ListTable(const std::vector<std::string>& args) {
  const std::string bytes = ReadWholeFile(args[0]);
  const FoodTableRead read = DecodeFoodTable(AsBytes(bytes));
  if (read.Fault != FoodTableFault::kNone) Fail(args[0] + ": not a whole food table");
  std::string out;
  for (const TableFood& food : read.Foods) {
    out += NdbText(food.Ndb) + "\t" + food.Record.Name.str() + "\t" +
           food.Record.Serving.str() + "\t" + food.Description + "\n";
  }
  Print(out);
}

void Find(const std::vector<std::string>& args) {
  // FindFoods has already put its message on the error stream, so the bare Failure only makes main
  // return 1.
  if (FindFoods(args, std::cout, std::cerr) != 0) throw Failure{};
}

// One entry of the command list. fewest and most count the arguments after the command's name and
// are both inclusive; main checks them before calling run, so a command may index its required
// arguments without a test.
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
    {"find", 1, SIZE_MAX, Find},
    {"table", 2, SIZE_MAX, MakeTable},
    {"list-table", 1, 1, ListTable},
};

}  // namespace

// Returns 0 when the work is done, 1 when a command fails and 2 when the command line is wrong.
int main(int argc, char** argv) {
  HandleEndSignals();
  const std::vector<std::string> words(argv + 1, argv + argc);
  // Help that was asked for goes to standard output with code 0. An empty command line gets the
  // same text on the error stream with code 2, so a script does not take it for success.
  if (words.empty() || words[0] == "-h" || words[0] == "--help" || words[0] == "help") {
    (words.empty() ? std::cerr : std::cout) << kUsage;
    return words.empty() ? 2 : 0;
  }
  if (words[0] == "--version") {
    std::cout << "menutrove-foods " MENUTROVE_VERSION "\n";
    return 0;
  }
  // Only the first word is tested, after the known options. A later word may begin with a dash, so
  // a negative value reaches make-goals as an argument.
  if (words[0].starts_with("-")) {
    std::cerr << "menutrove-foods: unknown option " << words[0]
              << " (menutrove-foods --help lists the commands)\n";
    return 2;
  }
  for (const auto& command : kCommands) {
    if (words[0] != command.name) continue;
    const std::vector<std::string> args(words.begin() + 1, words.end());
    if (args.size() < command.fewest || args.size() > command.most) {
      std::cerr << kUsage;
      return 2;
    }
    // Only Failure is turned into exit code 1; an exception of another type passes through.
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
