#include "search/food_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "search/food_synonyms.h"
#include "search/food_table_load.h"

namespace {

// Foods of the USDA table as it describes them (NDB number, group, long description),
// with names in the style of the program's; an empty name is the description's first
// 25 characters. All but kNotCommonlyEaten are commonly eaten, as in the table.
struct FixtureFood {
  uint32_t ndb;
  const char* group;
  const char* description;
  const char* name = "";
};

constexpr char kDairy[] = "Dairy and Egg Products";
constexpr char kBaby[] = "Baby Foods";
constexpr char kPoultry[] = "Poultry Products";
constexpr char kSoups[] = "Soups, Sauces, and Gravies";
constexpr char kSausages[] = "Sausages and Luncheon Meats";
constexpr char kFruits[] = "Fruits and Fruit Juices";
constexpr char kVegetables[] = "Vegetables and Vegetable Products";
constexpr char kFish[] = "Finfish and Shellfish Products";
constexpr char kLegumes[] = "Legumes and Legume Products";
constexpr char kBaked[] = "Baked Products";
constexpr char kSnacks[] = "Snacks";
constexpr char kMeals[] = "Meals, Entrees, and Side Dishes";
constexpr char kFastFoods[] = "Fast Foods";
constexpr char kBeverages[] = "Beverages";
constexpr char kPork[] = "Pork Products";
constexpr char kGrains[] = "Cereal Grains and Pasta";
constexpr char kRestaurant[] = "Restaurant Foods";
constexpr char kSweets[] = "Sweets";

const FixtureFood kFixture[] = {
    {11241, kVegetables, "Kohlrabi, raw", "Kohlrabi, raw"},
    {11242, kVegetables, "Kohlrabi, cooked, boiled, drained, without salt",
     "Kohlrabi, ckd"},
    {11793, kVegetables, "Kohlrabi, cooked, boiled, drained, with salt",
     "Kohlrabi, ckd, w/ salt"},
    {1077, kDairy, "Milk, whole, 3.25% milkfat, with added vitamin D", "Milk, whole"},
    {1079, kDairy,
     "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D",
     "Milk, 2%"},
    {1082, kDairy, "Milk, lowfat, fluid, 1% milkfat, with added vitamin A and vitamin D",
     "Milk, 1%"},
    {1085, kDairy,
     "Milk, nonfat, fluid, with added vitamin A and vitamin D (fat free or skim)",
     "Milk, skim"},
    {1088, kDairy, "Milk, buttermilk, fluid, cultured, lowfat", "Buttermilk, lowfat"},
    {1090, kDairy, "Milk, dry, whole, with added vitamin D", "Milk, dry, whole"},
    {1095, kDairy, "Milk, canned, condensed, sweetened", "Milk, cnd, condensed"},
    {1102, kDairy,
     "Milk, chocolate, fluid, commercial, whole, with added vitamin A and vitamin D",
     "Milk, chocolate, whole"},
    {1109, kDairy, "Milk, sheep, fluid", "Milk, sheep"},
    {1107, kDairy, "Milk, human, mature, fluid", "Milk, human"},
    {1089, kDairy, "Milk, low sodium, fluid", "Milk, low sodium"},
    {1110, kDairy, "Milk shakes, thick chocolate", "Milk shake, chocolate"},
    {1211, kDairy, "Milk, whole, 3.25% milkfat, without added vitamin A and vitamin D",
     "Milk, whole, no vit A, D"},
    {1230, kDairy, "Milk, buttermilk, fluid, whole", "Buttermilk, whole"},
    {8510, kSnacks, "Milk and cereal bar"},
    {15053, kFish, "Fish, milkfish, raw", "Milkfish, raw"},
    {9003, kFruits, "Apples, raw, with skin", "Apple, raw, w/ skin"},
    {9004, kFruits, "Apples, raw, without skin", "Apple, raw, pared"},
    {9500, kFruits, "Apples, raw, red delicious, with skin", "Apple, red delicious"},
    {9504, kFruits, "Apples, raw, fuji, with skin", "Apple, fuji"},
    {9011, kFruits, "Apples, dried, sulfured, uncooked", "Apples, dried"},
    {9016, kFruits,
     "Apple juice, canned or bottled, unsweetened, without added ascorbic acid",
     "Apple jce, cnd"},
    {9019, kFruits,
     "Applesauce, canned, unsweetened, without added ascorbic acid (includes USDA "
     "commodity)",
     "Applesauce, unsweetened"},
    {3115, kBaby, "Babyfood, apples, dices, toddler", "Babyfood, apples, dices"},
    {18240, kBaked, "Croissants, apple", "Croissant, apple"},
    {1123, kDairy, "Egg, whole, raw, fresh", "Egg, whole, raw"},
    {1124, kDairy, "Egg, white, raw, fresh", "Egg white, raw"},
    {1125, kDairy, "Egg, yolk, raw, fresh", "Egg yolk, raw"},
    {1128, kDairy, "Egg, whole, cooked, fried", "Egg, fried"},
    {1138, kDairy, "Egg, duck, whole, fresh, raw", "Egg, duck"},
    {1144, kDairy, "Egg substitute, powder", "Egg substitute, powder"},
    {1057, kDairy, "Eggnog", "Eggnog"},
    {11209, kVegetables, "Eggplant, raw", "Eggplant, raw"},
    {11210, kVegetables, "Eggplant, cooked, boiled, drained, without salt",
     "Eggplant, ckd"},
    {1009, kDairy, "Cheese, cheddar", "Cheese, cheddar"},
    {1260, kDairy, "Cheese, cheddar, reduced fat", "Cheese, cheddar, red fat"},
    {1168, kDairy, "Cheese, low fat, cheddar or colby", "Cheese, low fat, cheddar"},
    {6038, kSoups, "CAMPBELL'S, Cheddar Cheese Soup, condensed",
     "Campbell's cheddar soup"},
    {28049, kBaked, "KEEBLER, Cheese & Cheddar Sandwich Crackers",
     "Keebler cheddar crackers"},
    {22962, kMeals, "LEAN POCKETS, Ham N Cheddar", "Lean Pockets ham cheddar"},
    {5064, kPoultry, "Chicken, broilers or fryers, breast, meat only, cooked, roasted",
     "Chicken brst, rstd"},
    {5062, kPoultry,
     "Chicken, broiler or fryers, breast, skinless, boneless, meat only, raw",
     "Chicken brst, raw"},
    {5060, kPoultry,
     "Chicken, broilers or fryers, breast, meat and skin, cooked, roasted",
     "Chicken brst, skin, rstd"},
    {5057, kPoultry, "Chicken, broilers or fryers, breast, meat and skin, raw",
     "Chicken brst, skin, raw"},
    {5358, kPoultry, "Chicken, broiler, rotisserie, BBQ, breast meat and skin",
     "Chicken, rotisserie brst"},
    {7933, kSausages, "Chicken breast, oven-roasted, fat-free, sliced",
     "Chicken brst, deli"},
    {7935, kSausages, "Oven-roasted chicken breast roll", "Chicken brst roll"},
    {21434, kFastFoods,
     "KENTUCKY FRIED CHICKEN, Fried Chicken, ORIGINAL RECIPE, Breast, meat and skin "
     "with breading",
     "KFC brst, orig recipe"},
    {9040, kFruits, "Bananas, raw", "Banana, raw"},
    {11976, kVegetables, "Pepper, banana, raw", "Pepper, banana, raw"},
    {19400, kSnacks, "Snacks, banana chips", "Banana chips"},
    {1001, kDairy, "Butter, salted", "Butter, salted"},
    {1145, kDairy, "Butter, without salt", "Butter, unsalted"},
    {11304, kVegetables, "Peas, green, raw", "Peas, green, raw"},
    {9252, kFruits, "Pears, raw", "Pear, raw"},
    {11124, kVegetables, "Carrots, raw", "Carrot, raw"},
    {11130, kVegetables, "Carrots, frozen, unprepared", "Carrots, frz"},
    {16098, kLegumes, "Peanut butter, smooth style, with salt", "Peanut butter, smooth"},
    {14006, kBeverages, "Alcoholic beverage, beer, light", "Beer, light"},
    {7003, kSausages, "Beerwurst, beer salami, pork", "Beerwurst, pork"},
    {16104, kLegumes, "Bacon, meatless", "Bacon, meatless"},
    {10862, kPork, "Pork, cured, bacon, pre-sliced, cooked, pan-fried", "Bacon, ckd"},
    {15087, kFish, "Fish, salmon, sockeye, canned, drained solids",
     "Salmon, sockeye, cnd"},
    {15076, kFish, "Fish, salmon, Atlantic, wild, raw", "Salmon,Atlantic,wild,raw"},
    {20045, kGrains, "Rice, white, long-grain, regular, cooked, enriched",
     "Rice, white, ckd"},
    {20054, kGrains, "Rice, white, glutinous, raw", "Rice,white,glutinous,raw"},
    // Plurals, synonyms and slips
    {11352, kVegetables, "Potato, flesh and skin, raw", "Potato, raw"},
    {11828, kVegetables, "Potatoes, baked, flesh and skin, with salt",
     "Potatoes, bkd, w/ salt"},
    {6053, kSoups, "Soup, cream of potato, canned, condensed", "Soup, potato, cnd"},
    {9316, kFruits, "Strawberries, raw", "Strawberries, raw"},
    {14350, kBeverages, "Strawberry-flavor beverage mix, powder", "Strawberry drink mix"},
    {9070, kFruits, "Cherries, sweet, raw", "Cherries, sweet, raw"},
    {11974, kVegetables, "Grape leaves, raw", "Grape leaves, raw"},
    {11935, kVegetables, "Catsup", "Catsup"},
    {1116, kDairy, "Yogurt, plain, whole milk, 8 grams protein per 8 ounce",
     "Yogurt, plain, whole milk"},
    {7022, kSausages, "Frankfurter, beef, unheated", "Frankfurter, beef"},
    {11944, kVegetables, "Pickle relish, hot dog", "Pickle relish, hot dog"},
    {14148, kBeverages, "Carbonated beverage, cola", "Cola"},
    {18372, kBaked, "Leavening agents, baking soda", "Baking soda"},
    {11090, kVegetables, "Broccoli, raw", "Broccoli, raw"},
    {9037, kFruits, "Avocados, raw, all commercial varieties", "Avocado, raw"},
    {20121, kGrains, "Spaghetti, cooked, enriched, without added salt", "Spaghetti, ckd"},
    // The plain everyday form and its variants, stand-ins and by-products
    {21107, kFastFoods, "Fast foods, hamburger; single, regular patty; plain",
     "Hamburger, single, plain"},
    {18350, kBaked, "Rolls, hamburger or hotdog, plain", "Hamburger bun"},
    {21228, kFastFoods, "McDONALD'S, Hamburger", "Hamburger, McDONALD'S"},
    {36007, kRestaurant, "T.G.I. FRIDAY'S, French fries", "TGI Friday's fries"},
    {16139, kLegumes,
     "Soymilk, original and vanilla, with added calcium, vitamins A and D", "Soy milk"},
    {43543, kDairy, "Milk, imitation, non-soy", "Milk, imitation, non-soy"},
    {16107, kLegumes, "Sausage, meatless", "Sausage, meatless"},
    {7063, kSausages, "Pork sausage, link/patty, unprepared", "Pork sausage"},
    {18069, kBaked, "Bread, white, commercially prepared (includes soft bread crumbs)",
     "Bread, white"},
    {18035, kBaked, "Bread, Multi-Grain (includes whole-grain)", "Bread, Multi-Grain"},
    {21224, kFastFoods, "Pizza, cheese topping, regular crust, frozen, cooked",
     "Pizza, cheese, frz, ckd"},
    {32012, kMeals, "Pizza rolls, frozen, unprepared", "Pizza rolls, frz"},
};

const uint32_t kNotCommonlyEaten[] = {11793, 1109,  1110,  15053, 9500,  9504, 18240,
                                      6038,  28049, 7933,  7935,  21434, 7003, 15076,
                                      20054, 11828, 11944, 21228, 36007, 7063};

std::vector<TableFood> FixtureFoods() {
  std::vector<TableFood> foods;
  for (const FixtureFood& f : kFixture) {
    TableFood food;
    food.Ndb = f.ndb;
    food.Flags = std::find(std::begin(kNotCommonlyEaten), std::end(kNotCommonlyEaten),
                           f.ndb) == std::end(kNotCommonlyEaten)
                     ? kCommonlyEatenFood
                     : 0;
    food.Description = f.description;
    food.Group = f.group;
    food.Record.Name = *f.name ? std::string(f.name) : std::string(f.description);
    food.Record.Serving = "100 g=100 g.";
    foods.push_back(std::move(food));
  }
  return foods;
}

const FoodIndex& Fixture() {
  static const FoodIndex index = BuildFoodIndex(FixtureFoods());
  return index;
}

std::vector<uint32_t> Found(const FoodIndex& index, const std::string& typed) {
  std::vector<uint32_t> ndbs;
  for (int k : SearchFoods(index, typed).Foods) ndbs.push_back(index.Foods[k].Ndb);
  return ndbs;
}

std::vector<uint32_t> Sorted(std::vector<uint32_t> ndbs) {
  std::sort(ndbs.begin(), ndbs.end());
  return ndbs;
}

TEST(SearchWords, LettersAndDigitsFoldedApostrophesWithinWordsDropped) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"Cheese, cheddar", {"cheese", "cheddar"}},
      {"Milk, reduced fat, 2% milkfat", {"milk", "reduced", "fat", "2", "milkfat"}},
      {"CAMPBELL'S CHUNKY", {"campbells", "chunky"}},
      {"Salad dr's'g", {"salad", "drsg"}},
      {"ready-to-eat (RTE)", {"ready", "to", "eat", "rte"}},
      {"'quoted' kid's'", {"quoted", "kids"}},
      {"Caf\x82 au lait", {"caf\x82", "au", "lait"}},  // code page 437 kept as it is
      {"\x80"
       "a va",
       {"\x80"
        "a",
        "va"}},                                 // from the first byte above 127 on
      {"T.G.I. FRIDAY'S", {"tgi", "fridays"}},  // the points of initials
      {"Jr. Hamburger, 3.25%", {"jr", "hamburger", "3", "25"}},
      {"  , ; ", {}},
      {"", {}},
  };
  for (const auto& [text, words] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(SearchWords(text), words);
  }
}

