/*
 * Feeds script lines, held in strings, to ScriptParser and compares the words, commands and
 * messages that come back; nothing in them is run. splitWords is tested first, alone, because it
 * turns one line into words and a cleaned text; the tests of parse then take a whole stream and
 * check names, arguments and line numbers. Malformed scripts must give an error holding the line
 * number and a message. Most tests are tables: a row is one input with its expected result, and
 * failures print the input so that the row can be found.
 */
#include "app/ScriptParser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ww {
namespace {

using Words = std::vector<std::string>;

// One row: the raw line, the words it must split into, and the text it must leave. The text keeps
// inner spacing, quotes and backslashes as written and loses only the outer white space and the
// comment, so "  tap   play  " gives "tap   play" with its three inner spaces.
struct SplitCase {
  const char* line;
  Words words;
  const char* text;
};

TEST(ScriptParser, SplitsWordsWithQuotesEscapesAndComments) {
  // The rows fix the rules for quotes and for #. A backslash goes only before a quote: \" gives ",
  // while a\b stays a\b. Quotes may open inside a word, so a"b c"d is the single word ab cd, and
  // "" is a word that is empty, not missing. A # opens a comment at the start of a word, as in
  // #why, but not inside quotes, not inside a path such as lessthensix/#0, and not in colours such
  // as #FF8800.
  const std::vector<SplitCase> cases = {
      {"tap play", {"tap", "play"}, "tap play"},
      {"  tap   play  ", {"tap", "play"}, "tap   play"},  // as written, only trimmed
      {"tap\tplay\r", {"tap", "play"}, "tap\tplay"},
      {"tap \"Main Camera\"", {"tap", "Main Camera"}, "tap \"Main Camera\""},
      {"expect text X \"say \\\"hi\\\"\"", {"expect", "text", "X", "say \"hi\""}, "expect text X \"say \\\"hi\\\"\""},
      {"expect text X \"\"", {"expect", "text", "X", ""}, "expect text X \"\""},
      {"expect text X \"a\\b\"", {"expect", "text", "X", "a\\b"}, "expect text X \"a\\b\""},
      {"# a whole comment", {}, ""},
      {"   ", {}, ""},
      {"tap play # why", {"tap", "play"}, "tap play"},
      {"tap play #why", {"tap", "play"}, "tap play"},
      {"expect text X \"#1 # not a comment\"", {"expect", "text", "X", "#1 # not a comment"}, "expect text X \"#1 # not a comment\""},
      {"tap lessthensix/#0/#1", {"tap", "lessthensix/#0/#1"}, "tap lessthensix/#0/#1"},
      {"expect color Image #FF8800", {"expect", "color", "Image", "#FF8800"}, "expect color Image #FF8800"},
      {"expect color Image #ff880080 # half", {"expect", "color", "Image", "#ff880080"}, "expect color Image #ff880080"},
      {"a\"b c\"d", {"ab cd"}, "a\"b c\"d"},
  };
  for (const SplitCase& c : cases) {
    // Fresh outputs for each row, so words or text left from one line cannot pass for the result
    // of the next.
    Words words;
    std::string text, error;
    // An assertion, not an expectation: when the split fails, words and text mean nothing, and
    // comparing them would only add noise. It ends the whole test, so later rows go unchecked
    // until this one is mended.
    ASSERT_TRUE(ScriptParser::splitWords(c.line, words, text, error)) << c.line << ": " << error;
    EXPECT_EQ(words, c.words) << c.line;
    EXPECT_EQ(text, c.text) << c.line;
  }
}

TEST(ScriptParser, AnUnclosedQuoteIsMalformed) {
  Words words;
  std::string text, error;
  EXPECT_FALSE(ScriptParser::splitWords("tap \"Main Camera", words, text, error));
  EXPECT_EQ(error, "a quote is not closed");
  // The last quote is escaped, so it belongs to the word and closes nothing. A splitter that only
  // counted quotes would see two here and accept the line.
  EXPECT_FALSE(ScriptParser::splitWords("tap \"Main\\\"", words, text, error));
}

TEST(ScriptParser, NumbersBlankLinesAndCommentsDoNotCount) {
  std::istringstream script("# start\n\nframes 2\n   # indented comment\nexpect text CoinsText \"60\"\n");
  std::vector<ScriptCommand> commands;
  ScriptError error;
  ASSERT_TRUE(ScriptParser::parse(script, commands, error)) << error.message;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].name, "frames");
  EXPECT_EQ(commands[0].args, Words{"2"});
  EXPECT_EQ(commands[1].line, 5);
  // The kind of expectation is part of the name: both words are joined into "expect text", and
  // args starts after them with the object.
  EXPECT_EQ(commands[1].name, "expect text");
  EXPECT_TRUE(commands[1].isExpectation());
  // The parentheses are needed: the preprocessor does not see braces as a group, and the comma
  // between the two words would otherwise split the macro's arguments.
  EXPECT_EQ(commands[1].args, (Words{"CoinsText", "60"}));
}

