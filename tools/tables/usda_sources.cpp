#include "tools/tables/usda_sources.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tools/tables/usda_abbrev.h"

namespace {

constexpr char kDescriptionsFile[] = "FOOD_DES.txt";
constexpr char kGroupsFile[] = "FD_GROUP.txt";
constexpr char kMeasuresFile[] = "WEIGHT.txt";
constexpr char kAbbrevFile[] = "ABBREV.txt";

std::optional<TextError> UnwholeText(std::string_view text) {
  int lines = 0;
  int last = 0;  // the last line that holds anything
  ForEachLine(text, [&](std::string_view content, int line) {
    lines = line;
    if (!content.empty()) last = line;
    return true;
  });
  if (last == 0) return TextError{1, "the file holds no line"};
  if (text.back() != '\n')
    return TextError{lines, "the last line has no line end: the file is cut short"};
  return std::nullopt;
}

// The first field of each line that holds anything, with its line.
std::vector<std::pair<std::string, int>> Numbers(std::string_view text) {
  std::vector<std::pair<std::string, int>> numbers;
  ForEachUsdaLine(text, [&](const std::vector<std::string>& fields, int line) {
    numbers.emplace_back(fields[0], line);
    return true;
  });
  return numbers;
}

// The NDB number of each row of the abbreviated table that holds anything, as its reader
// finds it: five digits between tildes at the start of the line; nothing for a row that
// does not begin so.
std::vector<std::pair<std::optional<std::string>, int>> AbbrevNumbers(
    std::string_view text) {
  std::vector<std::pair<std::optional<std::string>, int>> numbers;
  ForEachLine(text, [&](std::string_view row, int line) {
    if (row.empty()) return true;
    const std::string_view first = row.substr(0, std::min(row.find('^'), row.size()));
    const std::string_view digits = first.size() == 7 ? first.substr(1, 5) : "";
    const bool numbered =
        first.size() == 7 && first.front() == '~' && first.back() == '~' &&
        digits.find_first_not_of("0123456789") == std::string_view::npos;
    numbers.emplace_back(numbered ? std::optional<std::string>(digits) : std::nullopt,
                         line);
    return true;
  });
  return numbers;
}

}  // namespace

std::optional<SourceFault> UnwholeSource(const UsdaSources& sources) {
  for (const auto& [file, text] : {std::pair{kDescriptionsFile, sources.descriptions},
                                   std::pair{kGroupsFile, sources.groups},
                                   std::pair{kMeasuresFile, sources.measures},
                                   std::pair{kAbbrevFile, sources.abbrev}}) {
    if (auto fault = UnwholeText(text)) return SourceFault{file, std::move(*fault)};
  }
  return std::nullopt;
}

std::optional<SourceFault> SourcesDisagreement(const UsdaSources& sources) {
  std::set<std::string, std::less<>> groups;
  for (const auto& [code, line] : Numbers(sources.groups)) groups.insert(code);

  std::map<std::string, int, std::less<>> described;  // NDB number: its line
  std::optional<SourceFault> fault;
  ForEachUsdaLine(
      sources.descriptions, [&](const std::vector<std::string>& fields, int line) {
        described.emplace(fields[0], line);
        if (fields.size() > 1 && !groups.contains(fields[1])) {
          fault = {kDescriptionsFile,
                   {line, "the food " + fields[0] + " is of the food group " + fields[1] +
                              ", which " + kGroupsFile + " does not give"}};
          return false;
        }
        return true;
      });
  if (fault) return fault;

  std::set<std::string, std::less<>> inAbbrev;
  for (const auto& [ndb, line] : AbbrevNumbers(sources.abbrev)) {
    if (!ndb) {
      return SourceFault{
          kAbbrevFile,
          {line, "a row begins with its NDB number between tildes: ~01001~"}};
    }
    if (!described.contains(*ndb)) {
      return SourceFault{
          kAbbrevFile,
          {line, "the food " + *ndb + " has no description in " + kDescriptionsFile}};
    }
    if (!inAbbrev.insert(*ndb).second)
      return SourceFault{kAbbrevFile, {line, "the food " + *ndb + " has a second row"}};
  }
  for (const auto& [ndb, line] : Numbers(sources.descriptions)) {
    if (!inAbbrev.contains(ndb))
      return SourceFault{kDescriptionsFile,
                         {line, "the food " + ndb + " has no row in " + kAbbrevFile}};
  }

  std::set<std::pair<std::string, double>> measures;
  ForEachUsdaLine(
      sources.measures, [&](const std::vector<std::string>& fields, int line) {
        const std::string& ndb = fields[0];
        if (!described.contains(ndb)) {
          fault = {kMeasuresFile,
                   {line, "a measure of the food " + ndb + ", which " +
                              kDescriptionsFile + " does not describe"}};
          return false;
        }
        const std::string seq = fields.size() > 1 ? fields[1] : "";
        if (!measures.emplace(ndb, ParseDecimal(seq).value_or(0)).second) {
          fault = {kMeasuresFile,
                   {line, "the food " + ndb + " has a second measure of Seq " + seq}};
          return false;
        }
        return true;
      });
  return fault;
}
