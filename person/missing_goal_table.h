// A goal table the questionnaire needs (a base table of the 1989 allowances, a life-stage
// group's table of today's intakes) that cannot be read must not end the run and take
// the person's answers with it: the person is told which table and why, and goes on.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "core/store.h"

// The table that could not be read: its name, the DOS code of the failed open (2: no
// file of that name here or in the data folder) and errno.
struct MissingGoalTable {
  std::string name;
  int error = 0;
  int cause = 0;
};

// What the person chose to do about it.
enum class MissingTableWay { kTryAgain, kTake1989, kGoalsEditor };

// "The goal table F31.dri is in neither this folder nor the data folder ..." and the
// ways on: try again with the answers given, take the 1989 allowances instead (offered
// only when offer1989 is true: today's table was missing and the 1989 one was read), or
// type the goals in the goals editor.
MissingTableWay AskAfterMissingTable(Store& store, Console& con,
                                     const MissingGoalTable& missing, bool offer1989);

// The lines that say which table and why (one or two).
std::vector<std::string> MissingTableText(const MissingGoalTable& missing,
                                          const std::string& dataFolder);
