#include "tools/table_command.h"

#include "records/food_table.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_table.h"
#include "tools/tool_files.h"

void MakeTable(const std::vector<std::string>& args) {
  const std::string dir = args[0] + "/";
  TextError error;
  const std::string descriptionsFile = dir + "FOOD_DES.txt";
  const auto descriptions = ReadFoodDescriptions(ReadWholeFile(descriptionsFile), error);
  if (!descriptions) Fail(descriptionsFile, error);
  const std::string groupsFile = dir + "FD_GROUP.txt";
  const auto groups = ReadFoodGroups(ReadWholeFile(groupsFile), error);
  if (!groups) Fail(groupsFile, error);
  const std::string weightsFile = dir + "WEIGHT.txt";
  const auto measures = ReadMeasures(ReadWholeFile(weightsFile), error);
  if (!measures) Fail(weightsFile, error);

  std::vector<UsdaFood> libraryFoods;
  for (size_t k = 2; k < args.size(); ++k) {
    const auto foods = ReadSourceCsv(ReadWholeFile(args[k]), error);
    if (!foods) Fail(args[k], error);
    libraryFoods.insert(libraryFoods.end(), foods->begin(), foods->end());
  }
  NdbSet wanted;
  for (const UsdaDescription& food : *descriptions) wanted.insert(food.ndb);
  const AbbrevTable rows = ReadAbbrevFile(dir + "ABBREV.txt", wanted);

  std::string why;
  const auto foods =
      TableFoods(*descriptions, *groups, *measures, rows, libraryFoods, why);
  if (!foods) Fail(why);
  const FoodTableBytes table = EncodeFoodTable(*foods);
  if (table.Fault != FoodTableFault::kNone) Fail(args[1] + ": a food cannot be stored");
  WriteWholeFile(args[1], std::string(table.Bytes.begin(), table.Bytes.end()));
}
