// Built for the browser only.
#ifdef __EMSCRIPTEN__

#include "backends/web/WebLinkOpener.h"

#include <emscripten.h>

#include "platform/Log.h"
#include "platform/WebLink.h"

namespace ww {

bool WebLinkOpener::open(const std::string& url) {
  if (!isWebLink(url)) {
    log_.warning(refusedLinkMessage(url));
    return false;
  }
  // The URL reaches the page as a string argument, never as code.
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  return true;
}

}  // namespace ww

#endif
