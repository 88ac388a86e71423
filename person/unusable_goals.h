// A name that does not lead to goals that can be read: a folder or some other file has
// the person's name, or the goals file is damaged or cannot be read. Each is said in
// plain words, and the person goes on: with another name, or with new goals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "core/store.h"

// On the name screen, row 23: "Music is a folder here, not a person's goals file." (what
// is "a folder", "a file", ...). The name is then asked again.
void ShowNameTaken(Console& con, std::string_view name, std::string_view what);

// On the name screen, row 23: why a typed name (cleaned as sign-in cleans it) cannot
// name the person's files: nothing left of it, or characters no file name holds.
void ShowNameRefused(Console& con, std::string_view cleaned);
std::string NameRefusedText(std::string_view cleaned);

// The goals file of PersonName cannot be used, for the reason in problem (one or two
// lines). Offers the questionnaire, which writes new goals, or the goals editor on the
// goals that were read (the others 0), whose own question saves them; returns the goals
// the person ends with. Until then the file is left as it is.
NutrientRow OfferNewGoals(Store& store, Console& con,
                          const std::vector<std::string>& problem,
                          const NutrientRow& read);

// "Bob is damaged: its 100 bytes hold 16 of the 22 goals." and the like, for a file of
// that size holding that many whole goals.
std::string DamagedGoalsText(std::string_view name, long size, int goalsRead);
