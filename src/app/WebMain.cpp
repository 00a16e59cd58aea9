// The game in the browser: the same window, scenes and store as on the desktop, on the page's
// canvas. The page (src/backends/web/page) has taken the one-tab lock and loaded the saved files
// from IndexedDB before main() runs; the browser then calls one frame per animation frame.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <memory>
#include <string>

#include "app/LaterLinks.h"
#include "app/WindowGame.h"
#include "backends/SqliteStore.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/web/PageDescription.h"
#include "backends/web/PrefsJson.h"
#include "backends/web/WebLinkOpener.h"
#include "backends/web/WebPage.h"
#include "scenes/SceneKit.h"
#include "state/PrefKeys.h"

namespace ww {

namespace {

// Where the page mounts the files it keeps in IndexedDB.
constexpr const char* kDataDir = "/wordwheel";

class WebSession {
 public:
  // The drawing context first, in a task of its own: its creation is the longest single step of
  // the start, and the page stays responsive between it and the game's start.
  bool openWindow(std::string& error) {
    if (!window_.open(SdlWindow::Options{}, error)) return false;
    window_.takeBackBufferAsKept(WebPage::drawingBufferKept());
    return true;
  }

  bool start(std::string& error) {
    ProgramOptions options;
    options.dataDir = kDataDir;
    game_ = std::make_unique<WindowGame>(options, window_, audio_, links_, &description_);
    // The page shows the notice of progress that cannot be saved in words of its own.
    game_->drawSaveNotice(false);
    // The page copies the files to IndexedDB between frames: a rollback journal is gone by the end
    // of each commit, so the copy is always one whole database (a WAL pair could be copied torn).
    SqliteStore::Options store;
    store.journalMode = JournalMode::Delete;
    game_->program().setStoreOptions(store);
    if (!game_->start(error)) return false;
    opener_ = std::make_unique<WebLinkOpener>(game_->program().log());
    links_.attach(*opener_);
    page_ = std::make_unique<WebPage>(commitsWritten());
    WebPage::showStore(&game_->program().prefs());
    return true;
  }

  void frame() {
    const double now = emscripten_get_now();
    const double seconds = last_ < 0 ? 1.0 / 60 : (now - last_) / 1000;
    last_ = now;
    // The sound device opens in the frame after the first one, which is on screen by then (opened in
    // the first frame's callback, it held that frame back); the page resumes it at the first tap.
    if (!audioOpened_ && game_->framesPresented() > 0) {
      audioOpened_ = true;
      audio_.open(game_->program().log());
    }
    // The page is going away (SDL hears it as a quit): whatever is committed is saved now. The
    // browser, not the game, decides when the tab closes, so the frames go on if it stays.
    if (!game_->frame(seconds)) {
      page_->tellCommits(commitsWritten());
      WebPage::saveNow();
      return;
    }
    page_->afterFrame(game_->framesPresented(), commitsWritten());
    rememberTheme();
    tellThePageAboutTheSave();
    WebPage::recordFrame(now, emscripten_get_now());
  }

  long long commitsWritten() {
    const SqliteStore* store = game_->program().saveFile();
    return store ? store->commitsWritten() : 0;
  }

  // The page paints the player's backdrop while the game loads next time.
  void rememberTheme() {
    const int theme = keys::kThemePrefs.read(game_->program().prefs());
    if (theme == shownTheme_) return;
    shownTheme_ = theme;
    const ThemePalette& palette = themePalette(theme);
    WebPage::rememberBackdrop(palette.backgroundTop, palette.backgroundBottom);
  }

  // The page's copy of the save in IndexedDB could not be written, or can again.
  void copyFailed(const std::string& why, bool full) {
    if (SqliteStore* store = game_ ? game_->program().saveFile() : nullptr)
      store->copyFailed(kCopy, SqliteStoreProblem(full ? SqliteStoreProblem::Kind::DiskFull
                                                       : SqliteStoreProblem::Kind::DiskError,
                                                  why));
  }
  void copyWorks() {
    if (SqliteStore* store = game_ ? game_->program().saveFile() : nullptr) store->copyWorks();
  }

