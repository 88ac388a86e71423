// How rich a food is in one nutrient per calorie: the order in which both the efficient
// sources and the RANK column place foods. A food that has the nutrient but no calories
// has no ratio; it is stronger than every food with calories, and such foods compare by
// their amount per serving.
#pragma once

struct SourceStrength {
  bool calorieFree = false;  // the amount is above 0 and the calories are not
  double value = 0;          // amount / calories; the amount itself when calorieFree
};

SourceStrength StrengthOf(double amount, double calories);

// Strictly stronger: equal strengths are ties, and ties keep the order of the scan.
bool Stronger(const SourceStrength& a, const SourceStrength& b);
