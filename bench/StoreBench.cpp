// The end-of-frame commit of the SQLite preference store: one key written, one transaction.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/SqliteStore.h"

namespace {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordwheel-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A save the size of a player's: a few dozen keys already on disk.
void fillTypicalSave(ww::SqliteStore& store) {
  for (int i = 0; i < 40; ++i) store.setInt("Level" + std::to_string(i) + "Done", 1);
  store.setString("LastDaily", "2026-12-23T02:21:36.1234567+01:00");
  store.commit();
}

void BM_CommitOneKey(benchmark::State& state) {
  ScratchDir dir;
  ww::Log log(false);
  ww::SqliteStore store(dir.path(), log);
  if (!store.isPersistent()) {
    state.SkipWithError("the store could not open its file");
    return;
  }
  fillTypicalSave(store);
  int coins = 0;
  for (auto _ : state) {
    store.setInt("Coins", ++coins);
    store.commit();
  }
}
BENCHMARK(BM_CommitOneKey);

void BM_CommitWithNothingWritten(benchmark::State& state) {
  ScratchDir dir;
  ww::Log log(false);
  ww::SqliteStore store(dir.path(), log);
  fillTypicalSave(store);
  for (auto _ : state) store.commit();
}
BENCHMARK(BM_CommitWithNothingWritten);

}  // namespace
