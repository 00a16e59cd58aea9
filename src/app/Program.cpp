/*
 * Runs one game from opening its store to closing it, with a log, random source and clock that are
 * either its own or lent by the caller. Starting goes from data directory to lock, store, context,
 * world and first scene, and closing takes them down in reverse. The data directory stays chosen
 * between the two, so a restart finds the same saved state.
 */
#include "app/Program.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

#include "backends/DataDir.h"
#include "backends/headless/HeadlessServices.h"
#include "platform/ProgramStatics.h"
#include "platform/ScreenDescription.h"
#include "scenes/Scenes.h"
#include "state/SavedState.h"

namespace ww {

namespace {
uint64_t seedFor(const ProgramOptions& options, Program::Mode mode) {
  if (options.seed) return *options.seed;
  if (mode == Program::Mode::Headless) return HeadlessServices::kSeed;
  std::random_device device;
  return (uint64_t{device()} << 32) ^ device();
}

// Only a windowed game with no clock option follows the system's time. A headless one without the
// option starts at the current time, then moves only as frames run.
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
  // mkdtemp writes the name it picked over the X's, so the pattern afterwards holds the real path.
  if (!::mkdtemp(pattern.data())) {
    error = "cannot create a temporary data directory in " + base.string() + ": " + std::strerror(errno);
    return std::string();
  }
  return pattern;
}
}  // namespace

Program::Program(const ProgramOptions& options, Mode mode, FrontEndServices services,
                 std::function<void(SceneRegistry&)> registerScenes)
    : options_(options),
      mode_(mode),
      services_(services),
      ownLog_(std::make_unique<Log>()),
      ownRandom_(std::make_unique<Random>()),
      ownClock_(clockFor(options, mode)) {
  log_ = ownLog_.get();
  random_ = ownRandom_.get();
  clock_ = ownClock_.get();
  // Null for the system clock, which tells runFrame to leave the time alone.
  manualClock_ = dynamic_cast<ManualClock*>(clock_);
  // Points into the program's own copy of the options, so the caller's may go away.
  settings_ = &options_.settings;
  this->registerScenes(registerScenes);
}

// With lent services the own log, random and clock stay empty, so start() does not reseed the
// caller's random.
Program::Program(HeadlessServices& services, std::function<void(SceneRegistry&)> registerScenes)
    : mode_(Mode::Headless), services_(services.frontEnd()) {
  log_ = &services.log;
  random_ = &services.random;
  clock_ = manualClock_ = &services.clock;
  settings_ = &services.settings;
  useStore(services.store);
  this->registerScenes(registerScenes);
}

void Program::registerScenes(const std::function<void(SceneRegistry&)>& registerScenes) {
  if (registerScenes)
    registerScenes(scenes_);
  else
    registerGameScenes(scenes_);
}

Program::~Program() {
  // Closing comes first, so the store and the lock are released before a temporary directory is
  // deleted.
  close();
  removeTemporaryDataDir();
}

bool Program::chooseDataDir(std::string& error) {
  // A restart comes through here with the directory already set and keeps it, a temporary one
  // included.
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

// The data directory's prefs.sqlite, taken under its lock; or the store the caller lent.
bool Program::openStore(std::string& error) {
  // A lent store needs no directory or lock; close() commits it but leaves closing it to its
  // owner.
  if (lentStore_) {
    store_ = lentStore_;
    return true;
  }
  if (!chooseDataDir(error)) return false;
  auto lock = std::make_unique<DataDirLock>();
  if (!lock->acquire(dataDir_, error)) return false;
  if (!lock->notice().empty()) log_->warning(lock->notice());
  // The lock is kept only once acquired, and before the store opens, so the store is opened under
  // it.
  lock_ = std::move(lock);
  ownStore_ = std::make_unique<SqliteStore>(dataDir_, *log_, storeOptions_);
  store_ = ownStore_.get();
  return true;
}

bool Program::start(std::string& error) {
  if (running()) return true;
  if (!openStore(error)) return false;
  // A fresh program's statics are at their start values; a restarted one's are put back.
  ProgramStatics::resetAll();
  // The caller's random goes on as the caller left it.
  if (ownRandom_) ownRandom_->reseed(seedFor(options_, mode_));
  context_ = std::make_unique<Context>(Context{*store_, *clock_, *random_, *log_, services_.audio, services_.adverts,
                                               services_.links, services_.screen, *settings_, services_.painter});
  world_ = std::make_unique<World>(*context_, scenes_);
  // Written to the store, not just applied to this world, so the option replaces the saved
  // setting.
  if (options_.reducedMotion) SavedState(*store_).setMotionReduced(*options_.reducedMotion);
  followMotionSetting();
  // The hook sees the world before any scene is loaded.
  if (worldBuilt_) worldBuilt_(*world_);
  if (!world_->loadSceneNow(firstScene_)) {
    error = "the first scene \"" + firstScene_ + "\" is missing";
    close();
    return false;
  }
  return true;
}

void Program::close() {
  // The scene's last callbacks may still write the store, so it closes after the world.
  world_.reset();
  context_.reset();
  // Both kinds of store are committed. The pointer is then cleared, so a second close(), such as
  // the destructor's, does nothing more.
  if (store_) store_->commit();
  store_ = nullptr;
  if (ownStore_ && !ownStore_->close()) lostProgress_ = true;
  ownStore_.reset();
  lock_.reset();
}

bool Program::restart(std::string& error) {
  close();
  return start(error);
}

// The setting in the store, or the browser's wish for less motion.
void Program::followMotionSetting() {
  world_->setReducedMotion(SavedState(*store_).motionReduced() || services_.screen.prefersReducedMotion());
}

void Program::runFrame(double seconds) {
  // Read again each frame, so a changed setting counts from the next frame on.
  followMotionSetting();
  world_->runFrame(seconds);
  if (!manualClock_) return;
  // A day a frame at most keeps the tick count far inside its range.
  const double ticks = std::clamp(seconds, 0.0, 86400.0) * TimeSpan::kTicksPerSecond + clockTickCarry_;
  // The clock takes whole ticks and the rounding error is carried over: 166666.67 ticks advance it
  // by 166667 and carry -0.33, so an equal frame after it advances 166666.
  const double whole = std::round(ticks);
  clockTickCarry_ = ticks - whole;
  manualClock_->advance(TimeSpan(static_cast<int64_t>(whole)));
}

void Program::removeTemporaryDataDir() {
  // A directory named in the options or the default one is never deleted.
  if (!dataDirIsTemporary_) return;
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
  dataDirIsTemporary_ = false;
}

}  // namespace ww