TEST(FoodSearch, EveryTypedWordBeginsAWordOfTheDescriptionGroupOrName) {
  const std::pair<const char*, std::vector<uint32_t>> cases[] = {
      {"kohlrabi", {11241, 11242, 11793}},
      {"KOHL", {11241, 11242, 11793}},
      {"rabi", {}},  // inside a word, not at its start
      {"ched chee", {1009, 1168, 1260, 6038, 28049}},
      {"chee ched", {1009, 1168, 1260, 6038, 28049}},
      {"kohlrabi salt with", {11242, 11793}},    // "with" begins "without" too
      {"rstd", {5060, 5064}},                    // only in the names
      {"snacks", {8510, 19400}},                 // the group; one description says it too
      {"legume", {16098, 16104, 16107, 16139}},  // the group alone
      {"2 milkfat", {1077, 1079, 1211}},         // "2%", and the "25" of "3.25%"
      {"1 milkfat", {1082}},
      {"campbell's", {6038}},
      {"kohlrabi eggplant", {}},
      {"whole eggs raw", {1123, 1138}},  // a typed plural finds the singular "egg"
      {"breasts rstd", {5060, 5064}},
      {"eggs yolk", {1125}},
      {"", {}},
      {" , ", {}},
  };
  for (const auto& [typed, ndbs] : cases) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(Sorted(Found(Fixture(), typed)), ndbs);
  }
}

