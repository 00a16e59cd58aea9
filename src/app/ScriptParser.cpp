#include "app/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "platform/ClockArgument.h"
#include "platform/FloatText.h"

namespace ww {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The word that starts at `from` outside quotes, up to the next space.
std::string bareWordAt(const std::string& line, size_t from) {
  size_t end = from;
  while (end < line.size() && !isSpace(line[end])) ++end;
  return line.substr(from, end - from);
}

std::string trimmed(const std::string& s) {
  size_t begin = 0, end = s.size();
  while (begin < end && isSpace(s[begin])) ++begin;
  while (end > begin && isSpace(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

// ---- the shapes of the arguments -----------------------------------------------------------------

using Check = std::function<bool(const std::string&, std::string& error)>;

Check anyWord(const char* what) {
  return [what](const std::string& w, std::string& error) {
    if (!w.empty()) return true;
    error = std::string(what) + " is empty";
    return false;
  };
}

Check anyText() {
  return [](const std::string&, std::string&) { return true; };
}

Check oneOf(std::vector<std::string> choices) {
  return [choices](const std::string& w, std::string& error) {
    for (const auto& c : choices)
      if (w == c) return true;
    error = "\"" + w + "\" is not one of";
    for (size_t i = 0; i < choices.size(); ++i) error += (i ? ", " : " ") + choices[i];
    return false;
  };
}

Check number() {
  return [](const std::string& w, std::string& error) {
    double v;
    if (ScriptParser::readNumber(w, v)) return true;
    error = "\"" + w + "\" is not a number";
    return false;
  };
}

// A canvas point: far beyond the canvas is allowed, beyond what a float holds is not.
Check coordinate() {
  return [](const std::string& w, std::string& error) {
    double v;
    if (ScriptParser::readNumber(w, v) && std::abs(v) <= 1e9) return true;
    error = "\"" + w + "\" is not a canvas coordinate";
    return false;
  };
}

Check seconds(double lowest, double highest, const char* what) {
  return [=](const std::string& w, std::string& error) {
    double v;
    if (ScriptParser::readNumber(w, v) && v >= lowest && v <= highest) return true;
    error = "\"" + w + "\" is not " + what;
    return false;
  };
}

Check count() {
  return [](const std::string& w, std::string& error) {
    long v;
    if (ScriptParser::readCount(w, v) && v <= ScriptParser::kMaxFrames) return true;
    error = "\"" + w + "\" is not a whole number of frames from 0 to " + std::to_string(ScriptParser::kMaxFrames);
    return false;
  };
}

// RE2 matches in time linear in the text and never recurses; what it cannot compile (a
// back-reference, a repeat count above 1000) is no pattern.
Check pattern() {
  return [](const std::string& w, std::string& error) {
    const RE2 compiled(w, ScriptParser::patternOptions());
    if (compiled.ok()) return true;
    error = "\"" + w + "\" is not a valid regular expression (" + compiled.error() + ")";
    return false;
  };
}

Check colour() {
  return [](const std::string& w, std::string& error) {
    if (ScriptParser::isColour(w)) return true;
    error = "\"" + w + "\" is not a colour #RRGGBB or #RRGGBBAA";
    return false;
  };
}

Check clockShift() {
  return [](const std::string& w, std::string& error) {
    static const RE2 shape(R"([+-][0-9]+(\.[0-9]+)?[dhms])", ScriptParser::patternOptions());
    if (RE2::FullMatch(w, shape)) return true;
    error = "\"" + w + "\" is not a clock move like +1d, -2h, +30m or +10s";
    return false;
  };
}

Check isoTime() {
  return [](const std::string& w, std::string& error) {
    if (parseClockArgument(w)) return true;
    error = "\"" + w + "\" is not a time like 2026-12-23T02:21:36 or 2026-12-23T02:21:36.0000000+01:00";
    return false;
  };
}

Check pngName() {
  return [](const std::string& w, std::string& error) {
    if (w.size() > 4 && w.ends_with(".png") && w.find('/') == std::string::npos && w != "..") return true;
    error = "\"" + w + "\" is not a file name ending in .png (no folders)";
    return false;
  };
}

struct Shape {
  std::vector<Check> required;
  std::vector<Check> optional;
  std::string usage;
};

const std::map<std::string, Shape>& shapes() {
  static const Check object = anyWord("the object");
  static const Check yesNo = oneOf({"yes", "no"});
  static const std::map<std::string, Shape> table = {
      {"frames", {{count()}, {}, "frames N"}},
      {"wait",
       {{seconds(0, ScriptParser::kMaxWaitSeconds, "a number of seconds from 0 to 31536000 (a year)")}, {}, "wait S"}},
      {"frame-time",
       {{seconds(ScriptParser::kMinFrameSeconds, ScriptParser::kMaxFrameSeconds,
                 "a number of seconds from 0.0001 to 86400 (a day)")},
        {},
        "frame-time S"}},
      {"scene", {{anyWord("the scene")}, {}, "scene NAME"}},
      {"tap", {{object}, {}, "tap OBJECT"}},
      {"pointer", {{object}, {}, "pointer OBJECT"}},
      {"pointer-at", {{coordinate(), coordinate()}, {}, "pointer-at X Y"}},
      {"press", {{}, {}, "press"}},
      {"release", {{}, {}, "release"}},
      {"drag", {{anyWord("the word")}, {}, "drag WORD"}},
      {"call", {{object, anyWord("the operation")}, {object}, "call OBJECT OPERATION [BUTTON]"}},
      {"message", {{object, anyWord("the message")}, {}, "message OBJECT NAME"}},
      {"clock", {{clockShift()}, {}, "clock +Nd|+Nh|+Nm|+Ns"}},
      {"clock-set", {{isoTime()}, {}, "clock-set ISO"}},
      {"advert", {{oneOf({"ready", "unready", "unsupported"})}, {}, "advert ready|unready|unsupported"}},
      {"advert-outcome", {{oneOf({"finished", "skipped", "failed"})}, {}, "advert-outcome finished|skipped|failed"}},
      {"restart", {{}, {}, "restart"}},
      {"set-pref", {{oneOf({"int", "float", "string"}), anyWord("the key"), anyText()}, {}, "set-pref int|float|string KEY V"}},
      {"delete-pref", {{anyWord("the key")}, {}, "delete-pref KEY"}},
      {"screenshot", {{pngName()}, {}, "screenshot NAME.png"}},
      {"dump", {{oneOf({"prefs", "tree", "log"})}, {}, "dump prefs|tree|log"}},
      {"expect pref", {{anyWord("the key"), anyText()}, {}, "expect pref KEY VALUE"}},
      {"expect pref-matches", {{anyWord("the key"), pattern()}, {}, "expect pref-matches KEY \"REGEX\""}},
      {"expect text", {{object, anyText()}, {}, "expect text OBJECT \"VALUE\""}},
      {"expect text-matches", {{object, pattern()}, {}, "expect text-matches OBJECT \"REGEX\""}},
      {"expect active", {{object, yesNo}, {}, "expect active OBJECT yes|no"}},
      {"expect exists", {{object, yesNo}, {}, "expect exists OBJECT yes|no"}},
      {"expect enabled", {{object, yesNo}, {}, "expect enabled OBJECT yes|no"}},
      {"expect color", {{object, colour()}, {}, "expect color OBJECT #RRGGBB[AA]"}},
      {"expect position", {{object, number(), number()}, {}, "expect position OBJECT X Y"}},
      {"expect local-position", {{object, number(), number()}, {}, "expect local-position OBJECT X Y"}},
      {"expect scene", {{anyWord("the scene")}, {}, "expect scene NAME"}},
      {"expect timescale", {{number()}, {}, "expect timescale S"}},
      {"expect sound", {{anyWord("the clip")}, {}, "expect sound CLIP"}},
      {"expect no-sound", {{}, {}, "expect no-sound"}},
      {"expect message", {{object, anyWord("the message")}, {}, "expect message OBJECT NAME"}},
      {"expect no-message", {{object, anyWord("the message")}, {}, "expect no-message OBJECT NAME"}},
      {"expect log", {{anyText()}, {}, "expect log \"TEXT\""}},
      {"expect link", {{anyWord("the link")}, {}, "expect link URL"}},
      {"expect muted", {{object, yesNo}, {}, "expect muted OBJECT yes|no"}},
  };
  return table;
}

}  // namespace

bool ScriptParser::readNumber(const std::string& word, double& value) {
  const char* begin = word.data();
  const char* end = begin + word.size();
  if (begin != end && *begin == '+') ++begin;
  if (begin == end || *begin == '+' || *begin == 'n' || *begin == 'i' || *begin == 'N' || *begin == 'I') return false;
  return FloatText::parse(std::string_view(begin, static_cast<size_t>(end - begin)), value) && std::isfinite(value);
}

bool ScriptParser::readCount(const std::string& word, long& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return !word.empty() && ec == std::errc() && ptr == end && value >= 0;
}

bool ScriptParser::readInt(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return !word.empty() && ec == std::errc() && ptr == end;
}

bool ScriptParser::isColour(const std::string& word) {
  if (word.size() != 7 && word.size() != 9) return false;
  if (word[0] != '#') return false;
  for (size_t i = 1; i < word.size(); ++i)
    if (!isHexDigit(word[i])) return false;
  return true;
}

bool ScriptParser::splitWords(const std::string& line, std::vector<std::string>& words, std::string& text,
                              std::string& error) {
  words.clear();
  std::string word;
  bool inWord = false;
  size_t commentAt = line.size();
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (isSpace(c)) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    if (!inWord && c == '#' && !isColour(bareWordAt(line, i))) {
      commentAt = i;
      break;
    }
    inWord = true;
    if (c != '"') {
      word += c;
      continue;
    }
    // A quoted run: up to the closing quote, \" standing for a quote.
    size_t j = i + 1;
    for (;; ++j) {
      if (j >= line.size()) {
        error = "a quote is not closed";
        return false;
      }
      if (line[j] == '\\' && j + 1 < line.size() && line[j + 1] == '"') {
        word += '"';
        ++j;
      } else if (line[j] == '"') {
        break;
      } else {
        word += line[j];
      }
    }
    i = j;
  }
  if (inWord) words.push_back(word);
  text = trimmed(line.substr(0, commentAt));
  return true;
}

bool ScriptParser::toCommand(const std::vector<std::string>& words, ScriptCommand& command, std::string& error) {
  size_t nameWords = 1;
  std::string name = words[0];
  if (name == "expect") {
    if (words.size() < 2) {
      error = "expect needs what to expect";
      return false;
    }
    name += " " + words[1];
    nameWords = 2;
  }
  auto it = shapes().find(name);
  if (it == shapes().end()) {
    error = "unknown " + std::string(nameWords == 2 ? "expectation" : "command") + " \"" +
            (nameWords == 2 ? words[1] : words[0]) + "\"";
    return false;
  }
  const Shape& shape = it->second;
  const size_t given = words.size() - nameWords;
  if (given < shape.required.size() || given > shape.required.size() + shape.optional.size()) {
    error = "wrong number of arguments: the form is " + shape.usage;
    return false;
  }
  command.name = name;
  command.args.assign(words.begin() + static_cast<long>(nameWords), words.end());
  for (size_t i = 0; i < given; ++i) {
    const Check& check = i < shape.required.size() ? shape.required[i] : shape.optional[i - shape.required.size()];
    if (!check(command.args[i], error)) return false;
  }
  if (name == "set-pref") {
    int i;
    double d;
    const std::string& value = command.args[2];
    if (command.args[0] == "int" && !readInt(value, i)) {
      error = "\"" + value + "\" is not a whole number from -2147483648 to 2147483647";
      return false;
    }
    if (command.args[0] == "float" && !(readNumber(value, d) && std::abs(d) <= std::numeric_limits<float>::max())) {
      error = "\"" + value + "\" is not a float";
      return false;
    }
  }
  return true;
}

bool ScriptParser::parse(std::istream& input, std::vector<ScriptCommand>& commands, ScriptError& error) {
  commands.clear();
  std::string line;
  int number = 0;
  while (std::getline(input, line)) {
    ++number;
    // Editors may start a UTF-8 file with a byte order mark.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    std::vector<std::string> words;
    std::string text, reason;
    if (!splitWords(line, words, text, reason)) {
      error = {number, trimmed(line), reason};
      return false;
    }
    if (words.empty()) continue;
    ScriptCommand command;
    command.line = number;
    command.text = text;
    if (!toCommand(words, command, reason)) {
      error = {number, text, reason};
      return false;
    }
    commands.push_back(std::move(command));
  }
  // A stream that failed (a read error, no memory left for a line) has not reached its end.
  if (input.bad()) {
    error = {number + 1, "", "the script could not be read to its end"};
    return false;
  }
  return true;
}

const RE2::Options& ScriptParser::patternOptions() {
  static const RE2::Options options = [] {
    RE2::Options o;
    o.set_log_errors(false);
    return o;
  }();
  return options;
}

}  // namespace ww
