// The benchmarks' main: Google Benchmark's own, then the summary lines.
#include <benchmark/benchmark.h>

#include <iostream>

#include "bench/summary_lines.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const SummaryLine& line : SummaryLines()) std::cout << line.text << '\n';
  std::cout.flush();
  return 0;
}
