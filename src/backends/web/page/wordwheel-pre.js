// The page's side of the game, run inside the game's module before main() (emcc --pre-js):
// one tab at a time through Web Locks, the saved files kept in IndexedDB (IDBFS) and written back
// at most once a second after the game commits, and the hooks of window.wordwheel.
// index.html provides Module.wordwheelPage's notices and the ready promise's resolver.

var wordwheelSaves = {
  dir: '/wordwheel',
  minInterval: 1000,  // ms between two writes to IndexedDB
  dirty: false,
  writing: false,
  timer: null,
  lastWrite: 0,
  failureShown: false,

  // Reads the saved files from IndexedDB into memory: done before the game's first frame.
  load: function () {
    FS.mkdir(wordwheelSaves.dir);
    FS.mount(IDBFS, {}, wordwheelSaves.dir);
    return new Promise(function (resolve) {
      FS.syncfs(true, function (error) {
        if (error) Module.wordwheelPage.problem('Saved progress could not be read (' + error + '); the game starts fresh.');
        resolve();
      });
    });
  },

  // The game committed a frame: write within a second, no more often than once a second.
  committed: function () {
    wordwheelSaves.dirty = true;
    if (wordwheelSaves.timer !== null || wordwheelSaves.writing) return;
    var wait = Math.max(0, wordwheelSaves.lastWrite + wordwheelSaves.minInterval - performance.now());
    wordwheelSaves.timer = setTimeout(wordwheelSaves.write, wait);
  },

  // Writes what changed now, as the tab may be about to go.
  flush: function () {
    if (!wordwheelSaves.dirty || wordwheelSaves.writing) return;
    clearTimeout(wordwheelSaves.timer);
    wordwheelSaves.write();
  },

  write: function () {
    wordwheelSaves.timer = null;
    if (!wordwheelSaves.dirty) return;
    wordwheelSaves.dirty = false;
    wordwheelSaves.writing = true;
    // IDBFS copies every changed file in one IndexedDB transaction: all of it lands or none.
    FS.syncfs(false, function (error) {
      wordwheelSaves.writing = false;
      wordwheelSaves.lastWrite = performance.now();
      if (error) {
        wordwheelSaves.dirty = true;
        if (!wordwheelSaves.failureShown)
          Module.wordwheelPage.problem('Progress cannot be saved in this browser (' + error + '); the game plays on.');
        wordwheelSaves.failureShown = true;
      }
      if (wordwheelSaves.dirty) wordwheelSaves.committed();
    });
  },
};

// One tab plays at a time: a second tab says so and waits; it starts when the first one closes.
function wordwheelTakeTheTab() {
  if (!navigator.locks) return Promise.resolve();
  return new Promise(function (granted) {
    var holdForever = function () { granted(); return new Promise(function () {}); };
    navigator.locks.request('wordwheel', { ifAvailable: true }, function (lock) {
      if (lock) return holdForever();
      Module.wordwheelPage.notice('Wordwheel is already open in another tab. It starts here when that tab is closed.');
      navigator.locks.request('wordwheel', function () {
        Module.wordwheelPage.notice('');
        return holdForever();
      });
    });
  });
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.WORDWHEEL_FONT_DIR = '/fonts';
  FS.mkdir('/fonts');
  FS.createPreloadedFile('/fonts', 'DejaVuSans-Bold.ttf', 'fonts/DejaVuSans-Bold.ttf', true, false);
  FS.createPreloadedFile('/fonts', 'DejaVuSans.ttf', 'fonts/DejaVuSans.ttf', true, false);
  addRunDependency('wordwheel-saves');
  wordwheelTakeTheTab().then(wordwheelSaves.load).then(function () {
    removeRunDependency('wordwheel-saves');
  });
});

Module.wordwheelPage = Object.assign(Module.wordwheelPage || {}, {
  storeCommitted: wordwheelSaves.committed,
  saveNow: wordwheelSaves.flush,
});

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') wordwheelSaves.flush();
});
window.addEventListener('pagehide', wordwheelSaves.flush);

Module.wordwheelPrefs = function () {
  var text = Module.ccall('wordwheel_prefs_json', 'string', [], []);
  return Object.freeze(JSON.parse(text));
};
