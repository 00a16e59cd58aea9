#pragma once
// One run of the game: its services, the preference store and the world, starting at
// "levelSelection". The one way the game is put together: the window, the script runner (and the
// demo, a built-in script), the tests' GameHarness and the benchmarks all run a Program.
//
// A program of its own (the window, a script) has the preference store in the data directory, a
// clock, a random and a log; the front end brings sound, adverts, links and the painter that
// measures text, and drives the frames:
//
//   Program program(options, Program::Mode::Headless, {audio, adverts, links, painter});
//   if (!program.start(error)) ...
//   program.runFrame(1.0 / 60);
//   program.restart(error);   // closes as at exit and starts again on the same data directory
//
// A program in process (tests, benchmarks) runs on HeadlessServices the caller owns: their memory
// store, clock, random, log and settings, as they are, and no data directory:
//
//   HeadlessServices services;
//   Program program(services);
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ProgramOptions.h"
#include "backends/DataDirLock.h"
#include "backends/SqliteStore.h"
#include "platform/Clock.h"
#include "platform/Context.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneRegistry.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/World.h"

namespace ww {

struct HeadlessServices;

class Program {
 public:
  static constexpr const char* kFirstScene = "levelSelection";
  // The exit status of a game that ran but could not save its last progress.
  static constexpr int kExitNotSaved = 3;

  // Windowed: the machine's clock, the default data directory, a random seed.
  // Headless: a clock that moves with the frames, a fresh temporary data directory removed at exit,
  // a fixed seed (HeadlessServices::kSeed, so a script plays the same every time). --clock,
  // --data-dir and --seed override these.
  enum class Mode { Windowed, Headless };

  // registerScenes fills the scene registry (default: the game's scenes); tests pass small scenes.
  Program(const ProgramOptions& options, Mode mode, FrontEndServices services,
          std::function<void(SceneRegistry&)> registerScenes = {});
  // In process, headless, on the caller's services (which must outlive the program).
  explicit Program(HeadlessServices& services, std::function<void(SceneRegistry&)> registerScenes = {});
  // Closes as at a normal exit.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Takes the data directory, opens the store and builds the first scene; its first frame is the
  // caller's. False with a one-line reason (another instance holds the data directory, ...).
  bool start(std::string& error);
  // The scene start builds (default kFirstScene); tests start on any scene.
  void setFirstScene(std::string scene) { firstScene_ = std::move(scene); }
  // As at a normal exit: the world is unloaded, the store flushed and closed, the lock released.
  void close();
  // Closes, puts the game's statics back as a fresh program has them and starts again on the same
  // data directory, clock and log.
  bool restart(std::string& error);
  bool running() const { return world_ != nullptr; }

  // One frame of the world; a headless clock then moves on by the frame's duration (as a device's
  // clock would, even when the world clamps a long frame).
  void runFrame(double seconds);

  // A store to use as it is instead of prefs.sqlite in the data directory (no data directory is
  // taken then): a test hands it a MemoryStore. Takes effect at the next start.
  void useStore(PrefStore& store) { lentStore_ = &store; }
  // How the store opens prefs.sqlite (its journal mode, ...); takes effect at the next start.
  void setStoreOptions(const SqliteStore::Options& options) { storeOptions_ = options; }

  // Runs each time a world is built (start and restart), before its first scene: where a front end
  // adds its overlays.
  void onWorldBuilt(std::function<void(World&)> hook) { worldBuilt_ = std::move(hook); }

  // The save in the data directory, or nullptr when the store was lent or the program is closed.
  SqliteStore* saveFile() { return ownStore_.get(); }
  // True while everything the game holds is in its save (always, for a lent store).
  bool progressSaved() const { return !ownStore_ || ownStore_->isSaved(); }
  // True once a close found progress of the run that is not in the save (the last writes failed,
  // or the store played on memory only): the game then exits with kExitNotSaved.
  bool lostProgress() const { return lostProgress_; }

  World& world() { return *world_; }
  PrefStore& prefs() { return *store_; }
  Log& log() { return *log_; }
  Clock& clock() { return *clock_; }
  // The clock scripts move; nullptr when the program reads the machine's clock.
  ManualClock* manualClock() { return manualClock_; }
  Random& random() { return *random_; }
  const Settings& settings() const { return *settings_; }
  const ProgramOptions& options() const { return options_; }
  const std::string& dataDir() const { return dataDir_; }
  // The scenes a world can load; tests add their own before start.
  SceneRegistry& scenes() { return scenes_; }

 private:
  void registerScenes(const std::function<void(SceneRegistry&)>& registerScenes);
  bool openStore(std::string& error);
  bool chooseDataDir(std::string& error);
  void removeTemporaryDataDir();
  void followMotionSetting();

  ProgramOptions options_;
  Mode mode_;
  FrontEndServices services_;
  // What a program of its own makes; a program in process leaves these empty.
  std::unique_ptr<Log> ownLog_;
  std::unique_ptr<Random> ownRandom_;
  std::unique_ptr<Clock> ownClock_;
  // The services in use: its own, or the caller's.
  Log* log_ = nullptr;
  Random* random_ = nullptr;
  Clock* clock_ = nullptr;
  ManualClock* manualClock_ = nullptr;
  const Settings* settings_ = nullptr;
  PrefStore* lentStore_ = nullptr;
  double clockTickCarry_ = 0;  // the part of a tick the clock still owes, so 60 frames of 1/60 s are 1 s
  SceneRegistry scenes_;
  std::string firstScene_ = kFirstScene;
  std::function<void(World&)> worldBuilt_;

  std::string dataDir_;
  bool dataDirIsTemporary_ = false;
  std::unique_ptr<DataDirLock> lock_;
  SqliteStore::Options storeOptions_;
  std::unique_ptr<SqliteStore> ownStore_;
  bool lostProgress_ = false;
  PrefStore* store_ = nullptr;  // the store in use while running
  std::unique_ptr<Context> context_;
  std::unique_ptr<World> world_;
};

}  // namespace ww
