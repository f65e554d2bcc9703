// Files the game asks for only when it first needs one (the word meanings,
// too large for the first visit): fetched from the site beside the page and
// written into the program's folder once they arrive. The offline copy's
// worker keeps each one it has seen go by, so they are there offline after.
'use strict';

var LexituraSiteFiles = (function () {
  // path -> 'coming', 'there', or the time a fetch of it failed.
  var states = {};
  // A failed fetch (offline before the file ever came) is tried again on an
  // ask this much later, not on every frame (behaviour choice 245).
  var retryAfterMs = 30000;

  // 2: the file is there; 1: on its way; 0: neither (a failed fetch, until
  // the next try).
  function siteFile(path, name) {
    var state = states[path];
    if (state === 'there') return 2;
    if (state === 'coming') return 1;
    if (typeof state === 'number' && performance.now() - state < retryAfterMs) return 0;
    if (FS.analyzePath(path).exists) {
      states[path] = 'there';
      return 2;
    }
    states[path] = 'coming';
    fetch(name).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')) || '/');
      // Written whole under another name first: the game never reads half a file.
      FS.writeFile(path + '.part', new Uint8Array(bytes));
      FS.rename(path + '.part', path);
      states[path] = 'there';
    }).catch(function (error) {
      console.warn('lexitura: ' + name + ' could not be fetched: ' + error);
      states[path] = performance.now();
    });
    return 1;
  }

  function status() {
    return Object.assign({}, states);
  }

  return { siteFile: siteFile, status: status };
})();
