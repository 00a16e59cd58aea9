#ifdef WORDWHEEL_HAVE_SDL
// The browser's fonts are cut down to the glyphs the game draws (scripts/lib/subset-fonts.py, as
// the browser build runs it): every character of the levels, the meanings, the captions and every
// label of every scene has its glyph in both cut fonts, and each draws and kerns exactly as from
// the whole font.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "backends/ScratchDir.h"
#include "backends/sdl/FontLocator.h"
#include "levels/LevelCatalogue.h"
#include "levels/WordMeanings.h"
#include "platform/Label.h"
#include "platform/World.h"
#include "screen/LevelCaptions.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

// The code points of UTF-8 text (the game's texts are valid UTF-8).
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(c);
    i += static_cast<size_t>(length);
  }
  return out;
}

// Every text of the game: the levels' listing, the meanings, the captions, and every label of
// every scene as it is built.
std::vector<std::string> gameTexts() {
  std::vector<std::string> texts{LevelCatalogue::listing()};
  for (const WordMeaning& m : WordMeanings::all()) texts.insert(texts.end(), {m.word, m.partOfSpeech, m.lemma, m.definition});
  for (const SubPack& pack : subPacks()) texts.emplace_back(pack.word);
  GameHarness game;
  game.start();
  for (const std::string& scene : game.world().scenes().names()) {
    game.loadScene(scene);
    for (const auto& root : game.world().roots())
      for (const Label* label : root->getInChildren<Label>()) texts.push_back(label->text);
  }
  return texts;
}

class FontSubsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v pyftsubset >/dev/null 2>&1") != 0) GTEST_SKIP() << "pyftsubset (fonttools) is not installed";
    whole = FontLocator::find();
    ASSERT_FALSE(whole.bold.empty());
    const std::string source = sourceDir();
    const ChildProcess::Finished run = ChildProcess::runToEnd(
        {source + "/scripts/lib/subset-fonts.py", "--from", fs::path(whole.bold).parent_path().string(), "--to",
         dir.path(), "--text-from", source + "/src", "--text-from", source + "/data",
         fs::path(whole.bold).filename().string(), fs::path(whole.regular).filename().string()},
        ChildProcess::Options{
            .inPath = "/dev/null", .outPath = "", .errPath = dir.file("subset.err"), .runAs = {}, .env = {}});
    ASSERT_EQ(run.status, 0) << run.err;
    cut = {dir.file(fs::path(whole.bold).filename().string()), dir.file(fs::path(whole.regular).filename().string())};
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  }
  void TearDown() override {
    if (TTF_WasInit()) TTF_Quit();
  }

  ScratchDir dir;
  FontFiles whole;
  std::vector<std::string> cut;
};

TEST_F(FontSubsetTest, EveryCharacterOfTheGamesTextsHasItsGlyph) {
  std::set<char32_t> used;
  for (const std::string& text : gameTexts())
    for (char32_t c : codePoints(text)) used.insert(c);
  ASSERT_GT(used.size(), 60u) << "the letters, digits and punctuation of the game's texts";
  for (const std::string& file : cut) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
    ASSERT_TRUE(font) << TTF_GetError();
    std::string missing;
    for (char32_t c : used)
      if (c >= 0x20 && !TTF_GlyphIsProvided32(font, c)) missing += "U+" + std::to_string(static_cast<unsigned>(c)) + " ";
    TTF_CloseFont(font);
    EXPECT_EQ(missing, "") << file << " lacks these characters (decimal code points)";
  }
  EXPECT_LT(fs::file_size(cut[0]) + fs::file_size(cut[1]), (fs::file_size(whole.bold) + fs::file_size(whole.regular)) / 5)
      << "the cut fonts are a fraction of the whole ones";
}

// What the browser's SDL_ttf (built without HarfBuzz) draws text from: each glyph, and the
// kerning of each pair from the font's kern table. Both are the whole font's, for every character
// the game's texts use, at a small and a large size.
TEST_F(FontSubsetTest, EachKeptGlyphAndEachPairsKerningIsTheWholeFonts) {
  std::set<char32_t> used;
  for (const std::string& text : gameTexts())
    for (char32_t c : codePoints(text))
      if (c >= 0x20) used.insert(c);
  const std::pair<std::string, std::string> pairs[] = {{whole.bold, cut[0]}, {whole.regular, cut[1]}};
  for (const auto& [wholeFile, cutFile] : pairs)
    for (int size : {17, 48}) {
      TTF_Font* a = TTF_OpenFont(wholeFile.c_str(), size);
      TTF_Font* b = TTF_OpenFont(cutFile.c_str(), size);
      ASSERT_TRUE(a && b) << TTF_GetError();
      int kerned = 0;
      for (char32_t c : used) {
        SDL_Surface* x = TTF_RenderGlyph32_Blended(a, c, SDL_Color{255, 255, 255, 255});
        SDL_Surface* y = TTF_RenderGlyph32_Blended(b, c, SDL_Color{255, 255, 255, 255});
        ASSERT_TRUE(x && y) << TTF_GetError();
        bool same = x->w == y->w && x->h == y->h;
        for (int row = 0; row < x->h && same; ++row)
          same = std::memcmp(static_cast<uint8_t*>(x->pixels) + row * x->pitch,
                             static_cast<uint8_t*>(y->pixels) + row * y->pitch, static_cast<size_t>(x->w) * 4) == 0;
        EXPECT_TRUE(same) << "U+" << static_cast<unsigned>(c) << " at " << size << " px from " << cutFile;
        SDL_FreeSurface(x);
        SDL_FreeSurface(y);
        for (char32_t next : used) {
          const int k = TTF_GetFontKerningSizeGlyphs32(a, c, next);
          ASSERT_EQ(k, TTF_GetFontKerningSizeGlyphs32(b, c, next))
              << "the kerning of U+" << static_cast<unsigned>(c) << " U+" << static_cast<unsigned>(next) << " at " << size;
          kerned += k != 0;
        }
      }
      EXPECT_GT(kerned, 50) << "pairs kerned at " << size << " px: the kerning is there to compare";
      TTF_CloseFont(a);
      TTF_CloseFont(b);
    }
}

}  // namespace
}  // namespace ww::test
#endif
