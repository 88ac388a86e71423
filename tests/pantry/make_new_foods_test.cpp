#include "pantry/make_new_foods.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/real48.h"
#include "pantry/pantry_foods.h"
#include "tests/pantry/editor_fixture.h"

namespace {

using namespace editor_test;

// The count goes up before the slots are filled, so the first ingredient lands in slot 1 and slot
// 0 stays unused, as in the other lists here. Keep the list within WorkCapacity, since the loop
// does not check it.
EditorState WithIngredients(const std::vector<std::pair<FoodRecord, double>>& items) {
  EditorState editor;
  for (const auto& [food, amount] : items) {
    ++editor.WorkCount;
    editor.WorkRecords[editor.WorkCount] = food;
    editor.WorkAmounts[editor.WorkCount] = amount;
  }
  return editor;
}

TEST(RecipeTotals, EachIngredientWeightedByItsAmountAsTyped) {
  struct Case {
    double amountA, amountB, calories;
  };
  const Case cases[] = {
      {2, 1.5, 260},  // 2 x 100 + 1.5 x 40 kcal
      {0, 1, 40},     // an amount of 0 adds nothing
      {1, -1, 60},    // a negative amount takes away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amountA << " and " << c.amountB);
    const EditorState editor = WithIngredients(
        {{Food("A", 100, 5, 2), c.amountA}, {Food("B", 40, 3, 1), c.amountB}});
    const NutrientRow totals = RecipeTotals(editor);
    EXPECT_DOUBLE_EQ(totals[kCalories], c.calories);
    // Working records hold saturated fat in grams, so it is summed like any other nutrient: 2 x 2
    // + 1.5 x 1 = 5.5 g in the first case. A percentage could not be added up this way.
    EXPECT_DOUBLE_EQ(totals[kSaturatedFat], c.amountA * 2 + c.amountB * 1);
    EXPECT_DOUBLE_EQ(totals[kFat], c.amountA * 5 + c.amountB * 3);
    // Nutrients count from 1, so slot 0 has to stay 0 whatever the ingredients are.
    EXPECT_EQ(totals[0], 0);
  }
}

// Today's figures of a recipe are its ingredients' summed alike; a figure is an estimate
// when an ingredient that counts has it as one, or has none known (then its 1989 figure
// stands in).
TEST(RecipeToday, SumsTheIngredientsAndKeepsTheirEstimates) {
  FoodRecord spinach = Food("Spinach", 7, 0, 0), soup = Food("Soup", 90, 1, 0);
  spinach.Nutrient[kVitaminA] = 281.4;
  spinach.Today = {true, {140.7, 58.2, 0.6, 0, 0}, 0};
  soup.Nutrient[kVitaminA] = 100;
  soup.Nutrient[kFolacin] = 20;  // nothing known of today's figures
  const TodayFigures exact = RecipeToday(WithIngredients({{spinach, 2}, {soup, 0}}));
  EXPECT_TRUE(exact.Known);
  EXPECT_DOUBLE_EQ(exact.Amount[kTodayVitaminA], 281.4);
  EXPECT_DOUBLE_EQ(exact.Amount[kTodayFolate], 116.4);
  EXPECT_EQ(exact.Estimated, 0);  // the soup does not count
  const TodayFigures mixed = RecipeToday(WithIngredients({{spinach, 2}, {soup, 1}}));
  EXPECT_DOUBLE_EQ(mixed.Amount[kTodayVitaminA], 381.4);
  EXPECT_DOUBLE_EQ(mixed.Amount[kTodayFolate], 136.4);
  EXPECT_EQ(mixed.Estimated, kEveryTodayFigure);
}

TEST(InsertIntoLibrary, AtTheSortKeyPlaceWithSaturatedFatBackInPercent) {
  struct Case {
    std::string name;
    int place;
  };
  // The places show how names are ordered. "apple" goes in front of its equal "Apple", so the case
  // of the first letter does not count. In later letters it does: "BEEF" comes before "Beans"
  // because a capital E sorts below a small e, while "Beef stew" comes after it.
  const Case cases[] = {{"Beef stew", 3}, {"apple", 1}, {"Zucchini", 4}, {"BEEF", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryList library;
    library.LibraryCount = 3;
    library.Entries[1] = Food("Apple");
    library.Entries[2] = Food("Beans");
    library.Entries[3] = Food("Corn");
    EXPECT_EQ(InsertIntoLibrary(library, Food(c.name, 100, 10, 4)), c.place);
    EXPECT_EQ(library.LibraryCount, 4);
    EXPECT_EQ(library.Entries[c.place].Name.str(), c.name);
    // The food goes in with 4 g saturated of 10 g fat, and the entry holds 100 x 4 / 10 = 40
    // percent.
    EXPECT_EQ(library.Entries[c.place].Nutrient[kSaturatedFat], 40);
    // The three old entries without the new one must still read in their old order, which shows
    // that the shift neither lost nor doubled an entry.
    std::vector<std::string> rest;
    for (int k = 1; k <= 4; ++k)
      if (k != c.place) rest.push_back(library.Entries[k].Name.str());
    EXPECT_EQ(rest, (std::vector<std::string>{"Apple", "Beans", "Corn"}));
  }
}

TEST(InsertIntoLibrary, SaturatedFatSurvivesTheFileAndAFatFreeFoodKeepsItsValue) {
  // Most of these percentages have no exact binary form, for example 100 x 2.9 / 7.3 = 39.726...,
  // so they show what rounding does on the way to the file and back. The last pair is the food
  // without fat, where a percentage would mean dividing by 0.
  const std::pair<double, double> cases[] = {
      {7.3, 2.9}, {0.35, 0.1}, {123.456, 77.7}, {0, 0}};
  for (const auto& [fat, grams] : cases) {
    SCOPED_TRACE(testing::Message() << fat << " g fat, " << grams << " g saturated");
    LibraryList library;
    InsertIntoLibrary(library, Food("Stew", 100, fat, grams));
    const FoodRecord stored = DecodeFoodRecord(*EncodeFoodRecord(library.Entries[1]));
    EXPECT_NEAR(stored.Nutrient[kSaturatedFat], fat > 0 ? 100 * grams / fat : grams,
                1e-9);
    // The tolerance is relative to the grams, so for the fat-free food it is 0 and the value must
    // come back exactly.
    EXPECT_NEAR(ToWorkingForm(stored).Nutrient[kSaturatedFat], grams, grams * 1e-11);
  }
}

class MakeNewFoodTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // Milk: 5 g fat, 40% of it saturated (2 g); Oats without fat; Honey in another file.
    WriteLibrary("a.lib", {Food("Milk", 100, 5, 40), Food("Oats", 40, 0, 0)});
    WriteLibrary("b.lib", {Food("Honey", 60, 0, 0, "1 tbsp")});
    SetPantry({"Apple", "Rice"});
  }
  // One ingredient of the listed library: its entry, its amount, the key after the list.
  static std::string Ingredient(const std::string& entry, const std::string& amount) {
    // The keys follow the prompts: the entry number with Enter, the amount with Enter, then a
    // blank that dismisses the cumulative list. The amount is passed as text so that a test can
    // type forms such as "1 1/2".
    return entry + "\r" + amount + "\r ";
  }
  // Two servings of the first library's first food made into "Mix" of the default
  // serving, neither put into the pantry nor stored; then the submenu's Quit.
  // One serving of a's first food made into "Soup" of "1 cup", put into the pantry or
  // not, and stored in b.lib (the picker's Up from Quit); then the submenu's Quit.
  void MakeSoupAndStoreItInB(bool intoPantry) {
    // The session ends on 4 with no answer to "Save edited file?". It therefore fits only tests in
    // which the pantry stays unchanged, either because the food is declined or because the pantry
    // is full.
    Keys("2\r" + Ingredient("1", "1") + "qqSoup\r1 cup\r" + (intoPantry ? "y" : "n") +
         "y");
    // Up is an extended key and cannot be part of the Keys text, so the keys are queued in three
    // steps whose order matters.
    backend.Extended(kScanUp);
    Keys("\r4");
  }
  // The lone Enter after "Mix" accepts the default serving. Both answers are n, so the pantry is
  // unchanged and 4 leaves without a save question.
  const std::string kMixOfTwoServings = "2\r" + Ingredient("1", "2") + "qqMix\r\rnn4";
};

