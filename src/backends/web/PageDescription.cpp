// Built for the browser only.
#ifdef __EMSCRIPTEN__

#include "backends/web/PageDescription.h"

#include <emscripten.h>

#include <utility>

#include "backends/web/DescriptionJson.h"

namespace ww {

PageDescription* PageDescription::page_ = nullptr;

PageDescription::PageDescription() {
  page_ = this;
  reducedMotion_ = EM_ASM_INT({
    return Module.wordwheelDescription ? Module.wordwheelDescription.reducedMotion() : 0;
  });
}

PageDescription::~PageDescription() {
  if (page_ == this) page_ = nullptr;
}

void PageDescription::described(const DescribedScreen& screen) {
  const std::string json = DescriptionJson::of(screen);
  EM_ASM({ if (Module.wordwheelDescription) Module.wordwheelDescription.describe(UTF8ToString($0)); }, json.c_str());
}

void PageDescription::announce(const std::string& text) {
  EM_ASM({ if (Module.wordwheelDescription) Module.wordwheelDescription.announce(UTF8ToString($0)); }, text.c_str());
}

void PageDescription::focusOn(const std::string& controlId) {
  EM_ASM({ if (Module.wordwheelDescription) Module.wordwheelDescription.focus(UTF8ToString($0)); },
         controlId.c_str());
}

std::vector<ScreenRequest> PageDescription::takeRequests() { return std::exchange(requests_, {}); }

void PageDescription::ask(ScreenRequest::Kind kind, const std::string& controlId) {
  // A control the description no longer holds was pressed just as it went: nothing to press.
  if (const DescribedControl* control = current().control(controlId)) requests_.push_back({kind, *control, {}});
}

void PageDescription::pressed(const std::string& controlId) { ask(ScreenRequest::Kind::Press, controlId); }

void PageDescription::focused(const std::string& controlId) { ask(ScreenRequest::Kind::Focus, controlId); }

}  // namespace ww

extern "C" {

// The page's layer: a control pressed or focused, by its id.
EMSCRIPTEN_KEEPALIVE void wordwheel_description_press(const char* id) {
  if (ww::PageDescription* page = ww::PageDescription::page()) page->pressed(id);
}

EMSCRIPTEN_KEEPALIVE void wordwheel_description_focus(const char* id) {
  if (ww::PageDescription* page = ww::PageDescription::page()) page->focused(id);
}

// A key typed with the focus on the layer: a letter ('A'..'Z'), or 1 Backspace, 2 Enter, 3 Space.
EMSCRIPTEN_KEEPALIVE void wordwheel_description_key(int key) {
  ww::PageDescription* page = ww::PageDescription::page();
  if (!page) return;
  using Kind = ww::KeyPress::Kind;
  if (key >= 'A' && key <= 'Z') page->typed(ww::KeyPress::of(static_cast<char>(key)));
  if (key == 1) page->typed(ww::KeyPress::key(Kind::Backspace));
  if (key == 2) page->typed(ww::KeyPress::key(Kind::Enter));
  if (key == 3) page->typed(ww::KeyPress::key(Kind::Space));
}

// prefers-reduced-motion, as the page reads it now.
EMSCRIPTEN_KEEPALIVE void wordwheel_description_motion(int reduced) {
  if (ww::PageDescription* page = ww::PageDescription::page()) page->setReducedMotion(reduced != 0);
}
}

#endif
