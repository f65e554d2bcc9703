/*
 * Moves a Session to another language, with both later loads using the language switchLanguage
 * returned rather than `index`, so all agree.
 */
#include "shell/session_language.h"

#include "lang/language_resources.h"
#include "opponent/opponent_language.h"
#include "shell/loaded_texts.h"

void switchSessionLanguage(Session& session, std::int16_t index) {
    session.game.language = switchLanguage(session.game.language, index);
    session.opponentLanguage = openOpponentLanguage(session.game.language);
    session.texts = loadTexts(session.game.language);
}
