// The page's side of the game, run inside the game's module before main() (emcc --pre-js): the
// saved files kept in IndexedDB (IDBFS) and written back at most once a second after the game
// commits, and the hooks of window.wordwheel. index.html provides Module.wordwheelPage: its
// notices, the ready promise's resolver, the fonts and the one-tab lock.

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

Module.preRun = Module.preRun || [];
// WebGL keeps the drawing buffer between frames, so a frame that changed a little redraws only what
// changed (the game checks that the buffer was kept and draws changed frames whole where it was not).
Module.preRun.push(function () {
  if (typeof EGL !== 'undefined') EGL.contextAttributes.preserveDrawingBuffer = true;
});
// The page took the tab and fetched the fonts while the game's code loaded (index.html); main()
// runs once those are in and the saved files are read.
Module.preRun.push(function () {
  ENV.WORDWHEEL_FONT_DIR = '/fonts';
  addRunDependency('wordwheel-start');
  Module.wordwheelPage.fonts.then(function (fonts) {
    FS.mkdir('/fonts');
    fonts.forEach(function (font) { FS.writeFile('/fonts/' + font.name, font.bytes); });
    return Module.wordwheelPage.tab;
  }).then(wordwheelSaves.load).then(function () {
    // Another tab took the game over while this one loaded: it does not start.
    if (Module.wordwheelPage.stopped) return;
    removeRunDependency('wordwheel-start');
  }, function (error) {
    Module.wordwheelPage.failed(String(error));
  });
});

Module.wordwheelPage = Object.assign(Module.wordwheelPage || {}, {
  storeCommitted: wordwheelSaves.committed,
  saveNow: wordwheelSaves.flush,
  // Writes the saved files now and resolves once IndexedDB holds them (the tab gives the game up
  // to another; the game has closed its store).
  saveAndSettle: function () {
    wordwheelSaves.dirty = true;
    wordwheelSaves.flush();
    return new Promise(function (resolve) {
      (function settled() {
        if (!wordwheelSaves.dirty && !wordwheelSaves.writing && wordwheelSaves.timer === null) resolve();
        else setTimeout(settled, 20);
      })();
    });
  },
});

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') wordwheelSaves.flush();
});
window.addEventListener('pagehide', wordwheelSaves.flush);

Module.wordwheelPrefs = function () {
  var text = Module.ccall('wordwheel_prefs_json', 'string', [], []);
  return Object.freeze(JSON.parse(text));
};
