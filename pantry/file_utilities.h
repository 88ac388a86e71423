// The "FILE UTILITIES" screen of the utility menu: load another pantry file, save the
// test diet to a ".std" file, retrieve a saved test diet into memory.
#pragma once

#include "console/console.h"
#include "console/file_picker.h"
#include "core/store.h"

// Shows the three choices, performs the one chosen and returns.
void FileUtilities(Store& store, Console& con, FileList& files);

// Picks a ".flb" file and loads it as the pantry. TestDiet stays with pantry positions.
void ChangePantry(Store& store, Console& con, FileList& files);

// Asks for a file name (without extension) until a ".std" file of that name can be
// created, then for a description, and writes the description and every food with
// servings; a write that fails asks for the name again. After a try that failed the
// question says why, and Esc leaves with the test diet in memory. Also the quit path's
// save.
void SaveTestDiet(Store& store, Console& con);

// Picks a ".std" file and adds its servings to the test diet, by food name, after
// clearing the diet when the user says to replace it. A food the pantry lacks is
// reported and skipped; a file that ends inside a record is the run-time error 100.
void RetrieveTestDiet(Store& store, Console& con, FileList& files);
