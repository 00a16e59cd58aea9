/*
 * Builds the table that decides which script lines are well formed and which ScriptRunner member
 * each one names. The factories at the top return closures that judge one word and fill in a
 * reason when they refuse it; rows combine these with a name, a usage text and a member pointer.
 * ScriptParser::toCommand finds a row by name, tests the argument count, then runs the checks word
 * by word and last the row's check of all arguments together. No check hands back the value it
 * parsed: a command keeps its arguments as text.
 */
#include "app/ScriptCommands.h"

#include <re2/re2.h>

#include <cmath>
#include <limits>
#include <map>

#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "platform/ClockArgument.h"

namespace ww {

namespace {

// ---- the shapes of the arguments -----------------------------------------------------------------

ArgumentCheck anyWord(const char* what) {
  // The closure keeps only the pointer, so `what` must outlive the table; the callers pass string
  // literals. A word can be empty because "" in a script is a word of no characters: tap "" is
  // refused here.
  return [what](const std::string& w, std::string& error) {
    if (!w.empty()) return true;
    error = std::string(what) + " is empty";
    return false;
  };
}

// Accepts the empty word too, so a script can set a preference to "" or expect an empty text; the
// argument itself must still be there, since the count is tested first.
ArgumentCheck anyText() {
  return [](const std::string&, std::string&) { return true; };
}

ArgumentCheck oneOf(std::vector<std::string> choices) {
  return [choices = std::move(choices)](const std::string& w, std::string& error) {
    for (const auto& c : choices)
      if (w == c) return true;
    error = "\"" + w + "\" is not one of";
    for (size_t i = 0; i < choices.size(); ++i) error += (i ? ", " : " ") + choices[i];
    return false;
  };
}

ArgumentCheck number() {
  return [](const std::string& w, std::string& error) {
    double v;
    if (ScriptParser::readNumber(w, v)) return true;
    error = "\"" + w + "\" is not a number";
    return false;
  };
}

// A canvas point: far beyond the canvas is allowed, beyond what a float holds is not.
ArgumentCheck coordinate() {
  return [](const std::string& w, std::string& error) {
    double v;
    // The bound is on the magnitude, so -1e9 passes and 1.1e9 does not; without it a finite double
    // such as 1e300 would get through, which no float can hold.
    if (ScriptParser::readNumber(w, v) && std::abs(v) <= 1e9) return true;
    error = "\"" + w + "\" is not a canvas coordinate";
    return false;
  };
}

ArgumentCheck seconds(double lowest, double highest, const char* what) {
  return [=](const std::string& w, std::string& error) {
    double v;
    // Both ends are included: frame-time 0.0001 passes and frame-time 0 does not, while wait 0 is
    // allowed.
    if (ScriptParser::readNumber(w, v) && v >= lowest && v <= highest) return true;
    error = "\"" + w + "\" is not " + what;
    return false;
  };
}

ArgumentCheck count() {
  return [](const std::string& w, std::string& error) {
    long v;
    // readCount refuses negative numbers, fractions and values too big for a long; the second test
    // caps the rest, so 10000000 passes and 10000001 does not.
    if (ScriptParser::readCount(w, v) && v <= ScriptParser::kMaxFrames) return true;
    error = "\"" + w + "\" is not a whole number of frames from 0 to " + std::to_string(ScriptParser::kMaxFrames);
    return false;
  };
}

// RE2 matches in time linear in the text and never recurses; what it cannot compile (a
// back-reference, a repeat count above 1000) is no pattern.
ArgumentCheck pattern() {
  return [](const std::string& w, std::string& error) {
    const RE2 compiled(w, ScriptParser::patternOptions());
    if (compiled.ok()) return true;
    error = "\"" + w + "\" is not a valid regular expression (" + compiled.error() + ")";
    return false;
  };
}

ArgumentCheck colour() {
  return [](const std::string& w, std::string& error) {
    if (ScriptParser::isColour(w)) return true;
    error = "\"" + w + "\" is not a colour #RRGGBB or #RRGGBBAA";
    return false;
  };
}

ArgumentCheck clockShift() {
  return [](const std::string& w, std::string& error) {
    // The sign, a digit and the unit are all needed: +1.5h passes, 1d and +1.h do not. Being
    // static, the pattern is compiled once, at the first check.
    static const RE2 shape(R"([+-][0-9]+(\.[0-9]+)?[dhms])", ScriptParser::patternOptions());
    if (RE2::FullMatch(w, shape)) return true;
    error = "\"" + w + "\" is not a clock move like +1d, -2h, +30m or +10s";
    return false;
  };
}

ArgumentCheck isoTime() {
  return [](const std::string& w, std::string& error) {
    if (parseClockArgument(w)) return true;
    error = "\"" + w + "\" is not a time like 2026-12-23T02:21:36 or 2026-12-23T02:21:36.0000000+01:00";
    return false;
  };
}

ArgumentCheck pngName() {
  return [](const std::string& w, std::string& error) {
    // More than four characters are needed so that a bare ".png" is refused. The ending is
    // compared exactly, so shot.PNG is refused too.
    if (w.size() > 4 && w.ends_with(".png") && w.find('/') == std::string::npos && w != "..") return true;
    error = "\"" + w + "\" is not a file name ending in .png (no folders)";
    return false;
  };
}

// set-pref's value must fit the type it is written as.
bool valueFitsItsType(const std::vector<std::string>& args, std::string& error) {
  // Runs after the count and the single checks, so args holds exactly type, key and value. The
  // type string matches neither test below and takes its value as it is.
  int i;
  double d;
  const std::string& value = args[2];
  // The whole word must be an int: 3.5 stops at the point and 2147483648 overflows, so both are
  // refused.
  if (args[0] == "int" && !ScriptParser::readInt(value, i)) {
    error = "\"" + value + "\" is not a whole number from -2147483648 to 2147483647";
    return false;
  }
  // A number can be finite as a double and still too big for a float: 1e39 is refused, the largest
  // float being about 3.4e38.
  if (args[0] == "float" && !(ScriptParser::readNumber(value, d) && std::abs(d) <= std::numeric_limits<float>::max())) {
    error = "\"" + value + "\" is not a float";
    return false;
  }
  return true;
}

}  // namespace

// A row reads: name, required checks, optional checks, usage, action and, for set-pref alone, a
// check of the arguments together. Only call has an optional argument, so it takes two or three.
// An expectation's name is two words with one space between, just as toCommand joins them before
// the lookup.
const std::vector<ScriptCommandRule>& scriptCommands() {
  using R = ScriptRunner;
  static const ArgumentCheck object = anyWord("the object");
  static const ArgumentCheck yesNo = oneOf({"yes", "no"});
  static const std::vector<ScriptCommandRule> table = {
      // What a player does, what the world does.
      {"frames", {count()}, {}, "frames N", &R::doFrames},
      {"wait",
       {seconds(0, ScriptParser::kMaxWaitSeconds, "a number of seconds from 0 to 31536000 (a year)")},
       {},
       "wait S",
       &R::doWait},
      {"frame-time",
       {seconds(ScriptParser::kMinFrameSeconds, ScriptParser::kMaxFrameSeconds,
                "a number of seconds from 0.0001 to 86400 (a day)")},
       {},
       "frame-time S",
       &R::doFrameTime},
      {"scene", {anyWord("the scene")}, {}, "scene NAME", &R::doScene},
      {"tap", {object}, {}, "tap OBJECT", &R::doTap},
      {"pointer", {object}, {}, "pointer OBJECT", &R::doPointer},
      {"pointer-at", {coordinate(), coordinate()}, {}, "pointer-at X Y", &R::doPointerAt},
      {"press", {}, {}, "press", &R::doPress},
      {"release", {}, {}, "release", &R::doRelease},
      {"drag", {anyWord("the word")}, {}, "drag WORD", &R::doDrag},
      {"call", {object, anyWord("the operation")}, {object}, "call OBJECT OPERATION [BUTTON]", &R::doCall},
      {"message", {object, anyWord("the message")}, {}, "message OBJECT NAME", &R::doMessage},
      {"clock", {clockShift()}, {}, "clock +Nd|+Nh|+Nm|+Ns", &R::doClock},
      {"clock-set", {isoTime()}, {}, "clock-set ISO", &R::doClockSet},
      {"advert", {oneOf({"ready", "unready", "unsupported"})}, {}, "advert ready|unready|unsupported", &R::doAdvert},
      {"advert-outcome",
       {oneOf({"finished", "skipped", "failed"})},
       {},
       "advert-outcome finished|skipped|failed",
       &R::doAdvertOutcome},
      {"restart", {}, {}, "restart", &R::doRestart},
      {"set-pref",
       {oneOf({"int", "float", "string"}), anyWord("the key"), anyText()},
       {},
       "set-pref int|float|string KEY V",
       &R::doSetPref,
       valueFitsItsType},
      {"delete-pref", {anyWord("the key")}, {}, "delete-pref KEY", &R::doDeletePref},
      {"screenshot", {pngName()}, {}, "screenshot NAME.png", &R::doScreenshot},
      {"dump", {oneOf({"prefs", "tree", "log"})}, {}, "dump prefs|tree|log", &R::doDump},
      // What must then be true.
      {"expect pref", {anyWord("the key"), anyText()}, {}, "expect pref KEY VALUE", &R::expectPref},
      {"expect pref-matches",
       {anyWord("the key"), pattern()},
       {},
       "expect pref-matches KEY \"REGEX\"",
       &R::expectPrefMatches},
      {"expect text", {object, anyText()}, {}, "expect text OBJECT \"VALUE\"", &R::expectText},
      {"expect text-matches", {object, pattern()}, {}, "expect text-matches OBJECT \"REGEX\"", &R::expectTextMatches},
      {"expect active", {object, yesNo}, {}, "expect active OBJECT yes|no", &R::expectActive},
      {"expect exists", {object, yesNo}, {}, "expect exists OBJECT yes|no", &R::expectExists},
      {"expect enabled", {object, yesNo}, {}, "expect enabled OBJECT yes|no", &R::expectEnabled},
      {"expect color", {object, colour()}, {}, "expect color OBJECT #RRGGBB[AA]", &R::expectColor},
      {"expect position", {object, number(), number()}, {}, "expect position OBJECT X Y", &R::expectPosition},
      {"expect local-position",
       {object, number(), number()},
       {},
       "expect local-position OBJECT X Y",
       &R::expectLocalPosition},
      {"expect scene", {anyWord("the scene")}, {}, "expect scene NAME", &R::expectScene},
      {"expect timescale", {number()}, {}, "expect timescale S", &R::expectTimescale},
      {"expect sound", {anyWord("the clip")}, {}, "expect sound CLIP", &R::expectSound},
      {"expect no-sound", {}, {}, "expect no-sound", &R::expectNoSound},
      {"expect message", {object, anyWord("the message")}, {}, "expect message OBJECT NAME", &R::expectMessage},
      {"expect no-message", {object, anyWord("the message")}, {}, "expect no-message OBJECT NAME", &R::expectNoMessage},
      {"expect log", {anyText()}, {}, "expect log \"TEXT\"", &R::expectLog},
      {"expect link", {anyWord("the link")}, {}, "expect link URL", &R::expectLink},
      {"expect muted", {object, yesNo}, {}, "expect muted OBJECT yes|no", &R::expectMuted},
      {"expect saved", {yesNo}, {}, "expect saved yes|no", &R::expectSaved},
  };
  return table;
}

const ScriptCommandRule* findScriptCommand(const std::string& name) {
  // Built on the first lookup. The pointers into the table stay good because it is a static const
  // vector that never grows or moves. emplace keeps the first of two rows with the same name, so a
  // duplicate further down could not be found by name.
  static const std::map<std::string, const ScriptCommandRule*> byName = [] {
    std::map<std::string, const ScriptCommandRule*> index;
    for (const ScriptCommandRule& rule : scriptCommands()) index.emplace(rule.name, &rule);
    return index;
  }();
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

}  // namespace ww
