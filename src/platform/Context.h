#pragma once
// The services a world runs with. The program owns them; tests pass their own.
namespace ww {

class AdvertService;
class AudioOut;
class Clock;
class LinkOpener;
class Log;
class Painter;
class PrefStore;
class Random;
class ScreenDescription;
struct Settings;

// The services that differ between the window and a run without one.
struct FrontEndServices {
  AudioOut& audio;
  AdvertService& adverts;
  LinkOpener& links;
  Painter& painter;  // measures text as the front end draws it
  ScreenDescription& screen;
};

struct Context {
  PrefStore& prefs;
  Clock& clock;
  Random& random;
  Log& log;
  AudioOut& audio;
  AdvertService& adverts;
  LinkOpener& links;
  ScreenDescription& screen;
  const Settings& settings;
  Painter& painter;
};

}  // namespace ww