// How the words people type find the table's words: a plural or singular in every
// English form, a synonym, a maker however written, one letter's slip forgiven (and
// said, as the words searched).
TEST(FoodSearch, PluralsSynonymsMakersAndSlipsFindTheFoodMeant) {
  struct Case {
    const char* typed;
    uint32_t first;
    const char* searched;
  };
  const Case cases[] = {
      {"strawberry", 9316, ""},  // -ies
      {"cherry", 9070, ""},
      {"cherries", 9070, ""},
      {"leaf", 11974, ""},    // -ves
      {"potato", 11352, ""},  // -es
      {"potatoes", 11352, ""},
      {"eggs", 1123, ""},      // -s
      {"ketchup", 11935, ""},  // the table's "catsup"
      {"yoghurt", 1116, ""},
      {"hot dog", 7022, ""},  // two words for the table's one
      {"hot dogs", 7022, ""},
      {"soda", 14148, ""},       // a carbonated beverage, not baking soda
      {"soy milk", 16139, ""},   // the table's "soymilk"
      {"mcdonalds", 21228, ""},  // makers
      {"McDonald's", 21228, ""},
      {"mc donalds", 21228, ""},
      {"tgi fridays", 36007, ""},
      {"T.G.I. Friday's", 36007, ""},
      {"brocoli", 11090, "broccoli"},  // a letter left out
      {"bananna", 9040, "banana"},     // one too many
      {"avacado", 9037, "avocado"},    // one for another
      {"spagetti", 20121, "spaghetti"},
      {"bananas raww", 9040, "bananas raw"},  // the other words as typed
      {"milk skin", 1085, "milk skim"},       // each word finds foods, together none
      {"kohlrabi", 11241, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const FoodSearch search = SearchFoods(Fixture(), c.typed);
    ASSERT_FALSE(search.Foods.empty());
    EXPECT_EQ(Fixture().Foods[search.Foods[0]].Ndb, c.first);
    EXPECT_EQ(search.Searched, c.searched);
  }
  // A plural finds the singular and the singular the plural, with each ending.
  EXPECT_EQ(Sorted(Found(Fixture(), "potatoes")),
            (std::vector<uint32_t>{6053, 11352, 11828}));
  EXPECT_EQ(Sorted(Found(Fixture(), "potato")),
            (std::vector<uint32_t>{6053, 11352, 11828}));
  EXPECT_EQ(Sorted(Found(Fixture(), "strawberry")), (std::vector<uint32_t>{9316, 14350}));
  // Nothing is forgiven in a word that finds something, in a short word, or beyond
  // one letter; nothing found is nothing searched.
  for (const char* typed : {"kohlr", "pez", "brokoly", "xqzvw"}) {
    SCOPED_TRACE(typed);
    const FoodSearch search = SearchFoods(Fixture(), typed);
    EXPECT_EQ(search.Searched, "");
    if (std::string(typed) != "kohlr") EXPECT_TRUE(search.Foods.empty());
  }
}

TEST(FoodSearch, AMakersFoodIsKnownHoweverTheMakerIsWritten) {
  const std::pair<const char*, bool> cases[] = {
      {"KEEBLER, Cheese & Cheddar Sandwich Crackers", true},
      {"CAMPBELL'S CHUNKY Soups, Italian Sausage & Peppers Soup", true},
      {"McDONALD'S, Hamburger", true},
      {"T.G.I. FRIDAY'S, French fries", true},
      {"V8 SPLASH Smoothies, Peach Mango", true},  // two capitals are enough
      {"Cheese, cheddar", false},
      {"Vitasoy USA, Vitasoy Organic Creamy Original Soymilk", false},
      {"A cheese", false},
      {"", false},
  };
  for (const auto& [description, maker] : cases) {
    SCOPED_TRACE(description);
    EXPECT_EQ(IsMakersFood(description), maker);
  }
}

// The first result of searches a person makes, on the fixture and (once it is built)
// on the whole shipped table.
struct FirstResult {
  const char* typed;
  uint32_t ndb;
};
const FirstResult kFirstResults[] = {
    {"kohlrabi", 11241},  // Kohlrabi, raw
    {"milk", 1077},       // Milk, whole, 3.25% milkfat
    {"apple", 9003},      // Apples, raw, with skin
    {"egg", 1123},        // Egg, whole, raw, fresh
    {"eggs", 1123},
    {"ched chee", 1009},  // Cheese, cheddar
    {"cheddar", 1009},
    {"chicken breast roasted", 5064},  // Chicken, broilers or fryers, breast, meat only
    {"banana", 9040},                  // Bananas, raw
    {"butter", 1001},                  // Butter, salted
    {"pea", 11304},                    // Peas, green, raw
    {"carrot", 11124},                 // Carrots, raw
};

// Everyday searches, on the shipped table only.
const FirstResult kEverydayFirstResults[] = {
    {"orange", 9200},        // Oranges, raw, all commercial varieties
    {"orange juice", 9206},  // Orange juice, raw
    {"chicken", 5011},  // Chicken, broilers or fryers, meat only, raw (not its liver)
    {"beef", 23557},    // Beef, ground, 95% lean meat / 5% fat, raw (not its tripe)
    {"chicken breast", 5057},  // Chicken, broilers or fryers, breast, meat and skin, raw
    {"ground beef", 23557},    // Beef, ground, 95% lean meat / 5% fat, raw
    {"pork chop",
     10066},  // Pork, fresh, loin, top loin (chops), boneless, ... lean only, raw
    {"bacon", 10862},     // Pork, cured, bacon, pre-sliced, cooked, pan-fried
    {"salmon", 15083},    // Fish, salmon, pink, raw
    {"shrimp", 15149},    // Crustaceans, shrimp, mixed species, raw
    {"potato", 11352},    // Potato, flesh and skin, raw
    {"lettuce", 11253},   // Lettuce, green leaf, raw
    {"spinach", 11457},   // Spinach, raw
    {"broccoli", 11090},  // Broccoli, raw
    {"beans", 11052},     // Beans, snap, green, raw
    {"yogurt", 1116},     // Yogurt, plain, whole milk, 8 grams protein per 8 ounce
    {"honey", 19296},     // Honey
    {"ham", 10182},       // Pork, cured, ham, boneless, extra lean and regular, unheated
    {"turkey", 5167},     // Turkey, whole, meat only, raw
    {"onion", 11282},     // Onions, raw
    {"corn", 11167},      // Corn, sweet, yellow, raw
    {"grapes", 9131},     // Grapes, american type (slip skin), raw
    {"strawberries", 9316},  // Strawberries, raw
    {"avocado", 9037},       // Avocados, raw, all commercial varieties
    {"ice cream", 19095},    // Ice creams, vanilla
    {"lemon", 9150},         // Lemons, raw, without peel
    {"olive oil", 4053},     // Oil, olive, salad or cooking
};

// Everyday searches on the shipped table whose first result must be one a person
// would take (its description matching the pattern): the plain everyday form before
// variants, stand-ins and by-products, the words people type, makers, slips.
struct Acceptable {
  const char* typed;
  const char* description;  // a pattern (ECMAScript)
};
const Acceptable kEverydayAcceptable[] = {
    {"sausage", "^(Sausage|Pork sausage), (?!meatless)"},  // not the meatless one
    {"pizza",
     "^(Fast Food, Pizza Chain, 14\" pizza|Pizza), cheese topping"},  // not rolls
    {"hamburger", "^Fast foods, hamburger"},                          // not the bun
    {"soy milk", "^Soymilk"},    // not a non-soy imitation
    {"bread", "^Bread, white"},  // not multigrain
    {"strawberry", "^Strawberries, raw"},
    {"cherry", "^Cherries, sweet, raw"},
    {"potatoes", "^Potato, flesh and skin, raw"},
    {"ketchup", "^Catsup"},
    {"yoghurt", "^Yogurt, plain"},
    {"hot dog", "^Frankfurter, "},
    {"soda", "^Carbonated beverage, "},
    {"brocoli", "^Broccoli, raw"},
    {"bananna", "^Bananas, raw"},
    {"avacado", "^Avocados, raw"},
    {"spagetti", "^Spaghetti, "},
    {"mcdonalds", "^McDONALD'S, "},
    {"tgi fridays", "^T\\.G\\.I\\. FRIDAY'S, "},
    {"kfc", "^KENTUCKY FRIED CHICKEN, "},
    {"aubergine", "^Eggplant, raw"},
    {"crisps", "^Snacks, potato chips"},
    {"chocolate milk", "^Milk, chocolate"},  // not milk chocolate
    {"coffee", "^Coffee, brewed"},
    {"tea", "^Tea, black, brewed"},
    {"beer", "^Alcoholic beverage, beer, regular"},
    {"cheddar", "^Cheese, cheddar"},
    {"mince", "^Beef, ground"},
    {"sugar", "^Sugars, granulated"},
    {"walnuts", "^Nuts, walnuts"},  // not walnut oil
    {"olives", "^Olives, "},
    {"steak", "^Beef, .*steak"},  // not steak sauce
    {"kiwi", "^Kiwifruit"},
    {"apple juice", "^Apple juice, "},          // not a blend, though canned or bottled
    {"parmesan", "^Cheese, parmesan, grated"},  // not a fat-free topping
    {"waffles", "^Waffles, plain, "},
    {"pretzels", "^Snacks, pretzels, hard, plain"},
    {"taco", "^Fast foods, taco with beef"},  // not the shells
    {"milk skin", "^Milk, .*nonfat.*skim"},   // the slip to "skim", not to "mild"
    {"cinammon", "^Spices, cinnamon"},        // two slips in a long word
    {"peanut butter", "^Peanut butter, smooth style, with salt"},  // not reduced sodium
    {"mozzarella", "^Cheese, mozzarella, whole milk"},             // not nonfat
    {"roast chicken", "^Chicken, .*roasted"},                      // not a gravy
    {"cheese", "^Cheese, cheddar"},
    {"cookies", "^Cookies, chocolate chip"},
    {"chocolate chip cookies", "^Cookies, chocolate chip, (?!.*special dietary)"},
    {"zucchini", "^Squash, summer, zucchini, includes skin, raw"},  // not baby zucchini
    {"baked beans", "^Beans, baked, canned, plain"},
    {"skim milk", "^Milk, .*fluid.*skim"},                   // not dry milk
    {"mayonnaise", "^Salad dressing, mayonnaise, regular"},  // not made with tofu
    {"milkshake", "^Milk shakes, "},
    {"pork ribs", "^Pork, fresh, spareribs"},
};

void ExpectFirstResults(const FoodIndex& index, std::span<const FirstResult> cases) {
  for (const FirstResult& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::vector<uint32_t> found = Found(index, c.typed);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0], c.ndb);
  }
}

