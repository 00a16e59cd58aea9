// What telling the screen in words costs a frame: a six-row level (level 32) played from the
// keyboard, its words but the last typed and found, and then found again, one frame at a time, with
// a screen description that is read (as in the browser) and with one that is not (the desktop
// window). The difference is the describers' work: reading the board, looking again at the buttons
// in sight when they moved, and saying what happened.
//
//   build/default/bench/bench_description
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/KeyboardPlay.h"
#include "app/Program.h"
#include "backends/headless/HeadlessServices.h"
#include "levels/LevelCatalogue.h"

namespace {

using namespace ww;

constexpr int kSixRowLevel = 31;

void BM_LevelFrame(benchmark::State& state) {
  const bool read = state.range(0) != 0;
  HeadlessServices services;
  services.screen.setListening(read);
  services.store.setInt("level", kSixRowLevel);
  Program program(services);
  program.setFirstScene("GamePlay");
  std::string error;
  if (!program.start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // The level's words but its last, typed again and again (a found word is matched again and
  // shakes), so the board stays in play.
  const std::vector<std::string>& all = LevelCatalogue::record(kSixRowLevel)->words;
  std::vector<std::vector<KeyPress>> words;
  for (const std::string& word : std::vector<std::string>(all.begin(), all.end() - 1)) {
    std::vector<KeyPress>& keys = words.emplace_back();
    for (char c : word) keys.push_back(KeyPress::of(c));
    keys.push_back(KeyPress::key(KeyPress::Kind::Enter));
  }
  KeyboardPlay keyboard;
  size_t next = 0;
  long said = 0;
  for (auto _ : state) {
    const std::vector<KeyPress> none;
    const bool another = keyboard.idle();
    keyboard.beforeFrame(program.world(), another ? words[next++ % words.size()] : none, false,
                         services.screen.takeRequests());
    program.runFrame(1.0 / 60);
    said += static_cast<long>(services.screen.takeAnnouncements().size());
  }
  state.counters["said"] = static_cast<double>(said);
  state.counters["descriptions"] = static_cast<double>(services.screen.descriptionsMade());
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(1)->ArgName("read")->Unit(benchmark::kMicrosecond);

}  // namespace
