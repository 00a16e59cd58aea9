/*
 * Plays an automation script against a windowless game and reports which expectations held. run
 * parses the whole script, starts the program and runs one frame, then hands each command to
 * execute, which calls the member function in the command's table row. Action handlers drive the
 * program, its store and clock, the pointer driver or the headless services. Expectation handlers
 * read state back and report through check, which counts the result and lets the script go on,
 * while a ScriptStop thrown by a handler ends it. Sounds and messages gather between commands
 * until an expectation takes them.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "app/AdvertLook.h"
#include "app/ObjectPath.h"
#include "platform/Behaviour.h"
#include "platform/Button.h"
#include "platform/ClockArgument.h"
#include "platform/DrawOrder.h"
#include "platform/FloatText.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MemoryStore.h"
#include "platform/Printable.h"
#include "platform/SoundPlayer.h"
#include "platform/TreeWalk.h"
#include "state/SavedState.h"

namespace ww {

namespace {

// Stops the script: a name that does not exist or an action that cannot be done.
struct ScriptStop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The result of readNumber is ignored, so a word it cannot read does not stop the script here;
// checking the word is not this function's job.
double numberArg(const std::string& word) {
  double value = 0;
  ScriptParser::readNumber(word, value);
  return value;
}

// Up to four decimals, without trailing zeros: 12.5, -3, 0.0167.
std::string formatNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  std::string s = buffer;
  while (s.back() == '0') s.pop_back();
  // "%.4f" always prints a point for a finite number, so the loop above cannot eat into the whole
  // part: 100 is printed as "100.0000", shortened to "100." and leaves here as "100".
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.00001 prints as "-0.0000" and is down to "-0" by now.
  if (s == "-0") s = "0";
  return s;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }
std::string yesNo(bool b) { return b ? "yes" : "no"; }

std::string joined(const std::vector<std::string>& items, const std::string& none) {
  if (items.empty()) return none;
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
  return out;
}

// The switch has no default; the "?" below is for a value outside the three listed types.
const char* typeName(PrefType type) {
  switch (type) {
    case PrefType::Int:
      return "int";
    case PrefType::Float:
      return "float";
    case PrefType::String:
      return "string";
  }
  return "?";
}

// The stored value as dump prefs prints it, or nullopt when the key is absent.
std::optional<PrefEntry> storedEntry(const PrefStore& store, const std::string& key) {
  // typeOf fills in value.type, which then picks the one getter that suits the stored type.
  PrefValue value;
  if (!store.typeOf(key, value.type)) return std::nullopt;
  if (value.type == PrefType::Int)
    value.intValue = store.getInt(key);
  else if (value.type == PrefType::Float)
    value.floatValue = store.getFloat(key);
  else
    value.stringValue = store.getString(key);
  return PrefEntry{key, value.type, MemoryStore::textOf(value)};
}

// Channels are clamped to 0..1 before scaling, so each fits two hex digits: 0.5 gives 127.5,
// rounded to 128 and printed as 80. The alpha is printed even when the expected colour had none.
std::string hexColour(const Color& c) {
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  return buffer;
}

int hexByte(const std::string& s, size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16); }

// Each channel may be off by two steps of 255, plus a little for float rounding: an expected 80
// (128) accepts 126 to 130. The digit pairs start at 1, 3, 5 and 7, after the leading #.
bool colourMatches(const Color& c, const std::string& expected) {
  const float channels[] = {c.r, c.g, c.b, c.a};
  const size_t count = expected.size() == 9 ? 4 : 3;  // without AA the alpha is not compared
  for (size_t i = 0; i < count; ++i)
    if (std::abs(channels[i] * 255.0f - static_cast<float>(hexByte(expected, 1 + 2 * i))) > 2.0f + 1e-3f) return false;
  return true;
}

// The pattern has to cover the whole text, not a part of it. RE2 matches nothing with a pattern it
// cannot compile, so such a pattern makes the expectation fail.
bool fullMatch(const std::string& text, const std::string& pattern) {
  return RE2::FullMatch(text, RE2(pattern, ScriptParser::patternOptions()));
}

}  // namespace

// Members are built in the order the header declares them, so headless_ exists before program_
// asks it for its front end. The driver starts without a world; run gives it one once the program
// has started.
ScriptRunner::ScriptRunner(const ProgramOptions& options, std::ostream& out, std::ostream& err,
                           std::function<void(SceneRegistry&)> registerScenes)
    : out_(out),
      err_(err),
      program_(options, Program::Mode::Headless, headless_.frontEnd(), std::move(registerScenes)),
      driver_(nullptr, [this] { frame(); }) {
  // Hooked to the building of a world rather than done once in run, so that each world the program
  // reports gets the message observer and the save notice.
  program_.onWorldBuilt([this](World& world) {
    world.observeMessages(this);
    world.addOverlay(notice_);
  });
  // The theme is read each time the look is asked for, so a theme changed during the script shows
  // in the next advert card.
  headless_.adverts.setLook([this] { return advertLook(themePalette(SavedState(program_.prefs()).theme())); });
  // No command reads the screen's description, so the scenes need not make one.
  headless_.screen.setListening(false);
}

// The world goes first: its last callbacks may still send messages to this observer.
ScriptRunner::~ScriptRunner() { program_.close(); }

// Messages pile up for the whole run; only takeMessage removes them, and only those an expectation
// asked about.
void ScriptRunner::messageSent(const SentMessage& message) { messages_.push_back(message); }

// The script is parsed to its end before the game starts, so a malformed line anywhere means that
// no command runs. Both early returns leave without the closing count.
int ScriptRunner::run(std::istream& script) {
  std::vector<ScriptCommand> commands;
  ScriptError parseError;
  if (!ScriptParser::parse(script, commands, parseError)) {
    err_ << "ERROR " << parseError.line << ": " << printable(parseError.text) << ": " << printable(parseError.message)
         << "\n";
    return kExitScriptError;
  }
  std::string error;
  if (!program_.start(error)) {
    err_ << "wordwheel: " << error << "\n";
    return kExitFailed;
  }
  // The world is there to hand over only after start has succeeded, and the driver needs it before
  // the first pointer command.
  driver_.setWorld(program_.world());
  frame();  // the first command runs after the first scene's first frame

  bool stopped = false;
  for (const ScriptCommand& command : commands) {
    try {
      execute(command);
      if (commandDone_) commandDone_(command);
    } catch (const ScriptStop& stop) {
      err_ << "ERROR " << command.line << ": " << printable(command.text) << ": " << printable(stop.what()) << "\n";
      stopped = true;
      break;
    }
  }
  // The count is printed for a stopped script too, covering the expectations checked before the
  // stop.
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  out_.flush();
  // Closed before lostProgress is asked, so that the exit status takes the close into account.
  program_.close();
  // The order sets which status wins: a script with two failed expectations that then stops
  // returns kExitScriptError, and unsaved progress is reported only when all else went well.
  if (stopped) return kExitScriptError;
  if (failed_ > 0) return kExitFailed;
  return program_.lostProgress() ? kExitNotSaved : kExitPassed;
}

// Runs a command through its row of the command table; a command the parser did not make (no row,
// or arguments its row does not take) stops the script instead of reading past its arguments.
void ScriptRunner::execute(const ScriptCommand& command) {
  // A command without a row of its own is looked up by name.
  const ScriptCommandRule* rule = command.rule ? command.rule : findScriptCommand(command.name);
  if (!rule || !rule->action) throw ScriptStop("no action for " + command.name);
  // The handlers index args without looking at its size, so this check has to come before the
  // call. A handler for an optional argument still tests for it, as doCall does.
  if (!rule->takes(command.args.size())) throw ScriptStop("wrong number of arguments: the form is " + rule->usage);
  (this->*rule->action)(command);
}

// The driver's frames come through here as well, so a changed frame time applies to taps and drags
// as much as to waits.
void ScriptRunner::frame() { program_.runFrame(frameSeconds_); }

void ScriptRunner::frames(long count) {
  for (long i = 0; i < count; ++i) frame();
}

// Never hands back a null: an unmatched path throws, so an expectation about a missing object
// stops the script instead of counting as failed. expectExists goes round this function for that
// reason.
GameObject& ScriptRunner::object(const std::string& path) {
  GameObject* found = resolveObjectPath(program_.world(), path);
  if (!found) throw ScriptStop("no object matches " + inQuotes(path));
  return *found;
}

GameObject& ScriptRunner::activeObject(const std::string& path) {
  GameObject& found = object(path);
  if (!found.activeInHierarchy()) throw ScriptStop(inQuotes(path) + " is not active");
  return found;
}

// A failed expectation prints its line and returns normally, so the commands after it still run.
void ScriptRunner::check(const ScriptCommand& command, bool holds, const std::string& expected,
                         const std::string& got) {
  if (holds) {
    ++passed_;
    return;
  }
  ++failed_;
  out_ << "FAIL " << command.line << ": " << printable(command.text) << ": expected " << printable(expected) << ", got "
       << printable(got) << "\n";
}

// ---- commands ------------------------------------------------------------------------------------

void ScriptRunner::doFrames(const ScriptCommand& c) {
  long count = 0;
  ScriptParser::readCount(c.args[0], count);
  frames(count);
}

void ScriptRunner::doWait(const ScriptCommand& c) {
  const double seconds = numberArg(c.args[0]);
  // The world counts a frame as at most World::kMaxFrameSeconds.
  const double frameSeconds = std::min(frameSeconds_, World::kMaxFrameSeconds);
  // Checked before the first frame, so a wait that is too long stops the script at once instead of
  // after running up to the limit.
  if (seconds / frameSeconds > static_cast<double>(ScriptParser::kMaxFrames))
    throw ScriptStop("waiting " + formatNumber(seconds) + " s at " + formatNumber(frameSeconds) +
                     " s a frame would run " + std::to_string(std::llround(std::ceil(seconds / frameSeconds))) +
                     " frames; a command runs " + std::to_string(ScriptParser::kMaxFrames) + " at most");
  double waited = 0;
  // The slack absorbs the rounding of summed frame times: wait 1 at 1/60 s is 60 frames.
  while (waited + 1e-9 < seconds) {
    frame();
    // Adds the time the world counted, not frameSeconds_, because the world may count a long frame
    // as shorter; adding the set value would end the wait early.
    waited += program_.world().unscaledFrameTime();
  }
}

// Stays in force until the next such command, across scene changes and restarts.
void ScriptRunner::doFrameTime(const ScriptCommand& c) { frameSeconds_ = numberArg(c.args[0]); }

void ScriptRunner::doScene(const ScriptCommand& c) {
  const std::string& name = c.args[0];
  World& world = program_.world();
  if (!world.hasScene(name)) throw ScriptStop("no scene named " + inQuotes(name));
  world.loadScene(name);
  // Loading may take several frames, so frames run until the scene is the current one and has had
  // a frame of its own. The bound turns a scene that never arrives into a script stop instead of
  // an endless loop.
  for (int guard = 0; guard < 100; ++guard) {
    frame();
    if (world.sceneName() == name && world.framesInScene() >= 1) return;
  }
  throw ScriptStop("scene " + inQuotes(name) + " did not load");
}

// Only a tap insists on an active object; doPointer, doCall and doMessage take an inactive one
// too.
void ScriptRunner::doTap(const ScriptCommand& c) { driver_.tap(activeObject(c.args[0])); }

void ScriptRunner::doPointer(const ScriptCommand& c) { driver_.pointerTo(object(c.args[0])); }

void ScriptRunner::doPointerAt(const ScriptCommand& c) {
  driver_.pointerAt({static_cast<float>(numberArg(c.args[0])), static_cast<float>(numberArg(c.args[1])), 0});
}

void ScriptRunner::doPress(const ScriptCommand&) { driver_.press(); }

void ScriptRunner::doRelease(const ScriptCommand&) { driver_.release(); }

void ScriptRunner::doDrag(const ScriptCommand& c) {
  std::string missing;
  if (!driver_.drag(c.args[0], &missing))
    throw ScriptStop("the wheel has no untaken letter " + inQuotes(missing) + " for " + inQuotes(c.args[0]));
}

void ScriptRunner::doCall(const ScriptCommand& c) {
  GameObject& target = object(c.args[0]);
  // The third argument is optional, and without it the operation gets a null button. The path is
  // resolved before the search, so a wrong one stops the script before anything is invoked.
  GameObject* button = c.args.size() > 2 ? &object(c.args[2]) : nullptr;
  // The first behaviour that has the operation gets the call and the search ends, so a second one
  // with the same operation on this object is not invoked.
  for (Behaviour* behaviour : target.getAll<Behaviour>())
    if (behaviour->operations().find(c.args[1])) {
      behaviour->invoke(c.args[1], button);
      return;
    }
  throw ScriptStop("no behaviour on " + inQuotes(c.args[0]) + " has the operation " + inQuotes(c.args[1]));
}

void ScriptRunner::doMessage(const ScriptCommand& c) { sendMessage(&object(c.args[0]), c.args[1]); }

// "+1.5h": a sign, an amount and its unit (d, h, m or s).
void ScriptRunner::doClock(const ScriptCommand& c) {
  const std::string& shift = c.args[0];
  const char unit = shift.back();
  const double unitSeconds = unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : 1;
  // Drops the sign in front and the unit at the end: "+1.5h" leaves "1.5", times 3600 is 5400
  // seconds; "-30m" leaves "30", 1800 seconds, and the sign is applied when the clock is advanced.
  const double seconds = numberArg(shift.substr(1, shift.size() - 2)) * unitSeconds;
  program_.manualClock()->advance(TimeSpan::fromSeconds(shift[0] == '-' ? -seconds : seconds));
}

void ScriptRunner::doClockSet(const ScriptCommand& c) {
  const std::optional<DateTime> when = parseClockArgument(c.args[0]);
  // A bare wall time keeps following the machine's zone, as --clock does.
  program_.manualClock()->set(*when, c.args[0].size() != 19);
}

// Any word but ready and unready selects Unsupported.
void ScriptRunner::doAdvert(const ScriptCommand& c) {
  const std::string& how = c.args[0];
  headless_.adverts.setReadiness(how == "ready"     ? ScriptedAdverts::Readiness::Ready
                                 : how == "unready" ? ScriptedAdverts::Readiness::Unready
                                                    : ScriptedAdverts::Readiness::Unsupported);
}

// Any word but finished and skipped selects Failed.
void ScriptRunner::doAdvertOutcome(const ScriptCommand& c) {
  const std::string& how = c.args[0];
  headless_.adverts.setOutcome(how == "finished"  ? AdOutcome::Finished
                               : how == "skipped" ? AdOutcome::Skipped
                                                  : AdOutcome::Failed);
}

void ScriptRunner::doRestart(const ScriptCommand&) {
  std::string error;
  if (!program_.restart(error)) throw ScriptStop("the program could not start again: " + error);
  // The driver is pointed at the world the program has after the restart, and one frame runs so
  // that the next command finds a first frame done, as at the start of run. Pass counts, recorded
  // messages and the frame time carry over.
  driver_.setWorld(program_.world());
  frame();
}

// The first argument names the type, and anything but int and float stores the text as it stands.
// The value goes straight into the program's store, with no frame run afterwards.
void ScriptRunner::doSetPref(const ScriptCommand& c) {
  PrefStore& store = program_.prefs();
  const std::string& key = c.args[1];
  const std::string& value = c.args[2];
  if (c.args[0] == "int") {
    int v = 0;
    ScriptParser::readInt(value, v);
    store.setInt(key, v);
  } else if (c.args[0] == "float") {
    store.setFloat(key, static_cast<float>(numberArg(value)));
  } else {
    store.setString(key, value);
  }
}

void ScriptRunner::doDeletePref(const ScriptCommand& c) { program_.prefs().deleteKey(c.args[0]); }

void ScriptRunner::doScreenshot(const ScriptCommand& c) {
  if (!screenshotter_) throw ScriptStop("screenshots are not built into this wordwheel (it was built without SDL)");
  const std::string dir = program_.options().screenshotDir.empty() ? "." : program_.options().screenshotDir;
  // With an error code, create_directories reports a failure here instead of throwing a filesystem
  // error, which run does not catch. A directory that already exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw ScriptStop("cannot create the screenshot directory " + dir + ": " + ec.message());
  std::string error;
  // A rewarded advert asked for in the last frame is on the picture as the window's card, for the
  // screenshot only: scripted adverts never hold the pointer.
  World& world = program_.world();
  world.addOverlay(headless_.adverts);
  const bool written = screenshotter_->write(world, (std::filesystem::path(dir) / c.args[0]).string(), error);
  // Taken off before the result is looked at, so a failed write does not leave the card on the
  // world.
  world.removeOverlay(headless_.adverts);
  if (!written) throw ScriptStop("the screenshot was not written: " + error);
}

// Any word but prefs and tree prints the log.
void ScriptRunner::doDump(const ScriptCommand& c) {
  if (c.args[0] == "prefs")
    dumpPrefs();
  else if (c.args[0] == "tree")
    dumpTree();
  else
    dumpLog();
  out_.flush();
}

void ScriptRunner::dumpPrefs() {
  for (const PrefEntry& entry : program_.prefs().entries())
    out_ << entry.key << '\t' << typeName(entry.type) << '\t' << entry.text << '\n';
}

void ScriptRunner::dumpTree() {
  const World& world = program_.world();
  walkTree(world.roots(), Walk::Active, [&](const GameObject& o) {
    // The depth is counted up the parents for each object: a root has 0 and no indent, its
    // grandchild has 2 and four spaces.
    size_t depth = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++depth;
    out_ << std::string(depth * 2, ' ') << o.name() << '\t';
    // An object that draws nothing gets "-" in place of its rounded x,y,w,h, so each line keeps
    // its two tab-separated fields.
    if (DrawOrder::drawsSomething(o)) {
      const PixelRect r = world.drawnRect(o);
      out_ << std::lround(r.x) << ',' << std::lround(r.y) << ',' << std::lround(r.w) << ',' << std::lround(r.h) << '\n';
    } else {
      out_ << "-\n";
    }
  });
}

void ScriptRunner::dumpLog() {
  for (const LogLine& line : program_.log().lines()) out_ << Log::format(line) << '\n';
}

// ---- expectations --------------------------------------------------------------------------------

void ScriptRunner::expectPref(const ScriptCommand& c) {
  const std::string& expected = c.args[1];
  const std::optional<PrefEntry> stored = storedEntry(program_.prefs(), c.args[0]);
  const std::string got = stored ? stored->text : "absent";
  bool holds = false;
  // The word absent asks for a missing key, whatever the type, so a stored string with that very
  // text does not satisfy it.
  if (expected == "absent") {
    holds = !stored;
  } else if (stored) {
    // The stored type decides the comparison: strings must be equal, ints equal as numbers (3.0
    // holds for a stored 3, 2.5 never does), floats within 0.0001. An expected word that is no
    // number fails against a stored number rather than stopping the script.
    double want = 0;
    if (stored->type == PrefType::String)
      holds = stored->text == expected;
    else if (!ScriptParser::readNumber(expected, want))
      holds = false;
    else if (stored->type == PrefType::Int)
      holds = want == program_.prefs().getInt(c.args[0]);
    else
      holds = std::abs(want - program_.prefs().getFloat(c.args[0])) <= 1e-4;
  }
  check(c, holds, expected, got);
}

void ScriptRunner::expectPrefMatches(const ScriptCommand& c) {
  const std::optional<PrefEntry> stored = storedEntry(program_.prefs(), c.args[0]);
  // A missing key fails before the pattern is tried. The unquoted absent in the report tells it
  // from a stored string of that text, which is printed in quotes.
  check(c, stored && fullMatch(stored->text, c.args[1]), "matching " + inQuotes(c.args[1]),
        stored ? inQuotes(stored->text) : "absent");
}

void ScriptRunner::expectText(const ScriptCommand& c) {
  const auto labels = object(c.args[0]).getInChildren<Label>();
  // An object without a label is a failed expectation, while a missing object has already stopped
  // the script. With several labels, only the first found is compared.
  if (labels.empty()) return check(c, false, inQuotes(c.args[1]), "no text label");
  check(c, labels.front()->text == c.args[1], inQuotes(c.args[1]), inQuotes(labels.front()->text));
}

void ScriptRunner::expectTextMatches(const ScriptCommand& c) {
  const auto labels = object(c.args[0]).getInChildren<Label>();
  if (labels.empty()) return check(c, false, "matching " + inQuotes(c.args[1]), "no text label");
  check(c, fullMatch(labels.front()->text, c.args[1]), "matching " + inQuotes(c.args[1]),
        inQuotes(labels.front()->text));
}

void ScriptRunner::expectActive(const ScriptCommand& c) {
  const bool active = object(c.args[0]).activeInHierarchy();
  // Any word but yes counts as no: an inactive object with "no" compares false with false, and the
  // expectation holds.
  check(c, active == (c.args[1] == "yes"), c.args[1], yesNo(active));
}

void ScriptRunner::expectExists(const ScriptCommand& c) {
  // Asks resolveObjectPath directly, since here a missing object is an answer and not a reason to
  // stop.
  const bool exists = resolveObjectPath(program_.world(), c.args[0]) != nullptr;
  check(c, exists == (c.args[1] == "yes"), c.args[1], yesNo(exists));
}

void ScriptRunner::expectEnabled(const ScriptCommand& c) {
  const Button* button = object(c.args[0]).get<Button>();
  // Without a button the expectation fails for "no" as well as for "yes".
  if (!button) return check(c, false, c.args[1], "no button");
  check(c, button->enabled() == (c.args[1] == "yes"), c.args[1], yesNo(button->enabled()));
}

void ScriptRunner::expectColor(const ScriptCommand& c) {
  const Image* image = object(c.args[0]).get<Image>();
  if (!image) return check(c, false, c.args[1], "no image");
  check(c, colourMatches(image->color, c.args[1]), c.args[1], hexColour(image->color));
}

// Argument 0 is the object's path, so X and Y are 1 and 2; z is not compared. Each may be off by
// 0.01, with a sliver more for rounding: 12.345 holds for 12.34, 12.36 does not.
void ScriptRunner::checkPosition(const ScriptCommand& c, Vec3 at) {
  const double x = numberArg(c.args[1]), y = numberArg(c.args[2]);
  check(c, std::abs(at.x - x) <= 0.01 + 1e-6 && std::abs(at.y - y) <= 0.01 + 1e-6,
        formatNumber(x) + " " + formatNumber(y), formatNumber(at.x) + " " + formatNumber(at.y));
}

void ScriptRunner::expectPosition(const ScriptCommand& c) { checkPosition(c, object(c.args[0]).position()); }

void ScriptRunner::expectLocalPosition(const ScriptCommand& c) { checkPosition(c, object(c.args[0]).localPosition()); }

void ScriptRunner::expectScene(const ScriptCommand& c) {
  const std::string& scene = program_.world().sceneName();
  check(c, scene == c.args[0], c.args[0], scene);
}

void ScriptRunner::expectTimescale(const ScriptCommand& c) {
  const double scale = program_.world().timeScale();
  const double expected = numberArg(c.args[0]);
  check(c, std::abs(scale - expected) <= 1e-4, formatNumber(expected), formatNumber(scale));
}

// Returns the effects played since the last call and moves the mark to the end: with 3 seen and 5
// recorded, it returns the last 2 and sets the mark to 5. The min keeps the start inside the list
// should it be shorter than the mark.
std::vector<std::string> ScriptRunner::takeEffects() {
  const auto& effects = headless_.audio.effects();
  std::vector<std::string> since(effects.begin() + static_cast<long>(std::min(effectsSeen_, effects.size())),
                                 effects.end());
  effectsSeen_ = effects.size();
  return since;
}

// Takes all sounds since the last sound expectation, not just the named one, whether it holds or
// fails. Of two sounds played by one tap, a second expectation right after this one would find
// neither.
void ScriptRunner::expectSound(const ScriptCommand& c) {
  const std::vector<std::string> since = takeEffects();
  check(c, std::find(since.begin(), since.end(), c.args[0]) != since.end(), c.args[0], joined(since, "no sound"));
}

void ScriptRunner::expectNoSound(const ScriptCommand& c) {
  const std::vector<std::string> since = takeEffects();
  check(c, since.empty(), "no sound", joined(since, "no sound"));
}

// A message counts for the object an expectation names when it went to that object, or, once its
// target is gone (a scene changed since), when it went to an object at the same path.
bool ScriptRunner::takeMessage(const GameObject& target, const std::string& name) {
  const std::string path = target.path();
  bool sent = false;
  // The predicate also notes that something matched. All matching messages go at once, so one
  // expectation uses up repeated sends of the same name to the same object.
  std::erase_if(messages_, [&](const SentMessage& m) {
    const GameObject* to = m.to.get();
    if (m.name != name || (to ? to != &target : m.targetPath != path)) return false;
    sent = true;
    return true;
  });
  return sent;
}

void ScriptRunner::expectMessage(const ScriptCommand& c) {
  const bool sent = takeMessage(object(c.args[0]), c.args[1]);
  check(c, sent, "sent", sent ? "sent" : "not sent");
}

// Looks back over all messages not yet taken, not only those since the previous command, so an old
// one still fails it. That message is then removed and does not fail a later expectation again.
void ScriptRunner::expectNoMessage(const ScriptCommand& c) {
  const bool sent = takeMessage(object(c.args[0]), c.args[1]);
  check(c, !sent, "not sent", sent ? "sent" : "not sent");
}

// Searches the whole log and takes nothing from it, so a line from early in the run holds for
// later expectations too.
void ScriptRunner::expectLog(const ScriptCommand& c) {
  const Log& log = program_.log();
  check(c, log.contains(c.args[0]), "a log line containing " + inQuotes(c.args[0]),
        std::to_string(log.lines().size()) + " log lines without it");
}

// Like the log, the list of opened links is searched whole and not used up.
void ScriptRunner::expectLink(const ScriptCommand& c) {
  const auto& opened = headless_.links.opened();
  check(c, std::find(opened.begin(), opened.end(), c.args[0]) != opened.end(), c.args[0], joined(opened, "no link"));
}

void ScriptRunner::expectSaved(const ScriptCommand& c) {
  const bool saved = program_.progressSaved();
  check(c, saved == (c.args[0] == "yes"), c.args[0], yesNo(saved));
}

void ScriptRunner::expectMuted(const ScriptCommand& c) {
  const SoundPlayer* player = object(c.args[0]).get<SoundPlayer>();
  // A missing sound player fails the expectation whichever answer was asked for.
  if (!player) return check(c, false, c.args[1], "no sound player");
  check(c, player->mute == (c.args[1] == "yes"), c.args[1], yesNo(player->mute));
}

}  // namespace ww
