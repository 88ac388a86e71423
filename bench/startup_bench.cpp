// Start-up to the title line, the banner's waits aside (the scripted backend's delays
// advance a virtual clock): the target is well under 50 ms.
#include <benchmark/benchmark.h>

#include "app/banner.h"
#include "platform/scripted_backend.h"

namespace {

void BM_StartUpToTitleLine(benchmark::State& state) {
  for (auto _ : state) {
    ScriptedBackend backend;
    Console con(backend);
    con.ClearScreen();
    ShowBanner(con);
    con.GotoXY(12, 12);
    con.WriteLn("OPALGRAIN MENUTROVE 2.2");
    con.Show();
    benchmark::DoNotOptimize(con.Screen().cells.data());
  }
  state.SetLabel("banner, title line and every screen shown at the banner's waits");
}
BENCHMARK(BM_StartUpToTitleLine)->Unit(benchmark::kMillisecond);

}  // namespace