TEST(ScriptParser, AByteOrderMarkAndWindowsLineEndsAreFine) {
  // The literal is cut in two on purpose. A hex escape takes as many hex digits as follow, so
  // "\xBFframes" would read the f as part of the escape. The three bytes are the UTF-8 byte order
  // mark and must not end up in the first command's name.
  std::istringstream script("\xEF\xBB\xBF" "frames 2\r\nexpect scene GamePlay\r\n");
  std::vector<ScriptCommand> commands;
  ScriptError error;
  ASSERT_TRUE(ScriptParser::parse(script, commands, error)) << error.message;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].name, "frames");
  EXPECT_EQ(commands[1].args, Words{"GamePlay"});
  // The text is what gets printed for a command, so the CR of the line end must be gone from it,
  // not only from the last argument.
  EXPECT_EQ(commands[1].text, "expect scene GamePlay");
}

// An old Mac editor ends lines with a lone CR: each is a line of its own, so a comment on the
// first line does not swallow the script, and errors name the line as the editor numbers it.
TEST(ScriptParser, EveryLineEndEndsALine) {
  const struct {
    const char* name;
    const char* end;
  } ends[] = {{"LF", "\n"}, {"CRLF", "\r\n"}, {"lone CR", "\r"}};
  for (const auto& e : ends) {
    // Adds the name of the line end to any failure below, since the three rounds run the same
    // checks.
    SCOPED_TRACE(e.name);
    const std::string end = e.end;
    std::istringstream script("# a comment" + end + "frames 2" + end + end + "expect scene GamePlay" + end +
                              "expect pref Coins 60");
    std::vector<ScriptCommand> commands;
    ScriptError error;
    ASSERT_TRUE(ScriptParser::parse(script, commands, error)) << error.message;
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[0].args, Words{"2"});
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[1].text, "expect scene GamePlay");
    EXPECT_EQ(commands[2].line, 5);
    EXPECT_EQ(commands[2].args, (Words{"Coins", "60"}));

    std::istringstream malformed("frames 1" + end + "jump" + end);
    EXPECT_FALSE(ScriptParser::parse(malformed, commands, error));
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.text, "jump");
  }
  // Mixed in one file, as a file edited on several machines may be.
  std::istringstream mixed("frames 1\rframes 2\r\nframes 3\nframes 4\r\r\nframes 5");
  std::vector<ScriptCommand> commands;
  ScriptError error;
  ASSERT_TRUE(ScriptParser::parse(mixed, commands, error)) << error.message;
  ASSERT_EQ(commands.size(), 5u);
  const int lines[] = {1, 2, 3, 4, 6};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(commands[i].args, Words{std::to_string(i + 1)});
    EXPECT_EQ(commands[i].line, lines[i]);
  }
}

