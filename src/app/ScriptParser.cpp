/*
 * Turns script text into checked commands, one line at a time. parse reads a line, splitWords cuts
 * it into words and drops the comment, and toCommand finds the row for its name in the command
 * table and runs that row's checks. The first line that fails ends the parse with its number, text
 * and reason. The checks in the table call back into the readers of numbers, counts and colours
 * defined here.
 */
#include "app/ScriptParser.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "app/ScriptCommands.h"
#include "platform/FloatText.h"

namespace ww {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The cast matters for bytes above 127, as in UTF-8 text: where char is signed they are negative,
// which isxdigit must not be given.
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The word that starts at `from` outside quotes, up to the next space.
std::string bareWordAt(const std::string& line, size_t from) {
  size_t end = from;
  while (end < line.size() && !isSpace(line[end])) ++end;
  return line.substr(from, end - from);
}

// One line of the script without its end: a line ends at LF, CRLF or a lone CR (an old Mac
// editor's), so every line of such a file is a line of its own. False at the end of the input.
bool readLine(std::istream& input, std::string& line) {
  line.clear();
  // The true keeps leading whitespace; skipping it would swallow blank lines and shift the line
  // numbers.
  std::istream::sentry ready(input, true);
  if (!ready) return false;
  std::streambuf& buffer = *input.rdbuf();
  for (;;) {
    const int c = buffer.sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // Reading the buffer directly does not touch the stream's state, so it is set here. A last
      // line without a line end is still returned; the next call then stops at the sentry.
      input.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      return !line.empty();
    }
    if (c == '\n') return true;
    if (c == '\r') {
      if (buffer.sgetc() == '\n') buffer.sbumpc();
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
}

std::string trimmed(const std::string& s) {
  size_t begin = 0, end = s.size();
  while (begin < end && isSpace(s[begin])) ++begin;
  while (end > begin && isSpace(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

}  // namespace

bool ScriptParser::readNumber(const std::string& word, double& value) {
  const char* begin = word.data();
  const char* end = begin + word.size();
  if (begin != end && *begin == '+') ++begin;
  // One plus has been skipped, so +5 is a number and ++5 is refused here, along with nan and inf.
  // A word like -inf gets past this line but fails isfinite at the latest.
  if (begin == end || *begin == '+' || *begin == 'n' || *begin == 'i' || *begin == 'N' || *begin == 'I') return false;
  return FloatText::parse(std::string_view(begin, static_cast<size_t>(end - begin)), value) && std::isfinite(value);
}

bool ScriptParser::readCount(const std::string& word, long& value) {
  const char* end = word.data() + word.size();
  // Overflow shows in ec, and 12x leaves ptr short of end. A leading plus is not taken. The value
  // counts only on true: for -1 it is written, then refused.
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
  // Kept apart from the word's content, so that "" still yields a word, an empty one.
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
    // Only a # that starts a word can open a comment: a#b is one word.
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
      // The only escape; any other backslash stays, so the pattern "\d+" arrives as \d+.
      if (line[j] == '\\' && j + 1 < line.size() && line[j + 1] == '"') {
        word += '"';
        ++j;
      } else if (line[j] == '"') {
        break;
      } else {
        word += line[j];
      }
    }
    // i now stands on the closing quote and inWord stays true, so what follows joins the same
    // word: a"b c"d gives ab cd.
    i = j;
  }
  if (inWord) words.push_back(word);
  text = trimmed(line.substr(0, commentAt));
  return true;
}

bool ScriptParser::toCommand(const std::vector<std::string>& words, ScriptCommand& command, std::string& error) {
  // words must not be empty; parse skips lines without words before it calls this.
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
  const ScriptCommandRule* rule = findScriptCommand(name);
  if (!rule) {
    error = "unknown " + std::string(nameWords == 2 ? "expectation" : "command") + " \"" +
            (nameWords == 2 ? words[1] : words[0]) + "\"";
    return false;
  }
  const size_t given = words.size() - nameWords;
  if (!rule->takes(given)) {
    error = "wrong number of arguments: the form is " + rule->usage;
    return false;
  }
  command.name = name;
  command.rule = rule;
  command.args.assign(words.begin() + static_cast<long>(nameWords), words.end());
  for (size_t i = 0; i < given; ++i) {
    // Arguments past the required ones meet the optional checks: for call with three arguments,
    // index 2 uses optional[0].
    const ArgumentCheck& check =
        i < rule->required.size() ? rule->required[i] : rule->optional[i - rule->required.size()];
    if (!check(command.args[i], error)) return false;
  }
  if (rule->together && !rule->together(command.args, error)) return false;
  return true;
}

bool ScriptParser::parse(std::istream& input, std::vector<ScriptCommand>& commands, ScriptError& error) {
  // After a failure the commands before the bad line are still in the list, so it is a whole
  // script only when parse returns true.
  commands.clear();
  std::string line;
  int number = 0;
  while (readLine(input, line)) {
    ++number;
    // Editors may start a UTF-8 file with a byte order mark.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    std::vector<std::string> words;
    std::string text, reason;
    if (!splitWords(line, words, text, reason)) {
      // splitWords leaves text unset when a quote is not closed, so the line itself is reported,
      // with any comment.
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
