// The bench's baseline in the browser: an SDL2 window on the page's canvas, as the game opens it
// (540 x 960, resizable, at the device's pixel ratio, accelerated and vsynced), that only clears
// and presents, one frame per animation frame. Built with the same toolchain and served the same
// way as the game (bench/web/run).
#include <SDL.h>
#include <emscripten.h>

namespace {

SDL_Renderer* renderer = nullptr;
bool presented = false;

void frame() {
  const double start = emscripten_get_now();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  if (!presented) EM_ASM({ performance.mark("first-frame"); });
  presented = true;
  EM_ASM({ if (window.wordwheelBench) window.wordwheelBench.push([$0, $1]); }, start, emscripten_get_now());
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
