/*
 * Draws strings with SDL_ttf by rendering each one whole into a texture and keeping the textures
 * in a least-recently-used cache, limited by count and by bytes. Drawing and asking for the drawn
 * rectangle take the same path: choose a pixel size and wrap width, find or render the texture,
 * then align it in the box, so both agree on the position. Widths are cached separately and decide
 * whether a string wraps. The map of entries, the age list and the byte total describe the same
 * set of textures and must change together.
 */
#include "backends/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace ww {

namespace {
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
// Alpha is left out, so a label that fades keeps using one texture.
uint32_t rgbKey(Color c) { return uint32_t{channel(c.r)} << 16 | uint32_t{channel(c.g)} << 8 | channel(c.b); }
int pixelSize(float sizePixels) { return std::max(1, static_cast<int>(std::lround(sizePixels))); }
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, const std::string& boldFont, const std::string& regularFont)
    : renderer_(renderer), boldPath_(boldFont), regularPath_(regularFont) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return;
  }
  // Opening the bold face here finds a bad path early; 32 is only a first size, since font()
  // resizes the face on demand.
  ok_ = !boldPath_.empty() && font(32, true) != nullptr;
  if (!ok_ && error_.empty()) error_ = "no font to draw text with";
}

SdlText::~SdlText() {
  dropTextures();
  // The fonts must be closed before SDL_ttf is shut down, and the textures above freed while their
  // renderer still exists.
  for (Face* face : {&bold_, &regular_})
    if (face->font) TTF_CloseFont(face->font);
}

size_t SdlText::openFonts() const { return (bold_.font ? 1 : 0) + (regular_.font ? 1 : 0); }

void SdlText::dropTextures() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
  ages_.clear();
  bytes_ = 0;
}

// Each face is opened once and then resized, so the returned font has the requested size only
// until the next call for that face.
TTF_Font* SdlText::font(int size, bool bold) {
  if (regularPath_.empty()) bold = true;
  Face& face = bold ? bold_ : regular_;
  if (!face.font) {
    const std::string& path = bold ? boldPath_ : regularPath_;
    face.font = TTF_OpenFont(path.c_str(), size);
    if (!face.font) {
      // Once construction has succeeded, a later failure leaves error_ alone.
      if (!ok_) error_ = "cannot open the font " + path + ": " + TTF_GetError();
      return nullptr;
    }
    face.size = size;
  }
  if (face.size != size) {
    if (TTF_SetFontSize(face.font, size) != 0) return nullptr;
    face.size = size;
  }
  return face.font;
}

int SdlText::measuredWidth(const std::string& text, int size, bool bold) {
  const auto key = std::make_tuple(text, size, bold);
  if (auto found = widths_.find(key); found != widths_.end()) return found->second;
  int w = 0, h = 0;
  TTF_Font* f = font(size, bold);
  // A failed measurement is cached as 0 too, so it is not retried until the cache is cleared.
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
  if (widths_.size() >= kMaxMeasures) widths_.clear();  // labels rarely change; start again when full
  widths_.emplace(key, w);
  return w;
}

void SdlText::dropOldest() {
  auto oldest = entries_.find(ages_.back());
  bytes_ -= oldest->second.bytes;
  SDL_DestroyTexture(oldest->second.texture);
  entries_.erase(oldest);
  ages_.pop_back();
}

// Runs before the new texture is added, so the newcomer is never evicted by its own arrival; one
// larger than the whole byte limit empties the cache and is still kept.
void SdlText::evictUntilRoom(size_t incomingBytes) {
  while (!ages_.empty() && (entries_.size() >= kMaxTextures || bytes_ + incomingBytes > kMaxTextureBytes)) dropOldest();
}

// The mark is a value of the uses_ counter, not a time. Last uses fall from the front of ages_ to
// the back, so the loop can stop at the first entry recent enough.
void SdlText::dropUnusedSince(uint64_t mark) {
  while (!ages_.empty() && entries_.find(ages_.back())->second.lastUse < mark) dropOldest();
}