TEST(ScriptParser, AcceptsEveryCommandInItsDocumentedForm) {
  // One line for each form, with the values at both ends of a range at the bottom, so that a bound
  // made exclusive by mistake shows here. Names such as play or GamePlay need not exist, as the
  // parser checks form only. The last expression also shows that backslashes inside quotes reach
  // the regular expression intact, and that 1000 repeats are still allowed.
  const char* lines[] = {
      "frames 10", "wait 1.5", "frame-time 0.02", "scene GamePlay", "tap play", "pointer play", "pointer-at -100 250.5",
      "press", "release", "drag FOR", "call UIController Hint", "call UIController pick play", "message GameObjectAds ShowAdReward",
      "clock +1d", "clock -2h", "clock +30m", "clock +10s", "clock-set 2026-12-23T02:21:36",
      "clock-set 2026-12-23T02:21:36.0000000+01:00", "advert ready", "advert unready", "advert unsupported",
      "advert-outcome finished", "advert-outcome skipped", "advert-outcome failed", "restart", "set-pref int Coins -5",
      "set-pref float Volume 0.5", "set-pref string Name \"A B\"", "delete-pref Coins", "screenshot menu.png",
      "dump prefs", "dump tree", "dump log", "expect pref Coins 60", "expect pref Coins absent",
      "expect pref-matches Last \"2026-.*\"", "expect text CoinsText \"60\"", "expect text-matches CoinsText \"[0-9]+\"",
      "expect active play yes", "expect exists play no", "expect enabled play yes", "expect color Image #112233",
      "expect color Image #11223344", "expect position play 0 -10.5", "expect local-position play 1 2",
      "expect scene GamePlay", "expect timescale 0", "expect sound CLEAR", "expect no-sound",
      "expect message GameObjectAds ShowAdReward", "expect no-message GameObjectAds ShowAdReward",
      "expect log \"Video completed\"", "expect link https://example.com/wordwheel", "expect muted Music no",
      // The bounds themselves.
      "frames 0", "frames 10000000", "wait 0", "wait 31536000", "frame-time 0.0001", "frame-time 86400",
      "expect text-matches CoinsText \"\\d{4}-\\d\\d|a{2,1000}|(?i)level\"",
  };
  for (const char* line : lines) {
    std::istringstream script(line);
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_TRUE(ScriptParser::parse(script, commands, error)) << line << ": " << error.message;
  }
}

// A stream that fails mid-way (a read error, no memory for a line) has not ended: the script is
// not taken as what was read before.
TEST(ScriptParser, AStreamThatFailsIsNoScript) {
  std::istringstream script("frames 1\nexpect scene GamePlay\n");
  std::string first;
  std::getline(script, first);
  // One line has been read and another is waiting when the stream breaks. A loop that only reads
  // until getline fails would see this as a normal end; badbit is what tells a loss from the end
  // of the input.
  script.setstate(std::ios::badbit);
  std::vector<ScriptCommand> commands;
  ScriptError error;
  EXPECT_FALSE(ScriptParser::parse(script, commands, error));
  EXPECT_EQ(error.message, "the script could not be read to its end");
}

// The message is the start of the expected one, not all of it. That lets a row stop before a part
// it does not care about, such as the range after "whole number of frames" or the tail of what RE2
// reports.
struct MalformedCase {
  const char* line;
  const char* message;
};

