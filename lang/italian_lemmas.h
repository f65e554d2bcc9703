// The headwords an Italian word (in the game's spelling) may be a form of:
// the word itself, then a noun's or adjective's singular and masculine
// (GATTI: GATTO, CASE: CASA, BANCHI: BANCO, BELLA: BELLO), then a regular
// verb's infinitive (PARLATO, PARLANDO, PARLIAMO: PARLARE). Candidates
// only, in the order to try: the dictionary says which are headwords.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> italianLemmaCandidates(const std::string& word);
