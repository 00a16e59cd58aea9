#pragma once
// Writes src/platform/FontMetricsTable.cpp from the font files the game draws with: each glyph's
// advance for the characters the game's texts use (printable ASCII, Latin-1 and a few marks of
// punctuation), and the line's ascent and descent, in font units, read through SDL_ttf at one pixel
// per font unit with hinting off.
//
//   std::string error;
//   std::cout << fontMetricsSource(fonts.bold, fonts.regular, error);
#include <string>
#include <vector>

namespace ww::tools {

// The characters the table holds, in order.
std::vector<char32_t> tabledCharacters();
// The generated source, or "" with a reason when a font cannot be read.
std::string fontMetricsSource(const std::string& boldFont, const std::string& regularFont, std::string& error);

}  // namespace ww::tools
