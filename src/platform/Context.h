#pragma once
// The services a world runs with. The program owns them; tests pass their own.
namespace ww {

class AdvertService;
class AudioOut;
class Clock;
class LinkOpener;
class Log;
class PrefStore;
class Random;
struct Settings;

// The services that differ between the window and a run without one.
struct FrontEndServices {
  AudioOut& audio;
  AdvertService& adverts;
  LinkOpener& links;
};

struct Context {
  PrefStore& prefs;
  Clock& clock;
  Random& random;
  Log& log;
  AudioOut& audio;
  AdvertService& adverts;
  LinkOpener& links;
  const Settings& settings;
};

}  // namespace ww
