/*
 * Checks the text layer under the food tables: CSV text parsed to rows that know their line,
 * fields quoted for writing, decimals read, and Real48 values written as text. The tests loop over
 * small case tables with SCOPED_TRACE, so a failure names its input. Writing and reading are also
 * run against each other, since what is written has to read back unchanged.
 */
#include "tools/tables/csv_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/real48.h"

namespace {

// Rows as "line:field|field" separated by "; ", so a failure shows all of them.
std::string Show(const std::vector<CsvRow>& rows) {
  std::string out;
  for (const auto& row : rows) {
    if (!out.empty()) out += "; ";
    out += std::to_string(row.line) + ":";
    for (size_t k = 0; k < row.fields.size(); ++k) out += (k ? "|" : "") + row.fields[k];
  }
  return out;
}

TEST(ParseCsv, ReadsRowsFieldsAndLines) {
  struct Case {
    const char* text;
    const char* rows;
  } const cases[] = {
      {"a,b\nc,d\n", "1:a|b; 2:c|d"},
      {"a,b\r\nc\r\n", "1:a|b; 2:c"},
      {"a,b", "1:a|b"},
      {"a,,\n", "1:a||"},
      {"\"x, y\",\"say \"\"hi\"\"\"\n", "1:x, y|say \"hi\""},
      {"# comment, with comma\n\nA\n\r\n# two\nB\n", "3:A; 6:B"},
      {"\"l1\nl2\",z\nnext\n", "1:l1\nl2|z; 3:next"},
      {"\"#x\",1\n", "1:#x|1"},
      {" a , b \n", "1: a | b "},
      {"\"\",\"\"\n", "1:|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextError error;
    const auto rows = ParseCsv(c.text, error);
    ASSERT_TRUE(rows.has_value()) << error.message;
    EXPECT_EQ(Show(*rows), c.rows);
  }
}

// An unclosed quote runs on to the end of the text, yet the line reported is 2, where it opened.
TEST(ParseCsv, ReportsBadQuotesWithTheirLine) {
  struct Case {
    const char* text;
    int line;
  } const cases[] = {
      {"a\n\"open,b\nmore\n", 2},
      {"a\nb\n\"x\"y,1\n", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextError error;
    EXPECT_FALSE(ParseCsv(c.text, error).has_value());
    EXPECT_EQ(error.line, c.line);
    EXPECT_FALSE(error.message.empty());
  }
}

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  struct Case {
    const char* text;
    const char* field;
  } const cases[] = {
      {"Banana", "Banana"},
      {"", ""},
      {"Peas, frz, ckd", "\"Peas, frz, ckd\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
      {"#1", "\"#1\""},
      {"a#1", "a#1"},
      {"two\nlines", "\"two\nlines\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CsvField(c.text), c.field);
  }
}

TEST(CsvField, WrittenLinesReadBack) {
  const std::vector<std::string> fields = {"Peas, frz, ckd", "",     "\"q\"", " x ", "#",
                                           "\r\n",           "plain"};
  TextError error;
  const auto rows = ParseCsv(CsvLine(fields) + CsvLine({"next"}), error);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].fields, fields);
  EXPECT_EQ((*rows)[1].line, 3);
}

TEST(ParseDecimal, AcceptsPlainDecimalsOnly) {
  struct Good {
    const char* text;
    double value;
  } const good[] = {
      {"1", 1},     {"-2.5", -2.5}, {"+3", 3},      {".5", 0.5}, {"5.", 5},
      {" 7 ", 7},   {"1e3", 1000},  {"1E-2", 0.01}, {"0.00", 0}, {"28.35", 28.35},
      {"\t9\t", 9}, {"-0", 0},      {"2e+2", 200},
  };
  for (const auto& c : good) {
    SCOPED_TRACE(c.text);
    const auto value = ParseDecimal(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);
  }
  for (const char* bad : {"", " ", "abc", "1.2.3", "nan", "NaN", "inf", "-infinity",
                          "0x10", "1e", "--1", "1,5", ".", "1 2", "e5", "12a", "+"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseDecimal(bad).has_value());
  }
  // Too large a number is no failure here but reads as infinity, so a caller must check the range
  // itself.
  EXPECT_TRUE(std::isinf(*ParseDecimal("1e400")));
}

// The text is that of the stored Real48, not of the double passed in, hence the final 5 in the
// text for 1/3.
TEST(Real48Text, WritesShortTextsThatStoreTheSameReal) {
  struct Case {
    double value;
    const char* text;
  } const cases[] = {
      {100, "100"},       {0.5, "0.5"},
      {0.12, "0.12"},     {3000, "3000"},
      {0, "0"},           {-0.5, "-0.5"},
      {28.35, "28.35"},   {1e-30, "1e-30"},
      {1e25, "1e+25"},    {1.5e20, "150000000000000000000"},
      {0.0001, "0.0001"}, {1.0 / 3, "0.3333333333335"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Real48Text(RoundToReal48(c.value)), c.text);
  }
  // Every text stores the Real48 it was written from.
  double value = 1e-20;
  // The sign flips and the size grows by 1.37 a step, from 1e-20 to about 3.6e34, which stays
  // inside the Real48 range.
  for (int i = 0; i < 400; ++i, value *= -1.37) {
    const double stored = RoundToReal48(value);
    const std::string text = Real48Text(stored);
    SCOPED_TRACE(text);
    // Encoded forms are compared because the short text may parse to a different double that still
    // rounds to the same Real48.
    EXPECT_EQ(EncodeReal48(std::strtod(text.c_str(), nullptr)), EncodeReal48(stored));
    EXPECT_EQ(text.find_first_of("ni"), std::string::npos);
  }
}

}  // namespace
