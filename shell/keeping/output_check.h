// What the run wrote, checked as it ends.
#pragma once

// Installed as the kit's exit check: closes the trace, says on standard
// error why it could not be written, and turns a normal end into status 4
// when the trace or a picture was not written (each picture's failure was
// said when it happened). Other statuses stand: they name an earlier fault.
int checkOutputsAtExit(int status);

// Installed as the kit's stuck-quit status (on the quit watchdog's thread):
// 4, after the line that says so, when the trace was being written or had
// failed, else 0.
int statusOfAStuckQuit();
