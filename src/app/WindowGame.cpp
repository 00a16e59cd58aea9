// Built with the SDL front end only (WORDWHEEL_HAVE_SDL).
#ifdef WORDWHEEL_HAVE_SDL

#include "app/WindowGame.h"

#include <utility>

#include "app/AdvertLook.h"
#include "platform/BackControl.h"
#include "backends/sdl/SdlWindow.h"
#include "state/SavedState.h"

namespace ww {

WindowGame::WindowGame(const ProgramOptions& options, SdlWindow& window, AudioOut& audio, LinkOpener& links,
                       ScreenDescription* screen)
    : window_(window),
      screen_(screen ? *screen : unread_),
      program_(options, Program::Mode::Windowed, {audio, adverts_, links, window.painter(), screen_}) {
  program_.onWorldBuilt([this](World& world) {
    world.addOverlay(adverts_);
    if (drawNotice_) world.addOverlay(notice_);
    world.viewport().resize(window_.pixelWidth(), window_.pixelHeight());
  });
  // The advert card in the theme chosen now (the menus can change it while the game runs).
  adverts_.setLook([this] { return advertLook(themePalette(SavedState(program_.prefs()).theme())); });
}

bool WindowGame::start(std::string& error) { return program_.start(error); }

bool WindowGame::frame(double seconds) {
  const SdlWindow::Input input = window_.pollEvents();
  if (input.quit) return false;
  World& world = program_.world();
  world.viewport().resize(window_.pixelWidth(), window_.pixelHeight());
  handleBack(input.back || backPressed_);
  backPressed_ = false;
  for (ScreenRequest& request : screen_.takeRequests()) requests_.push_back(std::move(request));
  if (!tapPending_) keyboard_.beforeFrame(world, input.keys, window_.pointerHeld(), std::exchange(requests_, {}));
  // While a key's tap or a typed word holds the pointer, the mouse's events of the frame are dropped.
  std::vector<PointerEvent> pointer = window_.pointerEventsForFrame();
  if (!tapPending_ && !keyboard_.holdsPointer())
    for (const PointerEvent& e : pointer) world.queuePointer(e);
  program_.runFrame(seconds);
  tellFocus();
  if (window_.draw(program_.world())) ++framesPresented_;
  return true;
}

// The description's reader moves its own focus with the keyboard's ring.
void WindowGame::tellFocus() {
  const DescribedControl* control = screen_.current().controlFor(keyboard_.focused());
  const std::string id = control ? control->id : std::string();
  if (id == toldFocus_) return;
  toldFocus_ = id;
  screen_.focusOn(id);
}

bool WindowGame::backIsTaken() {
  const World& world = program_.world();
  return world.overlayShown() || BackControl::target(world) != nullptr;
}

void WindowGame::handleBack(bool back) {
  World& world = program_.world();
  if (tapPending_) {
    world.queuePointer({PointerEvent::Kind::Up, tapAt_});
    tapPending_ = false;
    return;
  }
  if (!back || window_.pointerHeld() || keyboard_.holdsPointer() || world.overlayShown()) return;
  if (GameObject* control = BackControl::target(world)) {
    tapAt_ = world.drawnRect(*control).centre();
    tapPending_ = true;
    world.queuePointer({PointerEvent::Kind::Move, tapAt_});
    world.queuePointer({PointerEvent::Kind::Down, tapAt_});
  }
}

}  // namespace ww

#endif
