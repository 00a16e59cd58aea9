#pragma once
// Every service of a game that runs in process with no window and no save file: a store in memory,
// a clock that moves only when told (or with the frames, under a Program), a seeded random, a log
// kept but not printed, recorded sound, links and screen description, scripted adverts, the default
// settings and a painter that only measures text (with the game font's metrics).
// Tests and benchmarks build on it; a bare world takes its context, a whole game a Program.
//
//   HeadlessServices services;
//   Context context = services.context();
//   SceneRegistry scenes;
//   World bare(context, scenes);
#include "backends/headless/HeadlessPainter.h"
#include "backends/headless/RecordingAudio.h"
#include "backends/headless/RecordingLinks.h"
#include "backends/headless/RecordingScreen.h"
#include "backends/headless/ScriptedAdverts.h"
#include "platform/Clock.h"
#include "platform/Context.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace ww {

struct HeadlessServices {
  // Headless runs are reproducible: one seed unless the caller reseeds.
  static constexpr uint64_t kSeed = 1;

  MemoryStore store;
  ManualClock clock{DateTime(0, 0)};
  Random random{kSeed};
  Log log{false};
  RecordingAudio audio;
  ScriptedAdverts adverts;
  RecordingLinks links;
  RecordingScreen screen;
  Settings settings;
  HeadlessPainter painter;

  Context context() { return {store, clock, random, log, audio, adverts, links, screen, settings, painter}; }
  FrontEndServices frontEnd() { return {audio, adverts, links, painter, screen}; }
};

}  // namespace ww