TEST(FoodSearch, TheFoodAPersonMostLikelyMeansComesFirst) {
  ExpectFirstResults(Fixture(), kFirstResults);
}

TEST(FoodSearch, EachRankingRuleOrdersTheFoodsItTellsApart) {
  struct Case {
    const char* rule;
    const char* typed;
    uint32_t before, after;
  };
  const Case cases[] = {
      {"a word begun, not whole", "pea", 11304, 9252},
      {"a typed word whole with its plural", "apple", 9003, 9019},
      {"a typed word whole with its -es plural", "potato", 11828, 6053},
      {"the first word typed", "apple", 9003, 18240},
      {"the name's first word typed", "beer", 14006, 7003},  // not "Beerwurst"
      {"a commonly eaten food", "salmon", 15087, 15076},
      {"a commonly eaten food", "rice", 20045, 20054},
      {"a group of dishes or processed foods", "chicken breast roasted", 5064, 7933},
      {"a baby food", "apple", 9003, 3115},
      {"a maker's food", "cheddar", 1260, 28049},
      {"a maker's food named by its product", "cheddar", 1009, 6038},
      {"a stand-in", "bacon", 10862, 16104},
      {"more words in the food's first part", "milk", 1077, 1110},
      {"cooked or kept", "kohlrabi", 11241, 11242},
      {"plain near the front", "milk", 1077, 1089},
      {"plain far back does not count", "milk", 1107, 1230},
      {"a lighter variant", "milk", 1230, 1089},
      {"raw anywhere", "chicken breast", 5057, 5358},
      {"fewer parts", "egg", 1124, 1138},
      {"fewer other words", "chicken breast roasted", 5064, 5060},
      {"then the NDB number", "kohlrabi", 11242, 11793},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const std::vector<uint32_t> found = Found(Fixture(), c.typed);
    const auto before = std::find(found.begin(), found.end(), c.before);
    const auto after = std::find(found.begin(), found.end(), c.after);
    ASSERT_NE(before, found.end());
    ASSERT_NE(after, found.end());
    EXPECT_LT(before, after);
  }
}