const SdlText::Entry* SdlText::lookup(const Key& key, const std::string& text, int size, Color color, bool bold,
                                      int wrap, TextAlign align) {
  ++uses_;
  if (auto found = entries_.find(key); found != entries_.end()) {
    // Splicing moves the list node without invalidating the iterator stored in the entry.
    ages_.splice(ages_.begin(), ages_, found->second.age);
    found->second.lastUse = uses_;
    return &found->second;
  }
  TTF_Font* f = font(size, bold);
  if (!f) return nullptr;
  const SDL_Color ink{channel(color.r), channel(color.g), channel(color.b), 255};
  SDL_Surface* surface = nullptr;
  if (wrap > 0) {
    // The alignment is state of the font, shared by all its strings, so it is set before each
    // wrapped render.
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), ink, static_cast<Uint32>(wrap));
  } else {
    surface = TTF_RenderUTF8_Blended(f, text.c_str(), ink);
  }
  if (!surface) return nullptr;
  const size_t bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
  evictUntilRoom(bytes);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The key goes in first because the entry stores ages_.begin() as its own place in the list.
  ages_.push_front(key);
  bytes_ += bytes;
  return &entries_.emplace(key, Entry{texture, w, h, bytes, ages_.begin(), uses_}).first->second;
}

SdlText::Placed SdlText::place(const std::string& text, const PixelRect& box, float sizePixels, Color color,
                               TextAlign align, bool bold) {
  if (!ok_ || text.empty() || sizePixels < 1) return {};
  const int size = pixelSize(sizePixels);
  int wrap = 0;
  const bool multiLine = text.find('\n') != std::string::npos;
  // One pixel of overflow is tolerated: at size 20 in a box 100 wide, a text of 101 stays on one
  // line and one of 102 wraps at 100. A box narrower than the size wraps only text with a newline,
  // at the size itself.
  if (multiLine ||
      (box.w >= static_cast<float>(size) && static_cast<float>(measuredWidth(text, size, bold)) > box.w + 1))
    wrap = std::max(size, static_cast<int>(box.w));
  // Alignment changes the pixels only of wrapped text, so single lines share one texture across
  // alignments.
  const Key key{text, size, rgbKey(color), bold, wrap, wrap > 0 ? static_cast<int>(align) : 0};
  const Entry* entry = lookup(key, text, size, color, bold, wrap, align);
  if (!entry) return {};
  float x = box.x + (box.w - static_cast<float>(entry->w)) / 2;
  if (align == TextAlign::Left) x = box.x;
  if (align == TextAlign::Right) x = box.x + box.w - static_cast<float>(entry->w);
  const float y = box.y + (box.h - static_cast<float>(entry->h)) / 2;
  return {entry, {std::round(x), std::round(y), static_cast<float>(entry->w), static_cast<float>(entry->h)}};
}

float SdlText::width(const std::string& text, float sizePixels, bool bold) {
  if (!ok_ || text.empty() || sizePixels < 1) return 0;
  return static_cast<float>(measuredWidth(text, pixelSize(sizePixels), bold));
}

// May render and cache the texture, which a following draw with the same arguments can then reuse.
PixelRect SdlText::drawnRect(const std::string& text, const PixelRect& box, float sizePixels, Color color,
                             TextAlign align, bool bold) {
  return place(text, box, sizePixels, color, align, bold).at;
}

void SdlText::draw(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align,
                   bool bold) {
  const Placed placed = place(text, box, sizePixels, color, align, bold);
  if (!placed.entry) return;
  // Set on every draw, because colours differing only in alpha share this texture.
  SDL_SetTextureAlphaMod(placed.entry->texture, channel(color.a));
  const SDL_FRect dst{placed.at.x, placed.at.y, placed.at.w, placed.at.h};
  SDL_RenderCopyF(renderer_, placed.entry->texture, nullptr, &dst);
}

}  // namespace ww
