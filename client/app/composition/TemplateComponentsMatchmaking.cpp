// The template components of the way into a battle: the battle-variant choice, the search panel and its
// opponent carousel.
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/lobby/matchmaking/NetworkOpponentCarouselUI.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/quests/ui/AdvicesCarouselUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

void AddMatchmakingTemplateComponents(UI::TemplateComponents& components) {
    using namespace Lobby;
    namespace W = ::Halvrek::UI;
    // Its slots are the pictures of its children, found when it wakes.
    components.Add<NetworkOpponentCarouselUI>("NetworkOpponentCarouselUI");
    auto panel = components.Add<NetworkLobbyPanelViewUI>("NetworkLobbyPanelViewUI");
    panel.Named<W::Button>("_backButton", "Button").Named<W::CanvasGroup>("_backButton", "CanvasGroup");
    panel.Named<NetworkOpponentCarouselUI>("_carousel", "NetworkOpponentCarouselUI");
    // The advice carousel finds its text below it when it wakes.
    using Tutorial::AdvicesCarouselUI;
    components.Add<AdvicesCarouselUI>("AdvicesCarouselUI")
        .Field("_isShuffle", &AdvicesCarouselUI::_isShuffle)
        .Field("_changeDeltaTime", &AdvicesCarouselUI::_changeDeltaTime)
        .Field("_localizationKey", &AdvicesCarouselUI::_localizationKey);
    panel.Named<AdvicesCarouselUI>("_advicesCarousel", "AdvicesCarouselUI");
    for (const char* text : {"_minText", "_secText", "_networkStatusText", "_headerText"}) panel.Named<W::Text>(text, "Text");
    for (const char* object : {"_timerRoot", "_opponetInfoGO"}) panel.Named(object);
    panel.Named<W::CanvasGroup>("_FadeCanvasGroup", "CanvasGroup").Named<W::CanvasGroup>("_centerCanvasGroup", "CanvasGroup");
    // The places of the player plates, the arena card and the opponent's timer: the client has no widget
    // components for them yet, so the view finds the objects and binds nothing there.
    for (const char* place : {"_playerInfoUI", "_EnemyInfoUI", "_arenaUi", "_opponentTimer"}) panel.Named(place);

    components.Add<BattleVariantsButton>("BattleVariantsButton").Setter("_action", UI::FieldForm::Integer, [](BattleVariantsButton& b, const UI::FieldValue& v) {
        b._action = static_cast<ModeSelectorPanelAction>(static_cast<long long>(v.number));
    });
    // The variants' list: its scroll view, the "Content" the variant cells go into, and the place of the
    // war-token reward display (no widget component in the client yet).
    components.Add<BattleVariantsLobbyPanelViewUI>("BattleVariantsLobbyPanelViewUI")
        .Named<W::ScrollRect>("_scrollRect", "ScrollRect")
        .Named<Engine::RectTransform>("Content", "RectTransform")
        .Named("_tokensRewardDisplay");
}

} // namespace Halvrek::Client
