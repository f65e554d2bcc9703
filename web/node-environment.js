// The node build's environment is the process's own, as for the native
// program (the font folder, HOME and the XDG folders decide where files go).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