TEST_F(MakeNewFoodTest, ARecipeFromTwoLibrariesIsIncludedAndStoredAtItsPlace) {
  // After a library is left with q, the picker's highlight has moved on by one. The first Enter
  // after a q therefore takes b.lib, and the next one takes Quit, which ends the choice of
  // ingredients.
  Keys("2\r" + Ingredient("1", "2") + Ingredient("2", "1 1/2") + "q" +  // library a
       "\r" + Ingredient("1", "1") + "q" +                              // library b
       "\r"
       "Porridge\r"
       "1 bowl\r"
       "y"
       "y");
  backend.Extended(kScanUp);  // from Quit to b
  Keys(
      "\r"
      "4"
      "n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);

  ASSERT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Porridge", "Rice"}));
  EXPECT_EQ(store.ServingText[2].str(), "1 bowl");
  // The amount typed as "1 1/2" counts as 5.5 servings, the value of 11/2, so the sum is 200 + 220
  // + 60 = 480 kcal.
  EXPECT_DOUBLE_EQ(store.NutrientMatrix[2][kCalories], 2 * 100 + 5.5 * 40 + 60);
  EXPECT_DOUBLE_EQ(store.NutrientMatrix[2][kSaturatedFat], 4);  // grams in memory
  EXPECT_EQ(store.TestDiet[2], 0);
  // Porridge sorts in at place 2, so Rice moves to place 3 and its diet entry has to move with it.
  EXPECT_EQ(store.TestDiet[3], 2);

  const std::vector<FoodRecord> b = ReadFoodFile("b.lib");
  ASSERT_EQ(Names(b), (std::vector<std::string>{"Honey", "Porridge"}));
  EXPECT_EQ(b[1].Nutrient[kFat], 10);
  EXPECT_EQ(b[1].Nutrient[kSaturatedFat], 40);  // percent in the file
  EXPECT_EQ(b[1].Serving.str(), "1 bowl");
  EXPECT_EQ(b[0], Food("Honey", 60, 0, 0, "1 tbsp"));
  EXPECT_EQ(Names(ReadFoodFile("a.lib")), (std::vector<std::string>{"Milk", "Oats"}));

  EXPECT_TRUE(Saw("Select ingredient or press 'Q' to exit", 23));
  EXPECT_TRUE(Saw("How much Milk at 1 cup each? ", 23));
  EXPECT_TRUE(Saw("Enter name of new fooditem.", 10));
  EXPECT_TRUE(Saw("Enter serving size of Porridge", 10));
  EXPECT_TRUE(Saw("Include in current foodlist?", 10));
  EXPECT_TRUE(Saw("Save in a permanent library?", 10));
  EXPECT_TRUE(Saw("Save edited file?", 10));  // the pantry changed
}

TEST_F(MakeNewFoodTest, TheCumulativeListShowsEveryIngredientInTheOrderChosen) {
  Keys("2\r" + Ingredient("2", "1.5") + Ingredient("1", "0") + "q" + "\r" +
       Ingredient("1", "-1") +
       "q\r"
       "Mix\r\r"
       "n"
       "n"
       "4");
  FoodEditMenu(store, con, files);
  // Searching for the last ingredient chosen finds the list at its full length. Amounts of 0 and
  // below still get a row, although they add nothing or take away.
  const ScreenMemory* s = ScreenWith("-1.00 X 1 tbsp of Honey");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(RowText(*s, 1), "     CUMULATIVE INGREDIENTS");
  EXPECT_EQ(RowText(*s, 3), "1.50 X 1 cup of Oats");
  EXPECT_EQ(RowText(*s, 4), "0.00 X 1 cup of Milk");
  EXPECT_EQ(RowText(*s, 5), "-1.00 X 1 tbsp of Honey");
  EXPECT_EQ(RowText(*s, 23), "Press any key to continue.");
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Rice"}));  // declined
  EXPECT_FALSE(Saw("Save edited file?"));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(MakeNewFoodTest, ALongAmountQuestionLeavesTheAnswerTheNextRow) {
  WriteLibrary("a.lib", {Food("Cheese, cheddar, shredded", 100, 5, 40,
                              "1 cup shredded=113 g. ea.")});
  Keys(kMixOfTwoServings);
  FoodEditMenu(store, con, files);
  EXPECT_TRUE(
      Saw("How much Cheese, cheddar, shredded at 1 cup shredded=113 g. ea. each?", 23));
  const ScreenMemory* s =
      ScreenWith("2.00 X 1 cup shredded=113 g. ea. of Cheese, cheddar, shredded");
  ASSERT_NE(s, nullptr);
  // The digit is on the screen only between its key and the Enter, so every recorded screen is
  // searched for one that holds the question and the answer together. The question fills 69
  // columns of row 23.
  bool typedOnRow24 = false;
  for (const ScreenMemory& seen : shown)
    if (RowText(seen, 23).starts_with("How much") && RowText(seen, 24) == "2")
      typedOnRow24 = true;
  EXPECT_TRUE(typedOnRow24);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(MakeNewFoodTest, QuittingAtOnceMakesNothingAndAsksNothing) {
  Keys(
      "2\r"
      "q"
      "q"
      "4");
  FoodEditMenu(store, con, files);
  EXPECT_FALSE(Saw("Enter name of new fooditem."));
  EXPECT_FALSE(Saw("Include in current foodlist?"));
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Rice"}));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(MakeNewFoodTest, EntriesOutsideTheListShowItAgain) {
  // The library has two foods, so 0 and 3 lie just outside either end, and x is no number. None of
  // them needs an extra key before the next entry can be typed.
  Keys(
      "2\r"
      "0\r"
      "3\r"
      "x\r"
      "q"
      "q"
      "4");
  FoodEditMenu(store, con, files);
  EXPECT_FALSE(Saw("How much"));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(MakeNewFoodTest, ATwentyFirstIngredientIsRefused) {
  std::string keys = "2\r";
  for (int k = 0; k < WorkCapacity; ++k) keys += Ingredient("2", "1");
  // Only the entry is typed, without an amount or a closing blank, because the refusal comes
  // before the amount is asked for.
  keys += "1\r";  // the 21st
  keys +=
      "q"
      "q"
      "Big\r"
      "all\r"
      "y"
      "n"
      "4"
      "n";
  Keys(keys);
  FoodEditMenu(store, con, files);
  EXPECT_TRUE(Saw("Ingredient count at maximum--20 ingredients make one food.", 24));
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(backend.Delays(), std::vector<int>{2000});
  ASSERT_EQ(store.FoodCount, 3);
  EXPECT_EQ(store.FoodName[1].str(), "Apple");
  EXPECT_EQ(store.FoodName[2].str(), "Big");
  EXPECT_EQ(store.NutrientMatrix[2][kCalories], 20 * 40);  // Milk was not added
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(MakeNewFoodTest, AFullPantryIsNotEnlargedButTheLibraryCanStillTakeTheFood) {
  FullPantry();
  // Answering y to the pantry question is refused, yet the session still goes on to the library
  // question.
  MakeSoupAndStoreItInB(/*intoPantry=*/true);
  FoodEditMenu(store, con, files);
  EXPECT_TRUE(Saw("Food count at maximum--Delete some foods first.", 12));
  EXPECT_EQ(store.FoodCount, PantryCapacity);
  EXPECT_FALSE(InPantry(store, "Soup"));
  EXPECT_EQ(Names(ReadFoodFile("b.lib")), (std::vector<std::string>{"Honey", "Soup"}));
  EXPECT_FALSE(Saw("Save edited file?"));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(MakeNewFoodTest, AFullLibraryIsLeftAsItWas) {
  std::vector<FoodRecord> fifty;
  // Adding 10 gives the names "Food 11" to "Food 60", all with two digits, so their sort order is
  // the same as their number order.
  for (int k = 1; k <= LibraryCapacity; ++k)
    fifty.push_back(Food("Food " + std::to_string(10 + k)));
  WriteLibrary("b.lib", fifty);
  const auto before = ScratchDirectory::ReadFile("b.lib");
  MakeSoupAndStoreItInB(/*intoPantry=*/false);
  FoodEditMenu(store, con, files);
  EXPECT_TRUE(Saw("Library count at maximum--the new food was not stored.", 10));
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(ScratchDirectory::ReadFile("b.lib"), before);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(MakeNewFoodTest, QuitInTheStoringPickerStoresNothing) {
  Keys("2\r" + Ingredient("1", "1") + "q" + "q" +
       "Soup\r"
       "1 cup\r"
       "n"
       "y"
       "\r"
       "4");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(ReadFoodFile("b.lib").size(), 1u);
  EXPECT_EQ(ReadFoodFile("a.lib").size(), 2u);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

// Esc at the name or at the serving abandons the new food: nothing is asked, included
// or stored, and the submenu comes back.
TEST_F(MakeNewFoodTest, EscAtTheNameOrTheServingAbandonsTheNewFood) {
  for (const char* named : {"So\x1b", "Soup\r1 c\x1b"}) {
    SCOPED_TRACE(named);
    shown.clear();
    Keys("2\r" + Ingredient("1", "1") + "q" + "q" + named + "4");
    FoodEditMenu(store, con, files);
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_FALSE(Saw("Include in current foodlist?"));
    EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Rice"}));
    EXPECT_EQ(ReadFoodFile("a.lib").size(), 2u);
  }
}

TEST_F(MakeNewFoodTest, ANameThatShowsNothingIsAskedAgain) {
  Keys("2\r" + Ingredient("1", "1") +
       "q"
       "q"
       "\r"    // empty
       "  \r"  // blanks only
       "Mix\r"
       "1 bowl\r"
       "y"
       "n"
       "4"
       "n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // The cursor stands at column 10 only until a character is typed, so each asking counts once.
  // The three are the one answered with an empty line, the one answered with blanks, and the one
  // answered with "Mix".
  int asked = 0;  // the name question waiting for its first key
  for (const ScreenMemory& s : shown)
    asked += RowText(s, 10) == "         Enter name of new fooditem." &&
             s.cursorRow == 12 && s.cursorCol == 10;
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Mix", "Rice"}));
  EXPECT_TRUE(Saw("Enter serving size of Mix", 10));
}

TEST_F(MakeNewFoodTest, TheCursorShowsWhileTheEntryAndTheAmountAreTyped) {
  Keys(kMixOfTwoServings);
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // The screens waiting for the Enter that ends each line.
  const ScreenMemory* entry = ScreenWith("Select ingredient or press 'Q' to exit 1");
  const ScreenMemory* amount = ScreenWith("How much Milk at 1 cup each? 2");
  ASSERT_TRUE(entry && amount);
  EXPECT_EQ(entry->cursorShape, CursorShape::kBlock);
  EXPECT_EQ(amount->cursorShape, CursorShape::kBlock);
  // The cursor has to be hidden again once the session is over.
  EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);
}

}  // namespace
