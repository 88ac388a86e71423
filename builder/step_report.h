// What one step of the search did, as the search says it: the screen (search_screen)
// shows it and the step decides from it whether the search goes on.
#pragma once

// Below the calorie goal, what ends the search.
enum class CalorieRule {
  kAboveGoal,      // calories not yet below their goal: the search goes on
  kProteinAtGoal,  // protein is down to its goal too: the search ends
  kKeyMayStop,     // a key pressed ends the search, otherwise it goes on
};

struct StepReport {
  // The sodium rule chose the column after the first ten exchanges: its mark is shown.
  bool sodiumMarked = false;
  // The builder position (1..18) whose density mark the sodium rule took down; 0: none.
  int unmarkedPosition = 0;
  // False: no column could enter or no row could leave, and the search ends unchanged.
  bool exchanged = false;
  int leaving = 0, entering = 0;  // the variables of the exchange
  int pivotCount = 0;
  double minutes = 0;  // since the search started, read after the exchange
  // After the tenth exchange: the totals were worked out and the rules below applied.
  bool totals = false;
  // The builder position (1..18) the density choice marked; 0: none.
  int densityMarked = 0;
  CalorieRule calorieRule = CalorieRule::kAboveGoal;
  bool calorieNotice = false;  // the notice that a key may stop the search, first time
  bool lowered = false;        // the calories fell below the least seen so far
};
