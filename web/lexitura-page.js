// The page around the game: loading, the picture at the largest whole
// scale, the keyboard and the touch buttons, the trace kept in memory, the
// player's files kept in the browser's storage, and the offline copy.
'use strict';

var Lexitura = (function () {
  var screenWidth = 480;
  var screenHeight = 272;
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', { alpha: false });
  var image = context.createImageData(screenWidth, screenHeight);
  var panelWidth = 320;
  var panelCanvas = document.getElementById('panel');
  var panelContext = panelCanvas.getContext('2d', { alpha: false });
  var panelImage = panelContext.createImageData(panelWidth, screenHeight);
  var panelOnPage = false;
  var params = new URLSearchParams(location.search);

  // ---- The trace: standard output, kept in memory for the download link ----
  // Blocks of 1 MiB; past the limit the oldest blocks go (behaviour choice 73).
  var traceBlockSize = 1 << 20;
  var traceBlockLimit = 64;
  var traceBlocks = [];
  var traceBlock = new Uint8Array(traceBlockSize);
  var traceUsed = 0;
  var traceDropped = 0;
  function traceByte(byte, blockFull) {
    if (!blockFull) {
      if (byte === null || byte === undefined) return;
      traceBlock[traceUsed++] = byte;
    }
    if (traceUsed === traceBlockSize) {
      traceBlocks.push(traceBlock);
      if (traceBlocks.length > traceBlockLimit) {
        traceBlocks.shift();
        traceDropped += 1;
      }
      traceBlock = new Uint8Array(traceBlockSize);
      traceUsed = 0;
    }
  }
  // A whole write at once, with nothing allocated for a short one: the
  // trace's start-up alone is some 100,000 lines, each flushed.
  function traceWrite(buffer, offset, length) {
    var end = offset + length;
    while (offset < end) {
      var part = Math.min(traceBlockSize - traceUsed, end - offset);
      if (part < 256) {
        for (var i = 0; i < part; ++i) traceBlock[traceUsed + i] = buffer[offset + i];
      } else {
        traceBlock.set(buffer.subarray(offset, offset + part), traceUsed);
      }
      traceUsed += part;
      offset += part;
      if (traceUsed === traceBlockSize) traceByte(undefined, true);
    }
  }
  function traceBytes() {
    var parts = traceBlocks.slice();
    parts.push(traceBlock.subarray(0, traceUsed));
    return parts;
  }
  var traceUrl = null;
  function refreshTraceLink() {
    if (traceUrl) URL.revokeObjectURL(traceUrl);
    traceUrl = URL.createObjectURL(new Blob(traceBytes(), { type: 'text/plain' }));
    document.getElementById('trace-link').href = traceUrl;
  }

  // Standard error: messages for a person, a line at a time.
  var errorLine = [];
  var errorLines = [];
  function errorByte(byte) {
    if (byte === null || byte === undefined) return;
    if (byte !== 10) {
      errorLine.push(byte);
      return;
    }
    var line = String.fromCharCode.apply(null, errorLine);
    errorLine = [];
    errorLines.push(line);
    console.warn(line);
  }

  // ---- The picture ----------------------------------------------------------
  var picturesShown = 0;
  var firstPictureAt = 0;
  var lastFrame = -1;
  var lastFrameAt = 0;
  var titleFrameAt = 0;
  var longestFrameGap = 0;
  function present(pixels, panel, panelShown, frame) {
    var now = performance.now();
    if (panelShown !== panelOnPage) {
      panelOnPage = panelShown;
      layout();
    }
    if (panel) {
      panelImage.data.set(panel);
      panelContext.putImageData(panelImage, 0, 0);
      panelFrame = frame;
    }
    if (lastFrame >= 3) longestFrameGap = Math.max(longestFrameGap, now - lastFrameAt);
    lastFrame = frame;
    lastFrameAt = now;
    // Frame 3 is the first of the title screen (after the start-up's two and a plain one).
    if (frame === 3) {
      titleFrameAt = now;
      setTimeout(startOfflineCopy, 0);
    }
    if (frame <= 3) marks['frame' + frame] = now;
    if (!pixels) return;
    // The kit's pixels are bytes R, G, B, A: the canvas's own order.
    image.data.set(pixels);
    context.putImageData(image, 0, 0);
    picturesShown += 1;
    pictureFrame = frame;
    if (picturesShown === 1) firstPictureAt = lastFrameAt;
  }
  var pictureFrame = -1;
  var panelFrame = -1;
  // When the start's steps were reached, in ms from the navigation.
  var marks = {};

  // A recorded run: headless clocks, and the buttons of every frame kept so
  // that a headless run can repeat it (the tests and the benchmark ask for it).
  var recorded = params.get('record') === '1';
  var heldChanges = [];
  function heldChanged(frame, held) {
    heldChanges.push([frame, held >>> 0]);
  }
  var deskReads = [];
  function deskRead(frame, typed, editKeys, pointer) {
    deskReads.push([frame, typed, editKeys, pointer]);
  }

  var padShown = false;
  // The picture, the panel and the touch buttons where lexitura-layout.js
  // puts them for this window. On a window too small for the panel beside
  // the picture it is a drawer over it, closed until its button opens it.
  var drawerOpen = false;
  var plan = null;
  function place(element, box) {
    element.style.left = box.x + 'px';
    element.style.top = box.y + 'px';
    element.style.width = box.w + 'px';
    element.style.height = box.h + 'px';
  }
  function layout() {
    var full = !!document.fullscreenElement;
    plan = LexituraLayout.plan({
      width: window.innerWidth, height: window.innerHeight, dpr: window.devicePixelRatio || 1, touch: padShown,
      panel: panelOnPage, tools: full || padShown ? 0 : document.getElementById('tools').offsetHeight,
    });
    document.body.classList.toggle('portrait', plan.portrait);
    var box = document.getElementById('screen-box');
    place(box, plan.picture);
    canvas.classList.toggle('smooth', !plan.pictureCrisp && plan.pictureScale < 2);
    var drawer = plan.panelPlace === 'drawer';
    panelCanvas.hidden = !panelOnPage || (drawer && !drawerOpen);
    panelCanvas.classList.toggle('drawer', drawer);
    panelCanvas.classList.toggle('smooth', !plan.panelCrisp && plan.panelScale < 2);
    if (plan.panel) place(panelCanvas, plan.panel);
    if (plan.pad) {
      var pad = plan.pad;
      document.getElementById('pad').style.setProperty('--b', pad.button + 'px');
      place(document.getElementById('pad-l'), pad.parts.l);
      place(document.getElementById('pad-r'), pad.parts.r);
      place(document.getElementById('pad-dpad'), pad.parts.dpad);
      place(document.getElementById('pad-face'), pad.parts.face);
      ['desk', 'middle'].forEach(function (name) {
        var group = document.getElementById('pad-' + name);
        place(group, pad.parts[name].rect);
        group.style.gridTemplateColumns = 'repeat(' + pad.parts[name].columns + ', minmax(0, 1fr))';
      });
    }
  }
  // Where a point of the window falls on the picture or the panel, in their
  // own pixels (for pointing at a square or a rack tile), or null.
  function surfaceAt(clientX, clientY) {
    var surfaces = [['panel', panelCanvas, panelWidth], ['screen', canvas, screenWidth]];
    for (var i = 0; i < surfaces.length; ++i) {
      var element = surfaces[i][1];
      if (element.hidden) continue;
      var box = element.getBoundingClientRect();
      if (clientX < box.left || clientX >= box.right || clientY < box.top || clientY >= box.bottom) continue;
      return { surface: surfaces[i][0], x: Math.floor((clientX - box.left) * surfaces[i][2] / box.width),
        y: Math.floor((clientY - box.top) * screenHeight / box.height) };
    }
    return null;
  }
  // The panel's button: in a drawer it opens and closes the drawer (showing
  // the panel first if the game hides it); elsewhere it is the panel's key.
  function panelButton() {
    if (plan && plan.panelPlace === 'drawer' && panelOnPage) {
      drawerOpen = !drawerOpen;
      layout();
      return;
    }
    drawerOpen = true;
    var mask = buttonMasks.get('PANEL');
    if (mask !== undefined) tappedSinceRead |= mask;
  }
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      var target = document.documentElement;
      if (target.requestFullscreen) target.requestFullscreen().catch(function () {});
    }
  }

  // ---- Buttons --------------------------------------------------------------
  var keyMasks = new Map();
  var buttonMasks = new Map();
  var keysDown = 0;
  var tappedSinceRead = 0;
  var escapeDown = false;
  var escapeTapped = false;
  var touchHeld = 0;
  var screenshotRequested = false;
  var escapeDownBit = 1 << 30;
  var escapeTappedBit = 1 << 31;

  function keyName(event) {
    return event.key.length === 1 ? event.key.toLowerCase() : event.key;
  }
  // What came besides the buttons, for the game's next read: typed letters,
  // an open text line's editing keys and the pointer, each as one number
  // (see web_backend.cpp). The game says while a text line is open.
  var textEntryOn = false;
  var deskItems = [];
  var typedItem = 1 << 24;
  var editItem = 2 << 24;
  var pointerItem = 3 << 24;
  var editKeyCodes = { Enter: 0, Escape: 1, Backspace: 2, Tab: 3 };
  // A key of an open text line, as the desktop window takes it: a letter,
  // '?' for a joker (also '/' and "'", the keys that bear it), an editing
  // key (only Backspace repeats). False for any other key.
  function typeKey(event) {
    var key = event.key;
    var edit = editKeyCodes[key];
    if (event.repeat && key !== 'Backspace') return /^[a-zA-Z?\/']$/.test(key) || edit !== undefined;
    if (/^[a-zA-Z]$/.test(key)) deskItems.push(typedItem | key.toUpperCase().charCodeAt(0));
    else if (key === '?' || key === '/' || key === "'") deskItems.push(typedItem | 63);
    else if (edit !== undefined) deskItems.push(editItem | edit);
    else return false;
    return true;
  }
  function takeDeskItem() {
    return deskItems.length ? deskItems.shift() : 0;
  }
  // The mouse or a finger on the picture or the panel, in their own pixels;
  // nothing outside both (the touch buttons are elements of their own).
  var pointerKinds = { press: 0, move: 1, release: 2, wheel: 3 };
  function point(kind, clientX, clientY, wheel) {
    var at = surfaceAt(clientX, clientY);
    if (!at) return;
    deskItems.push(pointerItem | (pointerKinds[kind] << 20) | (at.surface === 'panel' ? 1 << 18 : 0) |
      (at.x << 9) | at.y);
    if (kind === 'wheel') deskItems.push(wheel);
  }
  function listenForPointer(element) {
    element.addEventListener('pointerdown', function (event) {
      if (event.button === 0) point('press', event.clientX, event.clientY);
    });
    element.addEventListener('pointermove', function (event) {
      if ((event.buttons & 1) !== 0) point('move', event.clientX, event.clientY);
    });
    element.addEventListener('pointerup', function (event) {
      if (event.button === 0) point('release', event.clientX, event.clientY);
    });
    element.addEventListener('wheel', function (event) {
      if (event.deltaY === 0) return;
      event.preventDefault();
      // Positive away from the player, as the desktop gives it.
      point('wheel', event.clientX, event.clientY, event.deltaY < 0 ? 1 : -1);
    }, { passive: false });
  }

  window.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    // An open text line takes the keyboard.
    if (textEntryOn && typeKey(event)) {
      event.preventDefault();
      return;
    }
    var name = keyName(event);
    if (name === 'F11') {
      event.preventDefault();
      if (!event.repeat) toggleFullscreen();
      return;
    }
    if (name === 'F12') {
      event.preventDefault();
      if (!event.repeat) screenshotRequested = true;
      return;
    }
    if (name === 'Escape') {
      event.preventDefault();
      if (!event.repeat) {
        escapeDown = true;
        escapeTapped = true;
      }
      return;
    }
    var mask = keyMasks.get(name);
    if (mask === undefined) return;
    event.preventDefault();
    if (event.repeat) return;
    keysDown |= mask;
    tappedSinceRead |= mask;
  });
  window.addEventListener('keyup', function (event) {
    var name = keyName(event);
    if (name === 'Escape') escapeDown = false;
    var mask = keyMasks.get(name);
    if (mask !== undefined) keysDown &= ~mask;
    // A letter let go with Shift held comes up as its capital.
    if (name.length === 1) {
      var other = keyMasks.get(name.toUpperCase()) || keyMasks.get(name.toLowerCase());
      if (other !== undefined) keysDown &= ~other;
    }
  });
  // Keys let go while the page was not looked at never come up.
  window.addEventListener('blur', function () {
    keysDown = 0;
    escapeDown = false;
  });

  function takeHeld() {
    var held = keysDown | tappedSinceRead | touchHeld;
    if (escapeDown) held |= escapeDownBit;
    if (escapeTapped) held |= escapeTappedBit;
    tappedSinceRead = 0;
    escapeTapped = false;
    return held;
  }
  function takeScreenshotRequest() {
    var asked = screenshotRequested;
    screenshotRequested = false;
    return asked;
  }

  // The touch buttons: each finger holds the button under it, and a finger
  // sliding from one button to the next moves the press along.
  var fingers = new Map();
  var mouseButton = null;
  function buttonUnder(x, y) {
    var element = document.elementFromPoint(x, y);
    while (element && !(element.dataset && (element.dataset.button || element.dataset.action)))
      element = element.parentElement;
    return element;
  }
  function refreshTouchHeld() {
    var held = 0;
    var pressed = new Set();
    fingers.forEach(function (element) {
      if (!element) return;
      held |= buttonMasks.get(element.dataset.button || '') || 0;
      pressed.add(element);
    });
    if (mouseButton) {
      held |= buttonMasks.get(mouseButton.dataset.button || '') || 0;
      pressed.add(mouseButton);
    }
    // A press shorter than a frame still reaches the game.
    tappedSinceRead |= held & ~touchHeld;
    touchHeld = held;
    document.querySelectorAll('.pad-button').forEach(function (button) {
      button.classList.toggle('held', pressed.has(button));
    });
  }
  // The page's own buttons among the touch buttons (the panel's drawer, the menu).
  function pageAction(element) {
    if (!element || !element.dataset.action) return;
    if (element.dataset.action === 'panel') panelButton();
    if (element.dataset.action === 'menu') showMenu(!document.body.classList.contains('menu-open'));
  }
  function onTouch(event) {
    event.preventDefault();
    for (var i = 0; i < event.changedTouches.length; ++i) {
      var touch = event.changedTouches[i];
      if (event.type === 'touchend' || event.type === 'touchcancel') {
        fingers.delete(touch.identifier);
        continue;
      }
      var under = buttonUnder(touch.clientX, touch.clientY);
      if (event.type === 'touchstart') pageAction(under);
      fingers.set(touch.identifier, under);
    }
    refreshTouchHeld();
  }
  function showMenu(open) {
    document.body.classList.toggle('menu-open', open);
    document.getElementById('menu-close').hidden = !open;
  }
  function setUpPad() {
    var pad = document.getElementById('pad');
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
      pad.addEventListener(type, onTouch, { passive: false });
    });
    pad.addEventListener('mousedown', function (event) {
      mouseButton = buttonUnder(event.clientX, event.clientY);
      pageAction(mouseButton);
      refreshTouchHeld();
    });
    window.addEventListener('mouseup', function () {
      mouseButton = null;
      refreshTouchHeld();
    });
    pad.addEventListener('contextmenu', function (event) {
      event.preventDefault();
    });
    var touchScreen = window.matchMedia('(pointer: coarse)').matches || 'ontouchstart' in window;
    showPad(params.get('touch') === '1' || (params.get('touch') !== '0' && touchScreen));
    document.getElementById('touch-toggle').addEventListener('click', function () {
      showPad(!padShown);
    });
  }
  function showPad(shown) {
    padShown = shown;
    document.getElementById('pad').hidden = !shown;
    document.body.classList.toggle('with-pad', shown);
    if (!shown) showMenu(false);
    layout();
  }

  // The key table and the masks, from the game's own bindings.
  var keyLabels = { ArrowUp: '\u2191', ArrowRight: '\u2192', ArrowDown: '\u2193', ArrowLeft: '\u2190', ' ': 'Space' };
  var buttonLabels = { CONTINUE: 'Continue the kept game', PANEL: 'Companion panel', WORDCHECK: 'Word check (panel)', UNSEEN: 'Unseen tiles (panel)', HINT: 'Hint (your turn)', PACE: "Computer's pace" };
  function openScreen(bindings) {
    var keysOf = new Map();
    bindings.split('\n').forEach(function (line) {
      var match = /^(key|button) (.+)=(\d+)$/.exec(line);
      if (!match) return;
      var mask = Number(match[3]);
      if (match[1] === 'button') {
        buttonMasks.set(match[2], mask);
        return;
      }
      keyMasks.set(match[2], mask);
      var label = keyLabels[match[2]] || (match[2].length === 1 ? match[2].toUpperCase() : match[2]);
      keysOf.set(mask, (keysOf.has(mask) ? keysOf.get(mask) + ', ' : '') + label);
    });
    var body = document.querySelector('#key-table tbody');
    body.textContent = '';
    // The touch button of each, by its label (the d-pad's arrows, the face's
    // symbols with their names, the desk's words).
    var touchOf = function (name) {
      var button = document.querySelector(name === 'PANEL' ? '#pad [data-action="panel"]' :
        '#pad [data-button="' + name + '"]');
      if (!button) return '';
      var label = button.textContent.trim();
      var named = button.getAttribute('aria-label');
      return named && named !== label && label.length === 1 && !/[A-Za-z]/.test(label) ?
        label + ' ' + named : label;
    };
    buttonMasks.forEach(function (mask, name) {
      if (!keysOf.has(mask)) return;
      var row = body.insertRow();
      row.insertCell().textContent = buttonLabels[name] || name;
      row.insertCell().textContent = keysOf.get(mask);
      row.insertCell().textContent = touchOf(name);
    });
    var escape = body.insertRow();
    escape.insertCell().textContent = 'Back / pause';
    escape.insertCell().textContent = 'Escape';
    escape.insertCell().textContent = '';
    document.getElementById('loading').hidden = true;
    canvas.focus();
  }

  // ---- Downloads ------------------------------------------------------------
  function offerDownload(name, bytes) {
    var url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(url);
    }, 10000);
    downloadsOffered.push(name);
  }
  var downloadsOffered = [];

  // ---- The player's files (lexitura-files.js) and what the page cannot keep ---
  var homeFolder = LexituraFiles.homeFolder;
  var saveFiles = LexituraFiles.saveFiles;
  // Each kind of trouble is told once, in the page: the console is for developers.
  var noticesShown = {};
  function notice(kind, text) {
    if (noticesShown[kind]) return;
    noticesShown[kind] = text;
    var box = document.getElementById('notice');
    var line = document.createElement('p');
    line.textContent = text;
    box.insertBefore(line, box.lastElementChild);
    box.hidden = false;
  }
  // Each kind once on the console too: a save refused every second (storage
  // full) would fill it otherwise.
  var problemsWarned = {};
  LexituraFiles.onProblem(function (kind, detail) {
    if (!problemsWarned[kind]) console.warn('lexitura: the files kept in the browser: ' + detail);
    problemsWarned[kind] = true;
    if (kind === 'full') {
      notice('files', 'The browser refuses to store more for this page (its storage is full or blocked): ' +
        'your settings and the game are no longer being kept.');
    } else {
      notice('files', 'The browser does not let this page keep files: your settings and games will not be ' +
        'kept once the page is closed.');
    }
  });
  document.getElementById('notice-close').addEventListener('click', function () {
    document.getElementById('notice').hidden = true;
  });

  // ---- A game from other machines ---------------------------------------------
  // index.html#join=ABCD-2345 takes a seat in that game (#watch= follows
  // it) through the messaging server's WebSocket: ?server=HOST:PORT, or the
  // page's own host on port 4223 (behaviour choice 231). The seat's token
  // is kept with the player's files, so the same link after a reload or
  // another visit comes back to the seat.
  function tableArguments() {
    if (location.hash === '') return [];
    var link = /^#(join|watch)=([A-Za-z0-9]{4}-?[A-Za-z0-9]{4})$/.exec(location.hash);
    if (!link) {
      notice('table', 'This link names no game: a game\'s link ends in #join= and its code, as ABCD-2345.');
      return [];
    }
    var server = params.get('server') || (location.hostname ? location.hostname + ':4223' : '');
    if (!/^([A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\]):[0-9]{1,5}$/.test(server)) {
      notice('table', 'The game cannot be joined: the page knows no messaging server (add ?server=HOST:PORT).');
      return [];
    }
    return ['--' + link[1], link[2], '--server', server];
  }

  // ---- Loading --------------------------------------------------------------
  function setProgress(done, total, text) {
    var share = total > 0 ? Math.min(1, done / total) : 0;
    document.getElementById('loading-bar').style.width = share * 100 + '%';
    document.getElementById('loading').setAttribute('aria-valuenow', String(Math.round(share * 100)));
    if (text) document.getElementById('loading-text').textContent = text;
  }

  var ended = false;
  function showEnd(status) {
    ended = true;
    startOfflineCopy();
    saveFiles();
    refreshTraceLink();
    var box = document.getElementById('ended');
    box.hidden = false;
    if (status !== 0) box.querySelector('p').textContent = 'The game has ended (status ' + status + ').';
  }

  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  document.getElementById('picture').addEventListener('click', function () {
    screenshotRequested = true;
  });
  // The panel's key (Tab) for a screen with no keyboard.
  document.getElementById('panel-toggle').addEventListener('click', panelButton);
  document.getElementById('menu-close').addEventListener('click', function () {
    showMenu(false);
  });
  document.getElementById('trace-link').addEventListener('click', refreshTraceLink);
  document.getElementById('trace-link').addEventListener('mouseenter', refreshTraceLink);
  document.getElementById('play-again').addEventListener('click', function () {
    location.reload();
  });
  // A click on the page gives the keys back to the game.
  canvas.addEventListener('pointerdown', function () {
    canvas.focus();
  });
  listenForPointer(canvas);
  listenForPointer(panelCanvas);
  setUpPad();
  layout();

  // The offline copy (not for a page opened from a file), begun once the
  // title shows: its worker asks for and reads every file again, which would
  // only slow the start down.
  var offlineWanted = 'serviceWorker' in navigator && location.protocol !== 'file:' && params.get('offline') !== '0';
  var offlineBegun = false;
  function startOfflineCopy() {
    if (!offlineWanted || offlineBegun) return;
    offlineBegun = true;
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      // A copy that cannot be stored (no room, storage blocked) ends its worker unused.
      var worker = registration.installing;
      if (!worker) return;
      worker.addEventListener('statechange', function () {
        if (worker.state === 'redundant' && !registration.active) offlineRefused('the copy could not be stored');
      });
    }, function (error) {
      offlineRefused(error);
    });
  }
  function offlineRefused(why) {
    console.warn('lexitura: no offline copy: ' + why);
    notice('offline', 'Offline play is not available: the browser did not let the page keep a copy of itself.');
  }
  setInterval(function () {
    if (!ended) saveFiles();
  }, 1000);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') saveFiles();
  });
  window.addEventListener('pagehide', saveFiles);

  return {
    traceByte: traceByte,
    traceWrite: traceWrite,
    errorByte: errorByte,
    traceBytes: traceBytes,
    openScreen: openScreen,
    present: present,
    takeHeld: takeHeld,
    takeDeskItem: takeDeskItem,
    setTextEntry: function (on) {
      textEntryOn = on;
    },
    takeScreenshotRequest: takeScreenshotRequest,
    offerDownload: offerDownload,
    recordedRun: function () {
      return recorded;
    },
    heldChanged: heldChanged,
    deskRead: deskRead,
    touchShown: function () {
      return padShown;
    },
    surfaceAt: surfaceAt,
    // The word meanings, fetched on the game's first ask; a recorded run
    // fetches none unless asked to (its native replay has none).
    siteFile: function (path, name) {
      return !recorded || params.get('meanings') === '1' ? LexituraSiteFiles.siteFile(path, name) : 0;
    },
    mark: function (name) {
      marks[name] = performance.now();
    },
    // The benchmark measures the frames from a moment of its choosing.
    restartFrameGaps: function () {
      longestFrameGap = 0;
    },
    setProgress: setProgress,
    showEnd: showEnd,
    saveFiles: saveFiles,
    homeFolder: homeFolder,
    tableArguments: tableArguments,
    readStoredFiles: LexituraFiles.readStoredFiles,
    restoreStoredFiles: LexituraFiles.restoreStoredFiles,
    // For the tests and the benchmark: what the page has seen.
    status: function () {
      return {
        picturesShown: picturesShown,
        pictureFrame: pictureFrame,
        panelFrame: panelOnPage ? panelFrame : -1,
        heldChanges: heldChanges.slice(),
        deskReads: deskReads.slice(),
        buttons: Object.fromEntries(buttonMasks),
        firstPictureAt: firstPictureAt,
        lastFrame: lastFrame,
        lastFrameAt: lastFrameAt,
        titleFrameAt: titleFrameAt,
        marks: marks,
        longestFrameGap: longestFrameGap,
        ended: ended,
        touchShown: padShown,
        layout: plan,
        drawerOpen: drawerOpen,
        errorLines: errorLines.slice(),
        downloadsOffered: downloadsOffered.slice(),
        files: LexituraFiles.status(),
        notices: noticesShown,
        siteFiles: LexituraSiteFiles.status(),
        traceDropped: traceDropped,
      };
    },
  };
})();