TEST(ScriptParser, AMalformedLineNamesItsLineAndWhatIsWrong) {
  // Several rows sit just outside a limit whose inside is accepted above: 10000001 frames,
  // 31536001 seconds, 1001 repeats. Others are numbers that do not fit the type they are for:
  // 99999999999 is too large for a 32-bit int, and 1e39 is beyond the largest float, about 3.4e38.
  // The word nan is refused although C number parsing would take it.
  const std::vector<MalformedCase> cases = {
      {"jump", "unknown command \"jump\""},
      {"expect", "expect needs what to expect"},
      {"expect weather sunny", "unknown expectation \"weather\""},
      {"frames", "wrong number of arguments: the form is frames N"},
      {"frames 2 3", "wrong number of arguments: the form is frames N"},
      {"frames -1", "\"-1\" is not a whole number of frames"},
      {"frames 1.5", "\"1.5\" is not a whole number of frames"},
      {"wait soon", "\"soon\" is not a number of seconds"},
      {"wait nan", "\"nan\" is not a number of seconds"},
      {"frame-time 0", "\"0\" is not a number of seconds from 0.0001 to 86400 (a day)"},
      // Values that would never finish.
      {"frames 10000001", "\"10000001\" is not a whole number of frames from 0 to 10000000"},
      {"frames 9223372036854775807", "\"9223372036854775807\" is not a whole number of frames from 0 to 10000000"},
      {"wait 1e300", "\"1e300\" is not a number of seconds from 0 to 31536000 (a year)"},
      {"wait 31536001", "\"31536001\" is not a number of seconds from 0 to 31536000 (a year)"},
      {"frame-time 1e-300", "\"1e-300\" is not a number of seconds from 0.0001 to 86400 (a day)"},
      {"frame-time 86401", "\"86401\" is not a number of seconds from 0.0001 to 86400 (a day)"},
      {"pointer-at 1", "wrong number of arguments: the form is pointer-at X Y"},
      {"pointer-at 1 y", "\"y\" is not a canvas coordinate"},
      {"clock 1d", "\"1d\" is not a clock move like +1d, -2h, +30m or +10s"},
      {"clock +1w", "\"+1w\" is not a clock move like +1d, -2h, +30m or +10s"},
      {"clock-set tomorrow", "\"tomorrow\" is not a time"},
      {"advert maybe", "\"maybe\" is not one of ready, unready, unsupported"},
      {"advert-outcome won", "\"won\" is not one of finished, skipped, failed"},
      {"set-pref long Coins 1", "\"long\" is not one of int, float, string"},
      {"set-pref int Coins 1.5", "\"1.5\" is not a whole number"},
      {"set-pref int Coins 99999999999", "\"99999999999\" is not a whole number"},
      {"set-pref float Volume loud", "\"loud\" is not a float"},
      {"set-pref float Volume 1e39", "\"1e39\" is not a float"},
      {"pointer-at 1e300 0", "\"1e300\" is not a canvas coordinate"},
      {"screenshot menu.jpg", "\"menu.jpg\" is not a file name ending in .png"},
      {"screenshot ../menu.png", "\"../menu.png\" is not a file name ending in .png"},
      {"dump everything", "\"everything\" is not one of prefs, tree, log"},
      {"expect active play maybe", "\"maybe\" is not one of yes, no"},
      {"expect color Image red", "\"red\" is not a colour #RRGGBB or #RRGGBBAA"},
      {"expect text-matches X \"[\"", "\"[\" is not a valid regular expression (missing ]: [)"},
      // RE2 has no back-references and repeats at most 1000 times.
      {"expect pref-matches X \"(a)\\1\"", "\"(a)\\1\" is not a valid regular expression (invalid escape sequence"},
      {"expect pref-matches X \"a{1001}\"", "\"a{1001}\" is not a valid regular expression (invalid repetition size"},
      {"expect text play", "wrong number of arguments: the form is expect text OBJECT \"VALUE\""},
      {"tap \"\"", "the object is empty"},
      {"tap \"play", "a quote is not closed"},
  };
  for (const MalformedCase& c : cases) {
    std::istringstream script(std::string("frames 1\n# fine so far\n") + c.line + "\nframes 1\n");
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_FALSE(ScriptParser::parse(script, commands, error)) << c.line;
    EXPECT_EQ(error.line, 3) << c.line;
    // rfind with position 0 can match only at the very start, so this asks whether the message
    // begins with the expected text.
    EXPECT_EQ(error.message.rfind(c.message, 0), 0u) << c.line << " gave: " << error.message;
  }
}

}  // namespace
}  // namespace ww
