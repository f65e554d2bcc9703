// The node build's environment is the process's own, as for the native
// program (the font folder, HOME and the XDG folders decide where files go),
// and so is its file mask (behaviour choice 74).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
  // The files it writes get the process's own mask, not emscripten's
  // (which takes every permission away).
  SYSCALLS.umask = process.umask();
});
