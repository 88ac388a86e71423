// Lines that benchmarks leave for the very end of the run, after Google Benchmark's
// table, so that a script can read them as the last lines of the output.
#pragma once

#include <string>
#include <vector>

// In the order they were left; a benchmark run again replaces its own line by key.
struct SummaryLine {
  std::string key, text;
};

inline std::vector<SummaryLine>& SummaryLines() {
  static std::vector<SummaryLine> lines;
  return lines;
}

inline void SetSummaryLine(const std::string& key, const std::string& text) {
  for (SummaryLine& line : SummaryLines())
    if (line.key == key) {
      line.text = text;
      return;
    }
  SummaryLines().push_back({key, text});
}
