#include "tools/tables/csv_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/real48.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A CR ends the line only before an LF or at the end of the text; elsewhere it is an ordinary
// character of the field.
bool AtLineEnd(std::string_view text, size_t i) {
  return i >= text.size() || text[i] == '\n' ||
         (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n'));
}

// Past the line end at i (LF or CR LF), counting the line.
void SkipLineEnd(std::string_view text, size_t& i, int& line) {
  if (i < text.size() && text[i] == '\r') ++i;
  if (i < text.size() && text[i] == '\n') {
    ++i;
    ++line;
  }
}

// value rounded to `precision` significant digits, written without an exponent when
// the decimal point stays within reach. The digits come from printf's rounding and are
// placed around the point here, so large values get zeros, not the double's digits.
std::string Render(double value, int precision) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
  const char* e = std::strchr(buf, 'e');
  const int exponent = std::atoi(e + 1);
  if (exponent < -7 || exponent > 20) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    return buf;
  }
  std::string digits;
  for (const char* c = buf; c < e; ++c) {
    if (*c >= '0' && *c <= '9') digits += *c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = buf[0] == '-' ? "-" : "";
  const int n = static_cast<int>(digits.size());
  // Places the point by the exponent. 0.05 has digits "5" and exponent -2, giving "0." + "0" +
  // "5"; 1500 has "15" and 3, giving "15" + "00"; 1234.5 has "12345" and 3, giving "1234" + "." +
  // "5".
  if (exponent < 0) {
    text += "0." + std::string(-exponent - 1, '0') + digits;
  } else if (exponent + 1 >= n) {
    text += digits + std::string(exponent + 1 - n, '0');
  } else {
    text += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  }
  return text;
}

}  // namespace

bool ForEachLine(std::string_view text,
                 const std::function<bool(std::string_view, int)>& line) {
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(start, end - start);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    start = end + 1;
    if (!line(content, ++number)) return false;
  }
  return true;
}

std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, TextError& error) {
  std::vector<CsvRow> rows;
  size_t i = 0;
  int line = 1;
  const size_t n = text.size();
  while (i < n) {
    // A # opens a comment only at the start of a row; later in the row it is data.
    if (text[i] == '#') {
      while (i < n && text[i] != '\n') ++i;
      SkipLineEnd(text, i, line);
      continue;
    }
    if (AtLineEnd(text, i)) {
      SkipLineEnd(text, i, line);
      continue;
    }
    CsvRow row;
    // The line where the row begins, since a quoted field may carry the row over several lines.
    row.line = line;
    for (;;) {
      std::string field;
      if (i < n && text[i] == '"') {
        // An unclosed quote swallows the rest of the text, so the error names the line where it
        // opened, not the last one.
        const int opened = line;
        ++i;
        for (;;) {
          if (i >= n) {
            error = {opened, "a quoted field is not closed"};
            return std::nullopt;
          }
          if (text[i] == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n') ++line;
          field += text[i++];
        }
        if (!AtLineEnd(text, i) && text[i] != ',') {
          error = {line, "a closing quote must be followed by a comma or the line end"};
          return std::nullopt;
        }
      } else {
        while (!AtLineEnd(text, i) && text[i] != ',') field += text[i++];
      }
      row.fields.push_back(std::move(field));
      // A comma promises another field, even an empty one: "a," gives "a" and "".
      if (i < n && text[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    SkipLineEnd(text, i, line);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string CsvField(std::string_view text) {
  // A leading # is quoted because ParseCsv would take an unquoted one at the start of a row for a
  // comment. Inner quotes are doubled: 3" dia becomes "3"" dia".
  const bool quote =
      !text.empty() && (text.find_first_of(",\"\r\n") != std::string_view::npos ||
                        text.front() == ' ' || text.front() == '\t' ||
                        text.front() == '#' || text.back() == ' ' || text.back() == '\t');
  if (!quote) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) line += ',';
    line += CsvField(fields[k]);
  }
  return line + '\n';
}

// The form is checked by hand because strtod would also take "inf", "nan" and hexadecimal, and
// would ignore trailing text. ".5" and "5." pass; ".", "1e" and "5 g" do not.
std::optional<double> ParseDecimal(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  int digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    int exponentDigits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  // strtod needs the text to end; it gives an infinity beyond the range of a double.
  return std::strtod(std::string(text).c_str(), nullptr);
}

std::string ShortestDecimal(double value, const std::function<bool(double)>& same) {
  if (value == 0 && same(0.0)) return "0";
  // A precision of 17 needs no test after the loop, because 17 significant digits identify any
  // double.
  for (int precision = 1; precision < 17; ++precision) {
    const std::string text = Render(value, precision);
    if (same(std::strtod(text.c_str(), nullptr))) return text;
  }
  return Render(value, 17);
}

std::string Real48Text(double value) {
  const auto stored = EncodeReal48(value);
  // Two numbers are the same when they have the same Real48 form. A value stored from 14.2 is
  // tried as "10", "14" and then "14.2", which encodes alike, so the extra digits of the double do
  // not show.
  return ShortestDecimal(value, [&](double x) { return EncodeReal48(x) == stored; });
}
