#pragma once
// What the command line asked for: which mode to run in and the overrides for one run.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/Settings.h"

namespace ww {

struct ProgramOptions {
  bool help = false;
  bool version = false;
  bool listLevels = false;
  bool headless = false;
  bool fullscreen = false;

  // "-" reads the script from standard input.
  std::string scriptPath;
  // Empty: the default data directory (windowed) or a fresh temporary one (headless).
  std::string dataDir;
  std::string screenshotDir;
  std::string demoDir;

  std::optional<uint64_t> seed;
  // The device clock at start; nullopt for the real time.
  std::optional<DateTime> clock;
  // True when --clock gave an explicit offset; a local wall time follows the machine's zone.
  bool clockFixedOffset = false;

  // --reduced-motion (true) or --full-motion (false): saved in the store, so later runs keep it.
  std::optional<bool> reducedMotion;

  // The settings with every command-line override applied.
  Settings settings;
};

}  // namespace ww