// Each ranking rule decides before the next: two foods alike to both rules' left, the
// first told first by one rule and second by the next. (Two pairs cannot disagree so:
// a food only begun is never the one a synonym names, and "reversed" needs two words
// where synonyms name a food only for one.)
TEST(FoodSearch, EachRankingRuleDecidesBeforeTheNext) {
  struct Food {
    uint32_t ndb;
    const char* group;
    const char* description;
    bool common = true;
  };
  struct Case {
    const char* rules;
    const char* typed;
    Food before, after;
  };
  const Case cases[] = {
      {"found only in the group, only begun",
       "cheese dair",
       {1, kFastFoods, "Cheeseburger, dairy-free"},
       {2, kDairy, "Cheese, cheddar"}},
      {"reversed, head",
       "chocolate milk",
       {1, kBeverages, "Drink, with chocolate, milk added"},
       {2, kSweets, "Candies, milk chocolate"}},
      {"head, stand-in",
       "bacon",
       {1, kLegumes, "Bacon, meatless"},
       {2, kPork, "Pork, cured, bacon"}},
      {"stand-in, head's other words",
       "bacon",
       {2, kPork, "Bacon bits, pork"},
       {1, kLegumes, "Bacon, meatless"}},
      {"head's other words, commonly eaten",
       "pizza",
       {1, kFastFoods, "Pizza, cheese", false},
       {2, kMeals, "Pizza rolls"}},
      {"commonly eaten, side group",
       "salami",
       {2, kSausages, "Salami, beef"},
       {1, kPoultry, "Salami, turkey", false}},
      {"side group, maker",
       "salami",
       {2, kPoultry, "KRAFT, Salami, beef"},
       {1, kSausages, "Meat, salami, beef"}},
      {"maker, apart",
       "keebler crackers",
       {2, kBaked, "Crackers, keebler style"},
       {1, kBaked, "KEEBLER crackers"}},
      {"apart, plain",
       "carrot juice",
       {2, kVegetables, "Carrot juice, bottled"},
       {1, kVegetables, "Carrot, fresh, juice"}},
      {"plain, cooked",
       "carrots",
       {2, kVegetables, "Carrots, whole, frozen"},
       {1, kVegetables, "Carrots, baby"}},
      {"cooked, skipped",
       "carrot juice",
       {2, kVegetables, "Carrot, orange, juice"},
       {1, kVegetables, "Carrot, juice, canned"}},
      {"skipped, parts",
       "carrot juice",
       {2, kVegetables, "Carrot, juice, bottled, sweetened, thin"},
       {1, kVegetables, "Carrot, orange, juice"}},
      {"parts, other words",
       "carrots",
       {2, kVegetables, "Carrots, baby sweet orange"},
       {1, kVegetables, "Carrots, baby, sweet"}},
      {"other words, NDB number",
       "carrots",
       {2, kVegetables, "Carrots, baby"},
       {1, kVegetables, "Carrots, baby sweet"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules);
    std::vector<TableFood> foods;
    for (const Food& f : {c.before, c.after}) {
      TableFood food;
      food.Ndb = f.ndb;
      food.Flags = f.common ? kCommonlyEatenFood : 0;
      food.Description = f.description;
      food.Group = f.group;
      food.Record.Name = std::string(f.description);
      foods.push_back(std::move(food));
    }
    const FoodIndex index = BuildFoodIndex(std::move(foods));
    EXPECT_EQ(Found(index, c.typed), (std::vector<uint32_t>{c.before.ndb, c.after.ndb}));
  }
}

// What a word says of a food where it stands: two foods, the first of them the one
// meant, found in that order.
TEST(FoodSearch, WordsTellTheFoodMeantWhereTheyStand) {
  struct Case {
    const char* why;
    const char* typed;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"a way of cooking typed names the food cooked so", "roast chicken",
       "Chicken, roasted", "Gravy, roast chicken"},
      {"a keeping word with another way is no keeping word", "apple juice",
       "Apple juice, canned or bottled", "Apple juice, frozen"},
      {"two words typed side by side, side by side", "apple juice",
       "Apple juice, canned or bottled, unsweetened", "Juice, apple and grape blend"},
      {"plain wherever it stands", "pretzels", "Snacks, pretzels, hard, plain, salted",
       "Pretzels, soft"},
      {"a lighter variant after the everyday food", "mozzarella",
       "Cheese, mozzarella, whole milk", "Cheese, mozzarella, nonfat"},
      {"light meat is no lighter variant", "chicken", "Chicken, light meat, raw",
       "Chicken, dark meat, cooked"},
      {"the part after a class names the food", "parmesan", "Cheese, parmesan, grated",
       "Parmesan cheese topping"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<TableFood> foods;
    uint32_t ndb = 1;  // the second the lower NDB number, so that it cannot decide
    for (const char* description : {c.second, c.first}) {
      TableFood food;
      food.Ndb = ndb++;
      food.Flags = kCommonlyEatenFood;
      food.Description = description;
      food.Group = kMeals;
      food.Record.Name = std::string(description);
      foods.push_back(std::move(food));
    }
    const FoodIndex index = BuildFoodIndex(std::move(foods));
    EXPECT_EQ(Found(index, c.typed), (std::vector<uint32_t>{2, 1}));
  }
}

TEST(FoodSearch, FoodsFoundOnlyByTheirGroupComeLast) {
  // "egg" finds every food of the dairy and egg group, most of them by the group alone.
  const FoodIndex& index = Fixture();
  std::vector<bool> inText;
  for (int k : SearchFoods(index, "egg").Foods) {
    const TableFood& food = index.Foods[k];
    bool found = false;
    for (const std::string& w :
         SearchWords(food.Description + " " + food.Record.Name.str()))
      found = found || w.rfind("egg", 0) == 0;
    inText.push_back(found);
  }
  ASSERT_EQ(std::count(inText.begin(), inText.end(), true), 9);  // eggs, eggnog, eggplant
  ASSERT_GT(inText.size(), 9u);
  EXPECT_TRUE(std::is_sorted(inText.begin(), inText.end(), std::greater<bool>()));
}

// The food table the build made, indexed once; nullptr when there is none.
const FoodIndex* ShippedTable() {
  static const std::optional<FoodIndex> index = []() -> std::optional<FoodIndex> {
    std::ifstream in(MENUTROVE_BINARY_DIR "/data/" + std::string(kFoodTableFileName),
                     std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    FoodTableRead read = DecodeFoodTable(bytes);
    EXPECT_EQ(read.Fault, FoodTableFault::kNone);
    EXPECT_EQ(static_cast<int>(read.Foods.size()), kUsdaTableFoods);
    return BuildFoodIndex(std::move(read.Foods));
  }();
  return index ? &*index : nullptr;
}

TEST(FoodSearch, TheShippedTableRanksLikeTheFixture) {
  const FoodIndex* shipped = ShippedTable();
  if (!shipped) GTEST_SKIP() << "the build has not made the food table";
  const FoodIndex& index = *shipped;
  ExpectFirstResults(index, kFirstResults);
  ExpectFirstResults(index, kEverydayFirstResults);
  for (const Acceptable& c : kEverydayAcceptable) {
    SCOPED_TRACE(c.typed);
    const std::vector<int> found = SearchFoods(index, c.typed).Foods;
    ASSERT_FALSE(found.empty());
    const std::string& first = index.Foods[found[0]].Description;
    EXPECT_TRUE(std::regex_search(first, std::regex(c.description))) << first;
  }
}

// The synonym table's wordings are the shipped table's words: each finds foods, and so
// does what a person types for it.
TEST(FoodSearch, EverySynonymFindsFoodsOfTheShippedTable) {
  const FoodIndex* index = ShippedTable();
  if (!index) GTEST_SKIP() << "the build has not made the food table";
  for (const FoodSynonym& synonym : FoodSynonyms()) {
    SCOPED_TRACE(std::string(synonym.Typed) + " / " + std::string(synonym.Table));
    EXPECT_FALSE(SearchFoods(*index, synonym.Typed).Foods.empty());
    for (const std::string& word : SearchWords(synonym.Table)) {
      SCOPED_TRACE(word);
      const auto has = [&](const std::string& w) {
        return std::binary_search(index->Words.begin(), index->Words.end(), w);
      };
      const std::string stem = word.substr(0, word.size() - 1);
      EXPECT_TRUE(has(word) || has(word + "s") || has(word + "es") ||
                  (word.ends_with('y') && has(stem + "ies")) ||
                  (word.ends_with('s') && has(stem)));
    }
  }
}

}  // namespace