var Module = {
  arguments: ['--data', '/game'].concat(Lexitura.tableArguments()),
  canvas: document.getElementById('screen'),
  noInitialRun: true,
  // The player's own folder (settings, kept games) lives in IndexedDB. Its
  // records are read while the game's code and data are still arriving, and
  // put into the folder once the program's memory exists (preRun): a file
  // written before then comes out empty.
  preInit: [
    function () {
      FS.mkdirTree(Lexitura.homeFolder);
      FS.mount(IDBFS, {}, Lexitura.homeFolder);
      addRunDependency('player-files');
      Lexitura.mark('filesAsked');
      Lexitura.readStoredFiles(function () {
        Lexitura.mark('filesRead');
        removeRunDependency('player-files');
      });
    },
  ],
  preRun: [
    function () {
      Lexitura.restoreStoredFiles();
      // Standard output is the trace, byte for byte; it never goes to the console.
      FS.init(null, Lexitura.traceByte, Lexitura.errorByte);
      // A write to it is one copy, not a call a byte.
      var traceOps = Object.assign({}, FS.getStream(1).stream_ops, {
        write: function (stream, buffer, offset, length) {
          Lexitura.traceWrite(buffer, offset, length);
          return length;
        },
      });
      FS.getStream(1).stream_ops = traceOps;
    },
  ],
  onRuntimeInitialized: function () {
    // The game folder is read-only, as once installed: what the game writes
    // goes to the player's folder.
    FS.chmod('/game/sys', 365);
    FS.chmod('/game', 365);
    Lexitura.setProgress(1, 1, 'Starting\u2026');
    Lexitura.mark('main');
    Module.callMain(Module.arguments);
  },
  setStatus: function (text) {
    var match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (match) Lexitura.setProgress(Number(match[1]), Number(match[2]), 'Loading\u2026');
  },
  print: function () {},
  printErr: function (text) {
    console.warn(text);
  },
  onExit: function (status) {
    Lexitura.showEnd(status);
  },
  onAbort: function (what) {
    Lexitura.showEnd(-1);
    console.error('lexitura: stopped: ' + what);
  },
};