  // Another tab takes the game over: the store is committed and closed, and no frame runs again.
  void stop() {
    stopped_ = true;
    emscripten_cancel_main_loop();
    WebPage::showStore(nullptr);
    if (game_) game_->finish();
  }

  // True when the game takes the back gesture (handled next frame); false when nothing in the
  // game would (the main menu), so the page lets the browser go back.
  // Another tab took the game over before it started here.
  bool stopped() const { return stopped_; }

  bool pressBack() {
    if (!game_ || !game_->backIsTaken()) return false;
    game_->pressBack();
    return true;
  }

 private:
  static constexpr const char* kCopy = "the browser's storage (IndexedDB)";

  // The notice's words when they change, and once a level is finished the browser is asked to keep
  // the save under storage pressure.
  void tellThePageAboutTheSave() {
    const std::string notice = game_->saveNotice().text();
    if (notice != noticeShown_) {
      EM_ASM({ Module.wordwheelPage.saveNotice(UTF8ToString($0)); }, notice.c_str());
      noticeShown_ = notice;
    }
    if (!keepAsked_ && keys::kUnlock.read(game_->program().prefs()) >= 2) {
      keepAsked_ = true;
      EM_ASM({ Module.wordwheelPage.levelFinished(); });
    }
  }

  SdlWindow window_;
  SdlAudio audio_;
  LaterLinks links_;
  PageDescription description_;
  std::unique_ptr<WindowGame> game_;
  std::unique_ptr<WebLinkOpener> opener_;
  std::unique_ptr<WebPage> page_;
  std::string noticeShown_;
  bool keepAsked_ = false;
  bool audioOpened_ = false;
  bool stopped_ = false;
  double last_ = -1;
  int shownTheme_ = -1;
};

WebSession& session() {
  // Lives as long as the page: the browser never returns from the main loop.
  static WebSession* instance = new WebSession;
  return *instance;
}

void runFrame() { session().frame(); }

}  // namespace

}  // namespace ww

extern "C" {

// wordwheel.prefs(): the stored keys and values as JSON, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* wordwheel_prefs_json() {
  static std::string json;
  const ww::PrefStore* store = ww::WebPage::shownStore();
  json = store ? ww::PrefsJson::of(*store) : "{}";
  return json.c_str();
}

// The browser's back gesture: handled as Escape in the next frame (1), or nothing in the game takes
// it and the page should leave (0).
EMSCRIPTEN_KEEPALIVE int wordwheel_back() { return ww::session().pressBack() ? 1 : 0; }

// Another tab plays from now on: this one saves and stops.
EMSCRIPTEN_KEEPALIVE void wordwheel_stop() { ww::session().stop(); }

// The page's writer of the save to IndexedDB: a write failed (full: the storage quota was reached),
// or one worked again after failing.
EMSCRIPTEN_KEEPALIVE void wordwheel_copy_failed(const char* why, int full) { ww::session().copyFailed(why, full != 0); }
EMSCRIPTEN_KEEPALIVE void wordwheel_copy_works() { ww::session().copyWorks(); }
}

namespace {

void failed(const std::string& error) { EM_ASM({ Module.wordwheelPage.failed(UTF8ToString($0)); }, error.c_str()); }

// The store, the world and the first scene, in the task after the window's; the frames follow.
void startTheGame(void*) {
  if (ww::session().stopped()) return;
  std::string error;
  if (!ww::session().start(error)) return failed(error);
  emscripten_set_main_loop(ww::runFrame, 0, false);
}

}  // namespace

int main() {
  std::string error;
  if (!ww::session().openWindow(error)) {
    failed(error);
    return 1;
  }
  emscripten_async_call(startTheGame, nullptr, 0);
  return 0;
}

#endif
