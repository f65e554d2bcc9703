#include "shell/session_language.h"

#include "lang/language_resources.h"
#include "opponent/opponent_language.h"

void switchSessionLanguage(Session& session, std::int16_t index) {
    session.game.language = switchLanguage(session.game.language, index);
    session.opponentLanguage = openOpponentLanguage(session.game.language);
}
