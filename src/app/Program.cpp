#include "app/Program.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

#include "backends/DataDir.h"
#include "platform/ProgramStatics.h"
#include "scenes/Scenes.h"

namespace ww {

namespace {
uint64_t seedFor(const ProgramOptions& options, Program::Mode mode) {
  if (options.seed) return *options.seed;
  if (mode == Program::Mode::Headless) return Program::kHeadlessSeed;
  std::random_device device;
  return (uint64_t{device()} << 32) ^ device();
}

std::unique_ptr<Clock> clockFor(const ProgramOptions& options, Program::Mode mode) {
  if (mode == Program::Mode::Windowed && !options.clock) return std::make_unique<SystemClock>();
  if (options.clock) return std::make_unique<ManualClock>(*options.clock, options.clockFixedOffset);
  return std::make_unique<ManualClock>(SystemClock().now(), false);
}

std::string temporaryDirectory(std::string& error) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "wordwheel-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    error = "cannot create a temporary data directory in " + base.string() + ": " + std::strerror(errno);
    return std::string();
  }
  return pattern;
}
}  // namespace

Program::Program(const ProgramOptions& options, Mode mode, FrontEndServices services,
                 std::function<void(SceneRegistry&)> registerScenes)
    : options_(options), mode_(mode), services_(services), clock_(clockFor(options, mode)) {
  manualClock_ = dynamic_cast<ManualClock*>(clock_.get());
  if (registerScenes)
    registerScenes(scenes_);
  else
    registerGameScenes(scenes_);
}

Program::~Program() {
  close();
  removeTemporaryDataDir();
}

bool Program::chooseDataDir(std::string& error) {
  if (!dataDir_.empty()) return true;
  if (!options_.dataDir.empty()) {
    dataDir_ = options_.dataDir;
  } else if (mode_ == Mode::Headless) {
    dataDir_ = temporaryDirectory(error);
    if (dataDir_.empty()) return false;
    dataDirIsTemporary_ = true;
  } else {
    dataDir_ = defaultDataDir();
  }
  return createDataDir(dataDir_, error);
}

bool Program::start(std::string& error) {
  if (running()) return true;
  if (!chooseDataDir(error)) return false;
  auto lock = std::make_unique<DataDirLock>();
  if (!lock->acquire(dataDir_, error)) return false;
  if (!lock->notice().empty()) log_.warning(lock->notice());
  lock_ = std::move(lock);
  store_ = std::make_unique<SqliteStore>(dataDir_, log_, storeOptions_);
  // A fresh program's statics are at their start values; a restarted one's are put back.
  ProgramStatics::resetAll();
  random_.reseed(seedFor(options_, mode_));
  context_ = std::make_unique<Context>(
      Context{*store_, *clock_, random_, log_, services_.audio, services_.adverts, services_.links, options_.settings});
  world_ = std::make_unique<World>(*context_, scenes_);
  if (worldBuilt_) worldBuilt_(*world_);
  if (!world_->loadSceneNow(kFirstScene)) {
    error = std::string("the first scene \"") + kFirstScene + "\" is missing";
    close();
    return false;
  }
  return true;
}

void Program::close() {
  // The scene's last callbacks may still write the store, so it closes after the world.
  world_.reset();
  context_.reset();
  if (store_) store_->commit();
  store_.reset();
  lock_.reset();
}

bool Program::restart(std::string& error) {
  close();
  return start(error);
}

void Program::runFrame(double seconds) {
  world_->runFrame(seconds);
  if (!manualClock_) return;
  // A day a frame at most keeps the tick count far inside its range.
  const double ticks = std::clamp(seconds, 0.0, 86400.0) * TimeSpan::kTicksPerSecond + clockTickCarry_;
  const double whole = std::round(ticks);
  clockTickCarry_ = ticks - whole;
  manualClock_->advance(TimeSpan(static_cast<int64_t>(whole)));
}

void Program::removeTemporaryDataDir() {
  if (!dataDirIsTemporary_) return;
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
  dataDirIsTemporary_ = false;
}

}  // namespace ww
