// The text side of the food tool's files: comma-separated rows, and decimal numbers
// read strictly and written as short as they can be without changing what is stored.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A mistake in a text input: its line (1-based) and what is wrong.
struct TextError {
  int line = 0;
  std::string message;
};

// One row of a CSV text and the line it starts on.
struct CsvRow {
  int line = 0;
  std::vector<std::string> fields;
};

// The rows of a CSV text: fields separated by commas, a field in double quotes may hold
// commas, line ends and doubled quotes (""). Lines end in LF or CR LF. Empty lines and
// lines that begin with "#" (comments) are skipped. Nothing, with the line, when a
// quoted field is not closed or a closing quote is followed by anything but a comma.
std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, TextError& error);

// Calls `line` with each line of a text (its LF, and a CR before it, taken off; empty
// lines too) and the line's number from 1; stops and gives false as soon as `line` does.
bool ForEachLine(std::string_view text,
                 const std::function<bool(std::string_view, int)>& line);

// One field as CSV writes it: quoted when it holds a comma, a quote, a line end, blanks
// at either end or a leading "#".
std::string CsvField(std::string_view text);
std::string CsvLine(const std::vector<std::string>& fields);  // with its "\n"

// A decimal number: blanks around it, an optional sign, digits with an optional point
// (".5" and "5." too) and an optional exponent ("1e-3"). Nothing for any other text,
// "nan", "inf" and hexadecimal included. Beyond the range of a double it gives an
// infinity, which no Real48 holds.
std::optional<double> ParseDecimal(std::string_view text);

// value rounded to the fewest significant digits (1 to 17) at which `same` accepts it,
// written without an exponent where that stays short; with 17 digits a double always
// reads back as itself.
std::string ShortestDecimal(double value, const std::function<bool(double)>& same);

// The shortest text of value that is stored as the same Real48.
std::string Real48Text(double value);
