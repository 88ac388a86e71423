#include "tools/table_command.h"

#include <sstream>

#include "records/food_table.h"
#include "tools/tables/chosen_names.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_sources.h"
#include "tools/tables/usda_table.h"
#include "tools/tool_files.h"

void MakeTable(const std::vector<std::string>& args) {
  const std::string dir = args[0] + "/";
  const std::string descriptionsFile = dir + "FOOD_DES.txt";
  const std::string groupsFile = dir + "FD_GROUP.txt";
  const std::string weightsFile = dir + "WEIGHT.txt";
  const std::string abbrevFile = dir + "ABBREV.txt";
  const std::string descriptionsText = ReadWholeFile(descriptionsFile);
  const std::string groupsText = ReadWholeFile(groupsFile);
  const std::string weightsText = ReadWholeFile(weightsFile);
  const std::string abbrevText = ReadWholeFile(abbrevFile);
  const UsdaSources sources{descriptionsText, groupsText, weightsText, abbrevText};
  if (const auto fault = UnwholeSource(sources)) Fail(dir + fault->file, fault->error);

  TextError error;
  const auto descriptions = ReadFoodDescriptions(descriptionsText, error);
  if (!descriptions) Fail(descriptionsFile, error);
  const auto groups = ReadFoodGroups(groupsText, error);
  if (!groups) Fail(groupsFile, error);
  const auto measures = ReadMeasures(weightsText, error);
  if (!measures) Fail(weightsFile, error);
  if (const auto fault = SourcesDisagreement(sources))
    Fail(dir + fault->file, fault->error);

  std::vector<UsdaFood> libraryFoods;
  std::vector<ChosenName> chosen;
  std::vector<std::string> chosenFiles;  // of each chosen name
  for (size_t k = 2; k < args.size(); ++k) {
    const std::string text = ReadWholeFile(args[k]);
    if (args[k].ends_with(".txt")) {
      const auto names = ReadChosenNames(text, error);
      if (!names) Fail(args[k], error);
      chosen.insert(chosen.end(), names->begin(), names->end());
      chosenFiles.resize(chosen.size(), args[k]);
      continue;
    }
    const auto foods = ReadSourceCsv(text, error);
    if (!foods) Fail(args[k], error);
    libraryFoods.insert(libraryFoods.end(), foods->begin(), foods->end());
  }
  if (const auto fault = ChosenNamesFault(chosen, *descriptions, libraryFoods))
    Fail(chosenFiles[fault->index], {chosen[fault->index].line, fault->message});
  NdbSet wanted;
  for (const UsdaDescription& food : *descriptions) wanted.insert(food.ndb);
  std::istringstream abbrevRows(abbrevText);
  const auto rows = ReadAbbrevRows(abbrevRows, wanted, error);
  if (!rows) Fail(abbrevFile, error);

  std::string why;
  const auto foods =
      TableFoods(*descriptions, *groups, *measures, *rows, libraryFoods, chosen, why);
  if (!foods) Fail(why);
  const FoodTableBytes table = EncodeFoodTable(*foods);
  if (table.Fault != FoodTableFault::kNone) Fail(args[1] + ": a food cannot be stored");
  WriteWholeFile(args[1], std::string(table.Bytes.begin(), table.Bytes.end()));
}
