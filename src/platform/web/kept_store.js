// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers

// What the game keeps (the best game, the mute) lives in the home folder,
// as on a desktop; in a browser that folder is kept in the browser's own
// storage (IndexedDB). It is read back before the game starts, and written
// out whenever the game has written a file there: the game flushes each
// file it writes (which stores the folder), then renames it into place
// (after which the folder is stored again). A browser that refuses its
// storage gets one line on the console, and the game plays on, keeping
// nothing beyond the page's life.
(function() {
  var HOME = '/home/web_user';
  var refused = false;
  var storing = false;
  var again = false;

  function refuse(why) {
    if (refused) return;
    refused = true;
    console.warn('Skarvo cannot keep the best game and the mute in this browser (' + why +
                 '): the game plays on without keeping them');
    // The folder stays, in memory only: the game's writes still succeed.
    try { FS.unmount(HOME); } catch (e) { /* not mounted */ }
  }

  // One store at a time; a write while one runs is stored after it.
  function store() {
    if (refused) return;
    if (storing) { again = true; return; }
    storing = true;
    FS.syncfs(false, function(e) {
      storing = false;
      if (e) refuse(e);
      if (again) { again = false; store(); }
    });
  }

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function() {
    try {
      FS.mount(IDBFS, {}, HOME);
    } catch (e) {
      refuse(e);
      return;
    }
    addRunDependency('kept');
    FS.syncfs(true, function(e) {
      if (e) refuse(e);
      removeRunDependency('kept');
    });
    var rename = FS.rename;
    FS.rename = function(from, to) {
      rename(from, to);
      if (String(to).indexOf(HOME + '/') === 0) store();
    };
  });
  // For the page: store now (when it is hidden, for one).
  Module['storeKept'] = store;
})();
