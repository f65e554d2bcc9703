// The rules page: one page of the rules text at a time, on the title
// screen's background. Behaviour choice 15.
#include "shell/start/rules_page.h"

#include <algorithm>
#include <cstdio>

#include "core/screens.h"
#include "lang/rules_text.h"
#include "platform/kit.h"
#include "shell/start/startup_loading.h"

void openRulesPage(Screens& screens, std::int16_t language) {
    // With the touch buttons shown the pages name those, not keys.
    loadRulesPages(language, kit::touchButtonsShown());
    screens.rulesPage = 0;
}

void runRulesPage(Screens& screens, std::int16_t language, std::uint32_t pressed) {  // behaviour choice 15
    if (rulesPages.empty()) openRulesPage(screens, language);  // shown without being opened (a page set by hand)
    const int last = static_cast<int>(rulesPages.size()) - 1;
    if (screens.rulesPage < 0 || screens.rulesPage > last) screens.rulesPage = 0;

    const RulesPage& page = rulesPages[static_cast<std::size_t>(screens.rulesPage)];
    kit::drawText(RulesLeft, RulesTitleTop, page.title.c_str());
    kit::setCurrentFont(smallFont);
    for (std::size_t k = 0; k < page.lines.size(); ++k)
        kit::drawText(RulesLeft, RulesBodyTop + RulesLineStep * static_cast<int>(k), page.lines[k].c_str());
    if (last > 0) {
        char footer[24];  // two ints of up to 11 characters and the slash
        std::snprintf(footer, sizeof footer, "%i/%i", screens.rulesPage + 1, last + 1);
        // A long footer ("32767/32767") moves left so it ends inside the screen.
        const int left =
            std::min(RulesFooterLeft, kit::ScreenWidth - RulesFooterRightMargin - kit::measureText(footer));
        kit::drawText(left, RulesFooterTop, footer);
    }
    kit::setCurrentFont(largeFont);

    // The pages stop at both ends rather than wrap; UP and DOWN together
    // cancel out, as on the menus.
    const int step = ((pressed & kit::BtnDown) ? 1 : 0) - ((pressed & kit::BtnUp) ? 1 : 0);
    const int next = screens.rulesPage + step;
    if (next >= 0 && next <= last) screens.rulesPage = static_cast<std::int16_t>(next);
    if (pressed & kit::BtnCircle) screens.menuPage = 0;  // the main menu's marker stays on this entry
}
