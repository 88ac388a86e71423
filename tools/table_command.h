// menutrove-foods table USDADIR TABLEFILE [LIBRARY.csv | NAMES.txt ...]: the food table
// file made from the Standard Reference files in USDADIR (ABBREV.txt, FOOD_DES.txt,
// WEIGHT.txt, FD_GROUP.txt), with the shipped libraries' own records for the foods they
// hold and the names chosen in the .txt files (tools/tables/chosen_names.h).
#pragma once

#include <string>
#include <vector>

void MakeTable(const std::vector<std::string>& args);
