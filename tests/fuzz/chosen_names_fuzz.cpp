// libFuzzer harness for the names chosen by hand: a file that reads holds only names a
// food record stores (at most 25 printable characters, a blank after every comma), and
// the check beside a small table finds a fault in range or none.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_check.h"
#include "tools/tables/chosen_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TextError error;
  const auto names = ReadChosenNames(text, error);
  if (!names) {
    Check(error.line >= 1 && !error.message.empty());
    return 0;
  }
  int line = 0;
  for (const ChosenName& c : *names) {
    Check(c.line > line);
    line = c.line;
    Check(c.ndb.size() == 5 && !c.name.empty() && c.name.size() <= 25);
    for (size_t i = 0; i < c.name.size(); ++i) {
      Check(c.name[i] >= ' ' && c.name[i] <= '~');
      if (c.name[i] == ',') Check(i + 1 < c.name.size() && c.name[i + 1] == ' ');
    }
  }
  static const std::vector<UsdaDescription> kTable = {
      {"01001", "0100", "Butter, salted", "", true},
      {"03000", "0300", "Babyfood, apples, strained", "", false},
      {"11109", "1100", "Cabbage, raw", "", true},
  };
  UsdaFood cabbage;
  cabbage.ndb = "11109";
  cabbage.name = "Cabbage, raw";
  if (const auto fault = ChosenNamesFault(*names, kTable, {cabbage}))
    Check(fault->index < names->size() && !fault->message.empty());
  return 0;
}
