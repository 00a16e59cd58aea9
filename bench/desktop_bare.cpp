// The bare SDL2 program bench_desktop measures the game beside: linked with SDL2 alone, so its
// shared libraries, memory and start-up are what any SDL2 window costs and nothing of the game's.
//
//   bench_desktop_bare           (a cleared window)
//   bench_desktop_bare --quad    (and one textured quad a frame)
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The same window as the game's (title, flags, hints, renderer), cleared to black and presented,
// 60 times a second when vsync does not pace it, until the window is closed or SIGTERM comes.
// With `quad`, it also draws one small textured quad a frame: the least any program that draws
// pays (a software GL compiles its first pipeline then).
int bareProgram(bool quad) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Wordwheel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  SDL_RendererInfo info;
  // As the game does: the software renderer's vsync on a window surface does not wait.
  const bool vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                     std::string(info.name) != "software";
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
  const std::vector<uint32_t> white(64, 0xFFFFFFFFu);
  SDL_UpdateTexture(texture, nullptr, white.data(), 8 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto next = Clock::now();
  for (bool quit = false; !quit;) {
    for (SDL_Event e; SDL_PollEvent(&e);) quit = quit || e.type == SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (quad) {
      const SDL_FRect at{100, 100, 64, 64};
      SDL_RenderCopyF(renderer, texture, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    if (vsync) continue;
    next += std::chrono::microseconds(16667);
    if (next < Clock::now()) next = Clock::now();
    std::this_thread::sleep_until(next);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return bareProgram(argc >= 2 && std::string(argv[1]) == "--quad"); }
