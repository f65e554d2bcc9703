// The player's files (the language, panel.cfg, the kept game, the records)
// kept in the browser's IndexedDB, under the home folder the game writes to.
// The stored records are read while the program is still arriving and put
// into the folder once its memory exists; they are written back only when
// that read was whole, so a failed or partial read never replaces a stored
// file (behaviour choice 145).
'use strict';

var LexituraFiles = (function () {
  var homeFolder = '/home/web_user';
  var stored = null;  // the records read, [path, record], once the read is done
  var readFailure = '';  // why the records could not be read, or put back
  var restored = false;  // the folder holds what was stored: saving may replace it
  var syncing = false;
  var syncAgain = false;
  var syncsDone = 0;
  var saveFailures = 0;

  // IDBFS's writes end on their transaction's error or completion only: one
  // the browser aborts (no room left under its quota) never calls back, and
  // whatever waits for it (the page's save, the game's fsync) waits for
  // ever. Here an aborted write calls back as refused (behaviour choice 247).
  var endingNow = null;  // the callback of the write IDBFS is starting
  function endAbortedWrites(db) {
    if (!IDBFS.lexituraAbortsEnd) {
      IDBFS.lexituraAbortsEnd = true;
      var reconcile = IDBFS.reconcile;
      IDBFS.reconcile = function (src, dst, callback) {
        var ended = false;
        var end = function (error) {
          if (ended) return;
          ended = true;
          callback(error);
        };
        endingNow = end;
        try {
          reconcile(src, dst, end);
        } finally {
          endingNow = null;
        }
      };
    }
    if (db.lexituraAbortsEnd) return;
    db.lexituraAbortsEnd = true;
    var open = db.transaction;
    db.transaction = function (stores, mode) {
      var transaction = open.apply(db, arguments);
      var end = endingNow;
      if (end && mode === 'readwrite') {
        transaction.addEventListener('abort', function () {
          end(transaction.error || 'the browser abandoned the write');
        });
      }
      return transaction;
    };
  }
  var problemListener = function () {};

  // Reads every record of the folder's database (the same one IDBFS writes),
  // without touching the folder: the program's memory may not exist yet.
  function readStoredFiles(done) {
    var finished = false;
    var finish = function (failure, records) {
      if (finished) return;
      finished = true;
      if (failure) {
        readFailure = String(failure);
        problemListener('refused', readFailure);
      } else {
        stored = records;
      }
      done();
    };
    try {
      IDBFS.getDB(homeFolder, function (error, db) {
        // A refused database can come back as no error and no database.
        if (error || !db) return finish(error || 'the browser gave no database');
        endAbortedWrites(db);
        var records = [];
        var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
        transaction.onerror = function (event) {
          event.preventDefault();
          finish(transaction.error || 'the read failed');
        };
        transaction.onabort = function () {
          finish(transaction.error || 'the read was abandoned');
        };
        transaction.objectStore(IDBFS.DB_STORE_NAME).openCursor().onsuccess = function (event) {
          var cursor = event.target.result;
          if (!cursor) return finish(null, records);
          records.push([cursor.primaryKey, cursor.value]);
          cursor.continue();
        };
      });
    } catch (error) {
      finish(error);
    }
  }

  // Puts the records read into the folder (folders before what they hold),
  // each file checked to read back whole.
  function restoreStoredFiles() {
    if (stored === null) return;
    var records = stored;
    stored = null;
    records.sort(function (a, b) {
      return a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0;
    });
    var failures = [];
    records.forEach(function (record) {
      var path = record[0];
      var entry = record[1];
      IDBFS.storeLocalEntry(path, entry, function (error) {
        if (error) {
          failures.push(path + ': ' + error);
          return;
        }
        if (FS.isFile(entry.mode) && FS.stat(path).size !== entry.contents.length)
          failures.push(path + ': read back with ' + FS.stat(path).size + ' of ' + entry.contents.length + ' bytes');
      });
    });
    if (failures.length > 0) {
      readFailure = failures.join('; ');
      problemListener('unreadable', readFailure);
      return;
    }
    restored = true;
  }

  // Writes the folder back to the database: only what changed, and only
  // once the stored files were put back whole.
  function saveFiles() {
    if (!restored || typeof FS === 'undefined') return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      syncsDone += 1;
      if (error) {
        saveFailures += 1;
        problemListener('full', String(error));
      }
      if (syncAgain) {
        syncAgain = false;
        saveFiles();
      }
    });
  }

  return {
    homeFolder: homeFolder,
    readStoredFiles: readStoredFiles,
    restoreStoredFiles: restoreStoredFiles,
    saveFiles: saveFiles,
    // Told once for each kind of trouble: 'refused' (no storage at all),
    // 'unreadable' (the stored files could not be put back), 'full' (a save failed).
    onProblem: function (listener) {
      problemListener = listener;
    },
    status: function () {
      return { restored: restored, readFailure: readFailure, syncsDone: syncsDone, saving: syncing,
        saveFailures: saveFailures };
    },
  };
})();
