#include "tools/tables/usda_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<NameRequest> Foods(const std::vector<std::string>& descriptions) {
  std::vector<NameRequest> foods;
  for (const auto& description : descriptions) {
    foods.push_back({std::to_string(foods.size() + 1), description, ""});
  }
  return foods;
}

// A food alone: the head, the state, the parts that tell most while they fit, in the
// style and with the abbreviations of the shipped names.
TEST(TableNames, AFoodIsNamedFromItsLongDescription) {
  struct Case {
    const char* description;
    const char* name;
  } const cases[] = {
      {"Kohlrabi, raw", "Kohlrabi, raw"},
      {"Vegetable oil, palm kernel", "Veg oil, palm kernel"},
      // A product's name too long loses the words that praise it.
      {"MURRAY, Old Fashioned Gingersnaps Cookies", "Gingersnaps Cookies"},
      // One state: "cooked, boiled" is ckd; drained and without salt tell little.
      {"Broccoli, cooked, boiled, drained, without salt", "Broccoli, ckd"},
      {"Peas, green, frozen, cooked, boiled, drained, without salt",
       "Peas, green, frz, ckd"},
      {"Egg, whole, cooked, hard-boiled", "Egg, whole, hard-boiled"},
      {"Fish, cod, Atlantic, cooked, dry heat", "Cod, Atlantic, bkd"},
      {"Beef, variety meats and by-products, liver, cooked, braised",
       "Beef, liver, braised"},
      // The parts that fit, most telling first: "mature seeds" does not.
      {"Beans, kidney, red, mature seeds, cooked, boiled, without salt",
       "Beans, kidney, red, ckd"},
      {"Chicken, broilers or fryers, breast, meat only, cooked, roasted",
       "Chicken, brst, rstd"},
      {"Apple juice, canned or bottled, unsweetened, without added ascorbic acid",
       "Apple jce, unsweetened"},
      // Condensed says canned.
      {"Soup, chicken noodle, canned, condensed", "Soup, chicken noodle"},
      {"Ice creams, vanilla", "Ice crm, vanilla"},
      // A first word stays written out: the servings question expands only lower case.
      {"Cream, sour, cultured", "Cream, sour, cultured"},
      // Remarks in parentheses are left out, commas inside them too.
      {"Tangerines, (mandarin oranges), raw", "Tangerines, raw"},
      {"Chickpeas (garbanzo beans, bengal gram), mature seeds, cooked, boiled, without "
       "salt",
       "Chickpeas, ckd"},
      // A first part that names a class gives way to the next.
      {"Nuts, almonds", "Almonds"},
      {"Carbonated beverage, cola", "Cola"},
      {"Fish, tuna, light, canned in water, drained solids", "Tuna, light, cnd in water"},
      {"Salad dressing, italian dressing, commercial, regular", "Italian dr's'g"},
      // A maker's name, in capitals, goes after the food, and only to tell foods apart.
      {"Cereals ready-to-eat, GENERAL MILLS, CHEERIOS", "Cheerios"},
      {"MORNINGSTAR FARMS Grillers Vegan, frozen, unprepared", "Grillers Vegan, frz"},
      // The kind of baby food tells less than the food; strained is ", str".
      {"Babyfood, fruit, applesauce, strained", "Babyfood, applesauce, str"},
      {"Babyfood, dinner, macaroni and cheese, strained", "Babyfood, macaroni, str"},
      // ", str" would be read as strained: a part beginning so is capitalized.
      {"Yogurt, strawberry, low fat", "Yogurt, Strawberry"},
      // A first part too long alone loses words from its end, none left hanging.
      {"Shortening household soybean (hydrogenated) and palm", "Shortening household"},
      // A part that another written part says is left out: "round" beside "top round";
      // lean is said, in the words that make room for it.
      {"Beef, round, top round, separable lean only, trimmed to 0\" fat, all grades, raw",
       "Beef, round, lean, raw"},
      // A class left out goes after the others, to tell foods apart only.
      {"Fast foods, brownie", "Brownie"},
      // A maker's infant formula is named by its product.
      {"Infant formula, ABBOTT NUTRITION, SIMILAC, with iron, powder, not reconstituted "
       "(formerly ROSS)",
       "Similac, w/ iron, powder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    const auto names = TableNames(Foods({c.description}));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], c.name);
  }
}

// Foods that would share a name: the plainest keeps it, the others take the parts that
// differ, before the parts they share, in compact words when need be.
TEST(TableNames, FoodsThatWouldShareANameAreToldApart) {
  struct Case {
    std::vector<std::string> descriptions;
    std::vector<std::string> names;
  } const cases[] = {
      {{"Broccoli, cooked, boiled, drained, without salt",
        "Broccoli, cooked, boiled, drained, with salt",
        "Broccoli, frozen, chopped, cooked, boiled, drained, without salt",
        "Broccoli, frozen, spears, cooked, boiled, drained, without salt"},
       {"Broccoli, ckd", "Broccoli, ckd, salted", "Broccoli, frz, ckd",
        "Broccoli, frz, ckd #2"}},
      // "all varieties" is the plainest; the others drop what they share when the part
      // that tells them apart does not fit beside it.
      {{"Squash, summer, all varieties, raw", "Squash, summer, scallop, raw",
        "Squash, summer, zucchini, includes skin, raw",
        "Squash, winter, all varieties, raw"},
       {"Squash, summer, raw", "Squash, scallop, raw", "Squash, zucchini, raw",
        "Squash, winter, raw"}},
      // Compact: the head joins the word after it.
      {{"Beans, yellow, mature seeds, cooked, boiled, without salt",
        "Beans, yellow, mature seeds, cooked, boiled, with salt"},
       {"Beans, yellow, ckd", "Yellow beans, ckd, salted"}},
      {{"Chicken, broilers or fryers, breast, meat only, cooked, roasted",
        "Chicken, broilers or fryers, breast, meat and skin, cooked, roasted",
        "Chicken, broilers or fryers, breast, meat only, raw"},
       {"Chicken, brst, rstd", "Chicken, brst, w/sk, rstd", "Chicken, brst, raw"}},
      {{"Cheese, mexican, queso asadero", "Cheese, mexican, queso chihuahua",
        "Cheese, mexican, blend, reduced fat"},
       {"Cheese, queso asadero", "Cheese, queso chihuahua", "Cheese, mexican, red. fat"}},
      // A part that tells little is taken when nothing else differs; so is the maker.
      {{"Kohlrabi, raw", "Kohlrabi, raw, fresh"},
       {"Kohlrabi, raw", "Kohlrabi, raw, fresh"}},
      {{"KEEBLER, Vanilla Wafers", "MURRAY, Vanilla Wafers"},
       {"Vanilla Wafers, Keebler", "Vanilla Wafers, Murray"}},
      // So is the class that the name leaves out, and the items of a remark's list.
      {{"Cookies, brownies, commercially prepared", "Fast foods, brownie", "Brownie"},
       {"Cookies, brownies", "Brownie, fast foods", "Brownie"}},
      {{"OSCAR MAYER, Wieners (beef franks, light)",
        "OSCAR MAYER, Wieners (pork, turkey)"},
       {"Wieners, beef franks", "Wieners, pork"}},
      // A shorter word only where the name needs it ("salted" fits beside "Yellow
      // beans").
      {{"Brussels sprouts, cooked, boiled, drained, without salt",
        "Brussels sprouts, cooked, boiled, drained, with salt"},
       {"Brussels sprouts, ckd", "Brussels sprouts, ckd #2"}},
      // The plainest of the foods a name could be keeps it: with iron before low iron.
      {{"Infant formula, ABBOTT NUTRITION, SIMILAC, with iron, ready-to-feed (formerly "
        "ROSS)",
        "Infant formula, ABBOTT NUTRITION, SIMILAC, low iron, ready-to-feed (formerly "
        "ROSS)",
        "Infant formula, ABBOTT NUTRITION, SIMILAC, low iron, liquid concentrate, not "
        "reconstituted (formerly ROSS)"},
       {"Similac, with iron", "Similac, low iron", "Similac, liq conc"}},
      // Nothing tells them apart: numbered in the order given, without regard to case.
      {{"Kohlrabi, raw", "KOHLRABI, raw", "Kohlrabi, raw"},
       {"Kohlrabi, raw", "Kohlrabi, raw #2", "Kohlrabi, raw #3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.descriptions[0]);
    EXPECT_EQ(TableNames(Foods(c.descriptions)), c.names);
  }
}

// Cuts of meat that differ in how they are trimmed, graded and cooked are told apart in
// the short words of tools/README.md ("l&f", "ch", "sel", "prm", "1/8\"", "brsd",
// "pan-fr", "w/sk", "stwd"), the cut's name shortened ("arm pot roast" as "arm pot"),
// and what most of them share left unsaid; a number where nothing that fits with a
// blank after each comma tells them apart. The table's own such foods have names chosen
// by hand (data/src/usda-sr26-chosen-names/).
TEST(TableNames, CutsOfMeatAreToldApartInShortWords) {
  struct Case {
    std::vector<std::string> descriptions;
    std::vector<std::string> names;
  } const cases[] = {
      {{"Beef, chuck, arm pot roast, separable lean and fat, trimmed to 1/8\" fat, all "
        "grades, cooked, braised",
        "Beef, chuck, arm pot roast, separable lean and fat, trimmed to 1/8\" fat, "
        "choice, "
        "cooked, braised",
        "Beef, chuck, arm pot roast, separable lean only, trimmed to 1/8\" fat, all "
        "grades, "
        "cooked, braised",
        "Beef, chuck, arm pot roast, separable lean only, trimmed to 1/8\" fat, select, "
        "cooked, braised",
        "Beef, chuck, blade roast, separable lean and fat, trimmed to 1/8\" fat, all "
        "grades, "
        "cooked, braised",
        "Beef, chuck, blade roast, separable lean only, trimmed to 1/8\" fat, select, "
        "cooked, "
        "braised",
        "Beef, chuck, blade roast, separable lean and fat, trimmed to 1/8\" fat, prime, "
        "cooked, braised"},
       {"Beef chuck, arm pot, brsd", "Beef, arm pot, ch, brsd",
        "Beef, arm pot, lean, brsd", "Beef chuck, lean, braised",
        "Beef chuck, blade, brsd", "Beef, blade, lean, brsd",
        "Beef, blade, prime, brsd"}},
      {{"Pork, fresh, loin, center rib (chops), bone-in, separable lean and fat, cooked, "
        "pan-fried",
        "Pork, fresh, loin, center rib (chops), bone-in, separable lean only, cooked, "
        "pan-fried",
        "Pork, fresh, loin, center rib (chops), boneless, separable lean and fat, "
        "cooked, "
        "pan-fried",
        "Pork, fresh, loin, top loin (chops), boneless, separable lean only, cooked, "
        "pan-fried"},
       {"Pork loin, l&f, pan-fried", "Pork loin, lean, pan-fr", "Pork loin, bnls, pan-fr",
        "Pork, lean, pan-fried #2"}},
      {{"Lamb, domestic, leg, shank half, separable lean and fat, trimmed to 1/4\" fat, "
        "choice, cooked, roasted",
        "Lamb, domestic, leg, shank half, separable lean only, trimmed to 1/4\" fat, "
        "choice, "
        "cooked, roasted",
        "Lamb, domestic, leg, sirloin half, separable lean and fat, trimmed to 1/4\" "
        "fat, "
        "choice, cooked, roasted",
        "Lamb, domestic, leg, shank half, separable lean and fat, trimmed to 1/8\" fat, "
        "choice, cooked, roasted"},
       {"Lamb, shank half, rstd", "Lamb, leg, lean, rstd", "Lamb, sirloin half, rstd",
        "Lamb, leg, 1/8\" fat, rstd"}},
      {{"Chicken, broilers or fryers, wing, meat only, cooked, stewed",
        "Chicken, broilers or fryers, wing, meat and skin, cooked, stewed",
        "Chicken, broilers or fryers, light meat, meat only, cooked, stewed",
        "Chicken, broilers or fryers, light meat, meat and skin, cooked, stewed"},
       {"Chicken, wing, stewed", "Chicken wing, w/sk, stwd", "Chicken, lt meat, stewed",
        "Chicken, lt meat, stwd #2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.descriptions[0]);
    EXPECT_EQ(TableNames(Foods(c.descriptions)), c.names);
  }
}

// A fixed name (a shipped library's) is kept as it is, and the other foods are named
// around it.
TEST(TableNames, AFixedNameIsKeptAndAvoided) {
  const std::vector<NameRequest> foods = {
      {"11241", "Kohlrabi, raw, fresh", ""},
      {"11242", "Kohlrabi, raw", "Kohlrabi, raw"},
      {"11109", "Cabbage, raw", ""},
      {"18069", "Bread, white, commercially prepared", "Cabbage, raw"},
      {"09040", "Bananas, raw", "Banana"},
  };
  EXPECT_EQ(TableNames(foods),
            (std::vector<std::string>{"Kohlrabi, raw, fresh", "Kohlrabi, raw",
                                      "Cabbage, raw #2", "Cabbage, raw", "Banana"}));
}

}  // namespace
