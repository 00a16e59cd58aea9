// No file of src/ outside state/ spells a saved key: every read and write goes through the
// declarations of state/PrefKeys.h, so a key's name, type and range are in one place.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/PrefKeys.h"
#include "support/BuildPaths.h"
#include "support/Files.h"

namespace ww::test {
namespace {

// The offset points at the literal's start in the source, which for a raw string is its R. The
// line number in a failure message is counted from it.
struct Literal {
  std::string text;  // as written between the quotes, escapes left as they are
  size_t offset;
};

// A quote in 1'000'000 separates digits; anywhere else it opens a character literal.
bool separatesDigits(std::string_view source, size_t quote) {
  // Walks back over letters, digits, underscores and quotes to the start of the token. From the
  // second quote of 1'000'000 that is the 1, a digit, so the quote separates. From the quote in
  // L'x' it is the L, so a character literal opens.
  size_t start = quote;
  while (start > 0 && (std::isalnum(static_cast<unsigned char>(source[start - 1])) || source[start - 1] == '_' ||
                       source[start - 1] == '\''))
    --start;
  return start < quote && std::isdigit(static_cast<unsigned char>(source[start]));
}

// The end of the quoted run that opens at `open`, just past its closing quote.
size_t endOfQuoted(std::string_view source, size_t open) {
  const char quote = source[open];
  // A backslash takes the next character with it, so an escaped quote does not end the run. A line
  // break does end it, so a stray quote costs no more than its own line.
  size_t at = open + 1;
  while (at < source.size() && source[at] != quote && source[at] != '\n') at += source[at] == '\\' ? 2 : 1;
  // An escape at the very end of the source can step past it, so the result is held to the
  // source's size.
  return std::min(at + 1, source.size());
}

// The string literals of C++ source, outside comments and character literals; raw strings too.
std::vector<Literal> stringLiterals(std::string_view source) {
  std::vector<Literal> out;
  size_t at = 0;
  // Each branch jumps behind the whole construct it recognises. Comment marks inside a string are
  // therefore never seen as a comment, nor quotes inside a comment as a string.
  while (at < source.size()) {
    const std::string_view rest = source.substr(at);
    if (rest.starts_with("//")) {
      at = std::min(source.find('\n', at), source.size());
    } else if (rest.starts_with("/*")) {
      const size_t close = source.find("*/", at + 2);
      at = close == std::string_view::npos ? source.size() : close + 2;
    } else if (rest.starts_with("R\"") && (at == 0 || !std::isalnum(static_cast<unsigned char>(source[at - 1])))) {
      const size_t paren = source.find('(', at + 2);
      if (paren == std::string_view::npos) break;
      // A raw string ends at its own delimiter: one opened with R"x( closes at )x", and plain
      // quotes in between belong to its text.
      const std::string close = ")" + std::string(source.substr(at + 2, paren - at - 2)) + "\"";
      const size_t end = source.find(close, paren + 1);
      // Without its end a raw string leaves nothing reliable to read behind it, so the scan stops
      // with the literals found so far.
      if (end == std::string_view::npos) break;
      out.push_back({std::string(source.substr(paren + 1, end - paren - 1)), at});
      at = end + close.size();
    } else if (source[at] == '"') {
      const size_t end = endOfQuoted(source, at);
      // Both quotes are taken off: "level" at offset 0 ends at 7, which leaves 7 - 0 - 2 = 5
      // characters.
      out.push_back({std::string(source.substr(at + 1, end - at - 2)), at});
      at = end;
    } else if (source[at] == '\'' && !separatesDigits(source, at)) {
      at = endOfQuoted(source, at);
    } else {
      ++at;
    }
  }
  return out;
}

std::vector<std::string> textsOf(std::string_view source) {
  std::vector<std::string> texts;
  for (const Literal& literal : stringLiterals(source)) texts.push_back(literal.text);
  return texts;
}

// The sweep below is worth as much as the scanner, so the awkward inputs are pinned here: a quote
// as a character, digit separators, escaped quotes, slashes inside a string and a raw string with
// quotes in it.
TEST(SavedKeyLiterals, TheScannerFindsStringsInCodeAndNoneInCommentsOrCharacters) {
  struct Case {
    const char* source;
    std::vector<std::string> literals;
  } cases[] = {
      {"prefs.getInt(\"level\");", {"level"}},
      {"// reads \"level\"\nint x;", {}},
      {"/* \"level\"\n \"Coins\" */ f(\"sound\");", {"sound"}},
      {"char q = '\"'; g(\"Coins\");", {"Coins"}},
      {"char e = '\\''; g(\"Coins\");", {"Coins"}},
      {"int n = 1'000'000; h(\"music\");", {"music"}},
      {"s(\"a\\\"level\\\"b\");", {"a\\\"level\\\"b"}},
      {"s(\"http://example.org\"); t(\"unlock\");", {"http://example.org", "unlock"}},
      {"auto r = R\"x(say \"level\")x\"; u(\"giftcnt\");", {"say \"level\"", "giftcnt"}},
      {"#include \"state/PrefKeys.h\"\n", {"state/PrefKeys.h"}},
  };
  for (const Case& c : cases) EXPECT_EQ(textsOf(c.source), c.literals) << c.source;
}

TEST(SavedKeyLiterals, NoFileOutsideStateSpellsASavedKey) {
  std::set<std::string> names;
  // The names come from the declarations, so a new key in kAllKeys is covered without a change
  // here.
  for (const keys::AnyKey& key : keys::kAllKeys) names.insert(keys::nameOf(key));
  const std::filesystem::path src = std::filesystem::path(test::sourceDir()) / "src";
  size_t files = 0;
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::filesystem::path& path = entry.path();
    const std::string ext = path.extension().string();
    if (!entry.is_regular_file() || !(ext == ".h" || ext == ".cpp" || ext == ".in")) continue;
    // Skips just the files that lie directly in src/state; a folder below it would be scanned.
    if (path.parent_path() == src / "state") continue;
    ++files;
    const std::string source = readFile(path);
    for (const Literal& literal : stringLiterals(source)) {
      // The whole literal has to equal a key's name, so a longer text that merely contains one is
      // not reported.
      if (!names.count(literal.text)) continue;
      const auto line = 1 + std::count(source.begin(), source.begin() + static_cast<long>(literal.offset), '\n');
      found.push_back(std::filesystem::relative(path, src).string() + ":" + std::to_string(line) + ": \"" +
                      literal.text + "\"");
    }
  }
  // Guards against an empty pass: a sweep that read few or no files would find no offending
  // literal either.
  EXPECT_GT(files, 100u) << "the sources were not found under " << src;
  for (const std::string& where : found) ADD_FAILURE() << where << " spells a saved key: use its keys:: declaration";
}

}  // namespace
}  // namespace ww::test
