#include "backends/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace ww {

namespace {
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
uint32_t rgbKey(Color c) { return uint32_t{channel(c.r)} << 16 | uint32_t{channel(c.g)} << 8 | channel(c.b); }

TTF_Font* openFont(const std::string& path, std::string& error) {
  if (path.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), 32);
  if (!font) error = "cannot open the font " + path + ": " + TTF_GetError();
  return font;
}
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, const std::string& boldFont, const std::string& regularFont)
    : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return;
  }
  bold_ = openFont(boldFont, error_);
  std::string ignored;
  regular_ = openFont(regularFont, ignored);
}

SdlText::~SdlText() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  if (regular_) TTF_CloseFont(regular_);
  if (bold_) TTF_CloseFont(bold_);
}

void SdlText::evictUntilRoom(size_t incomingBytes) {
  while (!ages_.empty() && (entries_.size() >= kMaxTextures || bytes_ + incomingBytes > kMaxTextureBytes)) {
    auto oldest = entries_.find(ages_.back());
    bytes_ -= oldest->second.bytes;
    SDL_DestroyTexture(oldest->second.texture);
    entries_.erase(oldest);
    ages_.pop_back();
  }
}

const SdlText::Entry* SdlText::lookup(const Key& key, const std::string& text, int size, Color color, bool bold,
                                      int wrap, TextAlign align) {
  if (auto found = entries_.find(key); found != entries_.end()) {
    ages_.splice(ages_.begin(), ages_, found->second.age);
    return &found->second;
  }
  TTF_Font* font = bold || !regular_ ? bold_ : regular_;
  TTF_SetFontSize(font, size);
  const SDL_Color ink{channel(color.r), channel(color.g), channel(color.b), 255};
  SDL_Surface* surface = nullptr;
  if (wrap > 0) {
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, static_cast<Uint32>(wrap));
  } else {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), ink);
  }
  if (!surface) return nullptr;
  const size_t bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
  evictUntilRoom(bytes);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ages_.push_front(key);
  bytes_ += bytes;
  return &entries_.emplace(key, Entry{texture, w, h, bytes, ages_.begin()}).first->second;
}

void SdlText::draw(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align,
                   bool bold) {
  if (!bold_ || text.empty() || sizePixels < 1) return;
  const int size = std::max(1, static_cast<int>(std::lround(sizePixels)));
  TTF_Font* font = bold || !regular_ ? bold_ : regular_;
  int wrap = 0;
  const bool multiLine = text.find('\n') != std::string::npos;
  if (multiLine || box.w >= static_cast<float>(size)) {
    int w = 0, h = 0;
    TTF_SetFontSize(font, size);
    if (multiLine || (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && static_cast<float>(w) > box.w + 1))
      wrap = std::max(size, static_cast<int>(box.w));
  }
  const Key key{text, size, rgbKey(color), bold, wrap, wrap > 0 ? static_cast<int>(align) : 0};
  const Entry* entry = lookup(key, text, size, color, bold, wrap, align);
  if (!entry) return;
  SDL_SetTextureAlphaMod(entry->texture, channel(color.a));
  float x = box.x + (box.w - static_cast<float>(entry->w)) / 2;
  if (align == TextAlign::Left) x = box.x;
  if (align == TextAlign::Right) x = box.x + box.w - static_cast<float>(entry->w);
  const float y = box.y + (box.h - static_cast<float>(entry->h)) / 2;
  const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(entry->w), static_cast<float>(entry->h)};
  SDL_RenderCopyF(renderer_, entry->texture, nullptr, &dst);
}

}  // namespace ww
