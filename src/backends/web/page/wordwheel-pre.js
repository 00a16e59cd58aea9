// The page's side of the game, run inside the game's module before main() (emcc --pre-js): the
// saved file kept in IndexedDB and written back at most once a second after the game commits, and
// the hooks of window.wordwheel. index.html provides Module.wordwheelPage: its notices, the ready
// promise's resolver, the fonts and the one-tab lock.

// The save is read at the start through emscripten's IDBFS (the database named after the folder,
// as every earlier visit wrote it) and written back by a small writer of our own into the same
// record: one file, one transaction, and every way it can end is heard (completed, failed, aborted
// as when the storage quota is reached, an exception, no answer at all). A write that fails tells
// the game (it then says progress cannot be saved) and is tried again later and later, until it
// works (space was freed) and the game hears that too.
var wordwheelSaves = {
  dir: '/wordwheel',
  file: '/wordwheel/prefs.sqlite',
  // IDBFS's own names for the folder's database, its version and its store of files.
  database: '/wordwheel',
  version: 21,
  store: 'FILE_DATA',
  minInterval: 1000,  // ms between two writes to IndexedDB
  firstRetry: 1000,   // ms before a failed write is tried again, doubled each time, up to
  lastRetry: 30000,
  noAnswer: 10000,    // a write that has not ended by then has failed
  dirty: false,
  writing: false,
  timer: null,
  lastWrite: 0,
  failures: 0,
  keepAsked: false,

  // Reads the saved files from IndexedDB into memory: done before the game's first frame.
  load: function () {
    FS.mkdir(wordwheelSaves.dir);
    FS.mount(IDBFS, {}, wordwheelSaves.dir);
    // Not given up on after a while: a late answer would write the files under the running game.
    return new Promise(function (resolve) {
      var done = function (error) {
        if (error) Module.wordwheelPage.problem('Saved progress could not be read (' + error + '); the game starts fresh.');
        resolve();
      };
      try {
        FS.syncfs(true, done);
      } catch (e) {
        done(e);
      }
    });
  },

  // The game committed a frame: write within a second, no more often than once a second; after a
  // failure, at the next try.
  committed: function () {
    var saves = wordwheelSaves;
    saves.dirty = true;
    if (saves.timer !== null || saves.writing) return;
    saves.timer = setTimeout(saves.write, Math.max(0, saves.lastWrite + saves.minInterval - performance.now()));
  },

  // Writes what changed now, as the tab may be about to go.
  flush: function () {
    var saves = wordwheelSaves;
    if (!saves.dirty || saves.writing) return;
    clearTimeout(saves.timer);
    saves.write();
  },

  write: function () {
    var saves = wordwheelSaves;
    saves.timer = null;
    if (!saves.dirty) return;
    var record;
    try {
      var stat = FS.stat(saves.file);
      record = { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(saves.file) };
    } catch (e) {
      saves.dirty = false;  // no save made yet
      return;
    }
    saves.dirty = false;
    saves.writing = true;
    var finished = false;
    var guard = 0;
    var done = function (error) {
      if (finished) return;
      finished = true;
      clearTimeout(guard);
      saves.writing = false;
      saves.lastWrite = performance.now();
      if (error) saves.failed(error); else saves.worked();
    };
    guard = setTimeout(function () { done(new Error('no answer from the browser\'s storage in 10 s')); }, saves.noAnswer);
    try {
      var request = indexedDB.open(saves.database, saves.version);
      request.onupgradeneeded = function () {
        var db = request.result;
        var files = db.objectStoreNames.contains(saves.store) ? request.transaction.objectStore(saves.store)
                                                              : db.createObjectStore(saves.store);
        if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onblocked = function () { done(new Error('the browser\'s storage is held by another tab')); };
      request.onerror = function (e) {
        e.preventDefault();
        done(request.error);
      };
      request.onsuccess = function () {
        var db = request.result;
        var close = function (error) {
          db.close();
          done(error);
        };
        try {
          var transaction = db.transaction([saves.store], 'readwrite');
          transaction.oncomplete = function () { close(null); };
          // An error is followed by the abort, which says why.
          transaction.onerror = function (e) { e.preventDefault(); };
          transaction.onabort = function () { close(transaction.error || new Error('the write was aborted')); };
          transaction.objectStore(saves.store).put(record, saves.file);
        } catch (e) {
          close(e);
        }
      };
    } catch (e) {
      done(e);
    }
  },

  failed: function (error) {
    var saves = wordwheelSaves;
    saves.dirty = true;
    saves.failures += 1;
    var name = (error && error.name) || 'Error';
    var message = String((error && error.message) || error);
    try {
      Module.ccall('wordwheel_copy_failed', null, ['string', 'number'],
                   [name + ': ' + message, name === 'QuotaExceededError' ? 1 : 0]);
    } catch (e) {
      console.error('wordwheel: progress cannot be saved in this browser (' + message + ')');
    }
    var wait = Math.min(saves.lastRetry, saves.firstRetry * Math.pow(2, saves.failures - 1));
    saves.timer = setTimeout(saves.write, wait);
  },

  worked: function () {
    var saves = wordwheelSaves;
    if (saves.failures > 0) {
      saves.failures = 0;
      try { Module.ccall('wordwheel_copy_works', null, [], []); } catch (e) {}
    }
    if (saves.dirty) saves.committed();
  },

  // Asked once a level is finished, so that the browser does not clear the save to make room.
  keep: function () {
    if (wordwheelSaves.keepAsked || !navigator.storage || !navigator.storage.persist) return;
    wordwheelSaves.keepAsked = true;
    navigator.storage.persist().then(function (kept) {
      console.log('wordwheel: the browser ' + (kept ? 'keeps' : 'may clear') + ' the save under storage pressure');
    }, function () {});
  },
};

// The game's notice of progress that cannot be saved, in the page's own words element.
function wordwheelSaveNotice(text) {
  var element = document.getElementById('saving');
  if (!element) return;
  element.textContent = text;
  element.hidden = !text;
}

Module.preRun = Module.preRun || [];
// WebGL keeps the drawing buffer between frames, so a frame that changed a little redraws only what
// changed (the game asks the context whether the buffer is kept and draws changed frames whole where
// it is not). No WebGL extension is turned on: SDL's renderer uses none, and turning on every one
// the browser has took as long as creating the context.
Module.preRun.push(function () {
  if (typeof EGL === 'undefined') return;
  EGL.contextAttributes.preserveDrawingBuffer = true;
  EGL.contextAttributes.enableExtensionsByDefault = false;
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
  // Writes the saved file now and resolves once IndexedDB holds it, or the write failed (the tab
  // gives the game up to another; the game has closed its store).
  saveAndSettle: function () {
    var saves = wordwheelSaves;
    saves.dirty = true;
    saves.flush();
    return new Promise(function (resolve) {
      (function settled() {
        if (!saves.writing && (saves.failures > 0 || (!saves.dirty && saves.timer === null))) resolve();
        else setTimeout(settled, 20);
      })();
    });
  },
  saveNotice: wordwheelSaveNotice,
  levelFinished: wordwheelSaves.keep,
});

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') wordwheelSaves.flush();
});
window.addEventListener('pagehide', wordwheelSaves.flush);

Module.wordwheelPrefs = function () {
  var text = Module.ccall('wordwheel_prefs_json', 'string', [], []);
  return Object.freeze(JSON.parse(text));
};
