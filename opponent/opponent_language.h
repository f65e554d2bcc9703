// What the opponent derives from the loaded language: its word index and
// its rack-leave table. The shell calls rebuildLexicon after every language
// load (start-up and leaving the options).
#pragma once

// Rebuilds `lexicon` from the dictionary and reloads `rackLeave` from
// sys/lang/lve.<code>. Writes nothing on standard output.
void rebuildLexicon();
