// The units the pantry's figures are in: the 1989 allowances' (RE, µg folacin, alpha-TE)
// or, for a person on today's intakes, today's (µg RAE, µg DFE, mg alpha-tocopherol).
// The matrix holds the figures of the person's standard, so every screen, the report
// and the builder work in them; the 1989 figures stay beside it for the files.
#pragma once

#include <string_view>

#include "core/store.h"

bool OnTodaysIntakes(const Store& store);

// The unit of nutrient j as the person's screens write it ("µg RAE" for vitamin A on
// today's intakes, the catalogue's "RE" otherwise).
std::string_view NutrientUnit(const Store& store, int j);

// Puts the figures of pantry row i (names are the caller's): the 22 values of its 1989
// record and what is known of today's figures (estimated from the record when nothing).
void PutFoodFigures(Store& store, int i, const NutrientRow& row1989,
                    const TodayFigures& today);

// Row i as its file holds it: the 1989 figures.
NutrientRow Rda1989Row(const Store& store, int i);
// Today's figures of row i (estimated from the row when nothing is known of them).
TodayFigures TodayOfFood(const Store& store, int i);

// Rewrites values 8, 15 and 22 of pantry rows 1..FoodCount + 1 in the person's
// standard; run when the standard changes with a pantry loaded.
void ApplyIntakeStandard(Store& store);

// Whether a food's figure of nutrient j is shown as an estimate: on today's intakes, a
// nutrient whose unit changed and whose figure is not known (nothing known counts).
bool ShownAsEstimate(const Store& store, const TodayFigures& today, int j);

// A food's 22 values in the person's standard.
NutrientRow InStandard(const Store& store, const NutrientRow& row1989,
                       const TodayFigures& today);
