// The template components of the trophy road: the screen with its markers and side informers, the arena
// cell (arena card, progress bar, right border), the endless cell and the bar's reward containers.
#include "client/progression/players/RecycledCellScroller.h"
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
#include "client/progression/trophy_road/TrophyRoadEndlessItemUI.h"
#include "client/progression/trophy_road/TrophyRoadEndlessProgressViewUI.h"
#include "client/progression/trophy_road/TrophyRoadItemUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelViewUI.h"
#include "client/progression/trophy_road/TrophyRoadProgressViewUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/progression/trophy_road/TrophyRoadThemedArena.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {

void AddTrophyRoadScreen(UI::TemplateComponents& components) {
    using namespace Progression;
    namespace W = ::Halvrek::UI;
    using View = TrophyRoadLobbyPanelViewUI;
    // The arena information box and the informers' reward pictures have no component of the screen's kind
    // in the client yet.
    auto view = components.Add<View>("TrophyRoadLobbyPanelViewUI");
    view.ReferenceAt<Lobby::MessageDisplayUI>("_messageDisplayUi", [](View& v) -> IMessageDisplayUI*& { return v._messageDisplayUi; })
        .ReferenceAt<Shop::CurrencyDisplayUI>("_currencyDisplayUi", [](View& v) -> ICurrencyDisplayUI*& { return v._currencyDisplayUi; })
        .ReferenceAt<Shop::TokenDoublersAnimationUI>("tokenDoublersAnimationUI",
                                                     [](View& v) -> ITokenDoublersAnimationUI*& { return v.tokenDoublersAnimationUI; })
        .Reference("_currentProgressGO", &View::_currentProgressGO)
        .Reference("_currentProgressText", &View::_currentProgressText)
        .Reference("_bgProgress", &View::_bgProgress)
        .Reference("_scrollRect", &View::_scrollRect)
        .ReferenceAt<RecycledCellScroller>("_trophyRoadScroller", [](View& v) -> RecycledCellList*& { return v._trophyRoadScroller; })
        .Reference("_arenaUnclokAnimation", &View::_arenaUnclokAnimation)
        .Reference("_viewportRectTransform", &View::_viewportRectTransform)
        .Reference("_centreRectTransform", &View::_centreRectTransform)
        .Reference("_loaderGO", &View::_loaderGO)
        .Reference("_bottomCanvasGroup", &View::_bottomCanvasGroup)
        .Reference("_highestRankRoot", &View::_highestRankRoot)
        .Reference("_highestRankTrophy", &View::_highestRankTrophy)
        .Reference("_highestRankDate", &View::_highestRankDate)
        .Reference("_arenasPoolRoot", &View::_arenasPoolRoot)
        .Field("_animationOffset", &View::_animationOffset)
        .ReferenceList("navigationButtons", &View::navigationButtons);
    for (auto [prefix, left] : {std::pair{"_leftInformer.", true}, std::pair{"_rightInformer.", false}}) {
        const bool l = left;
        auto side = [l](View& v) -> View::InformerData& { return l ? v._leftInformer : v._rightInformer; };
        const std::string at = prefix;
        view.ReferenceAt<W::LayoutGroup>(at + "_rootLayotGroup", [side](View& v) -> W::LayoutGroup*& { return side(v)._rootLayotGroup; })
            .ReferenceAt<Engine::GameObject>(at + "_trophyRoot", [side](View& v) -> Engine::GameObject*& { return side(v)._trophyRoot; })
            .ReferenceAt<W::Text>(at + "_trophyText", [side](View& v) -> W::Text*& { return side(v)._trophyText; })
            .ReferenceAt<W::Button>(at + "_trophyButton", [side](View& v) -> W::Button*& { return side(v)._trophyButton; })
            .ReferenceAt<Engine::GameObject>(at + "_rewardRoot", [side](View& v) -> Engine::GameObject*& { return side(v)._rewardRoot; });
    }
}

void AddTrophyRoadArenaCell(UI::TemplateComponents& components) {
    using namespace Progression;
    namespace W = ::Halvrek::UI;
    // The strip of the cards an arena makes available holds the kit's small cards, which it cannot take
    // yet: the cell has none and lists no cards.
    using Cell = TrophyRoadItemUI;
    components.Add<Cell>("TrophyRoadItemUI")
        .Field("_poolKey", &Cell::_poolKey)
        .Reference("_rootLayoutGroup", &Cell::_rootLayoutGroup)
        .Reference("_root", &Cell::_root)
        .Reference("_rightBorderRoot", &Cell::_rightBorderRoot)
        .Reference("_arenaUi", &Cell::_arenaUi)
        .Reference("_progressViewUi", &Cell::_progressViewUi)
        .Reference("_availableCardsUi", &Cell::_availableCardsUi);

    using Arena = TrophyRoadArenaUI;
    components.Add<Arena>("TrophyRoadArenaUI")
        .Reference("_root", &Arena::_root)
        .Reference("_arenaElement", &Arena::_arenaElement)
        .Reference("_themedArenaImage", &Arena::_themedArenaImage)
        .Reference("_themedRootArenaName", &Arena::_themedRootArenaName)
        .Reference("_rootArenaName", &Arena::_rootArenaName)
        .Reference("_unlockedArenaGO", &Arena::_unlockedArenaGO)
        .Reference("_lockImageCanvasGroup", &Arena::_lockImageCanvasGroup)
        .Reference("_lockedArenaGO", &Arena::_lockedArenaGO)
        .Reference("_rootArenaNameGO", &Arena::_rootArenaNameGO)
        .ReferenceList("_arenaImages", &Arena::_arenaImages)
        .Reference("_arenaIdText", &Arena::_arenaIdText)
        .Reference("_arenaNameText", &Arena::_arenaNameText)
        .Reference("_arenaUnlockAnimation", &Arena::_arenaUnlockAnimation)
        .Reference("_arenaRewardNotificationGO", &Arena::_arenaRewardNotificationGO)
        .Reference("_animationArenaRoot", &Arena::_animationArenaRoot)
        .Reference("_headerBgImage", &Arena::_headerBgImage)
        .Field("_activeHeaderBGSprite", &Arena::_activeHeaderBGSprite)
        .Field("_inactiveHeaderBGSprite", &Arena::_inactiveHeaderBGSprite)
        .Field("_activeHeaderColor", &Arena::_activeHeaderColor)
        .Field("_inactiveHeaderColor", &Arena::_inactiveHeaderColor);

    // A themed arena's art ("UI/TrophyRoadThemedArena/ArenaLevel_<level>"), lent to the cell's "Animated" root.
    // The content's arts are pictures: none carries a clip, particles or UI effects to link.
    components.Add<TrophyRoadThemedArena>("TrophyRoadThemedArena");

    using Bar = TrophyRoadProgressViewUI;
    components.Add<Bar>("TrophyRoadProgressViewUI")
        .Field("_progressImageOffset", &Bar::_progressImageOffset)
        .Reference("_rootLayoutGroup", &Bar::_rootLayoutGroup)
        .Reference("_rewardContainersRoot", &Bar::_rewardContainersRoot)
        .Reference("_currentProgressImage", &Bar::_currentProgressImage)
        .Reference("_oldProgressImage", &Bar::_oldProgressImage);

    using Container = TrophyRoadRewardContainerUI;
    components.Add<Container>("TrophyRoadRewardContainerUI")
        .Field("poolKey", &Container::poolKey)
        .Reference("_root", &Container::_root)
        .Reference("RewardRoot", &Container::RewardRoot)
        .Reference("trophyLabel", &Container::trophyLabel);
}

void AddTrophyRoadEndlessCell(UI::TemplateComponents& components) {
    using namespace Progression;
    namespace W = ::Halvrek::UI;
    using Cell = TrophyRoadEndlessItemUI;
    components.Add<Cell>("TrophyRoadEndlessItemUI")
        .Field("_poolKey", &Cell::_poolKey)
        .Reference("_root", &Cell::_root)
        .Reference("_rootLayoutGroup", &Cell::_rootLayoutGroup)
        .Reference("_progress", &Cell::_progress)
        .Reference("_rewardRoot", &Cell::_rewardRoot)
        .Reference("_bonusDescriptionRoot", &Cell::_bonusDescriptionRoot);

    using Bar = TrophyRoadEndlessProgressViewUI;
    components.Add<Bar>("TrophyRoadEndlessProgressViewUI")
        .Field("_progressImageOffset", &Bar::_progressImageOffset)
        .Reference("_rootLayoutGroup", static_cast<W::LayoutGroup* Bar::*>(&Bar::_rootLayoutGroup))
        .Reference("_rewardContainersRoot", static_cast<Engine::Transform* Bar::*>(&Bar::_rewardContainersRoot))
        .Reference("_currentProgressImage", static_cast<W::Image* Bar::*>(&Bar::_currentProgressImage))
        .Reference("_oldProgressImage", static_cast<W::Image* Bar::*>(&Bar::_oldProgressImage))
        .Reference("_rewardRoot", &Bar::_rewardRoot)
        .Reference("_endlessDescription", &Bar::_endlessDescription);
}

// The reward pictures of the trophy road's and the main screen's informers, one kind per reward kind.
void AddRewardInformerItems(UI::TemplateComponents& components) {
    using namespace Progression;
    components.Add<RewardChestForInformerItemUI>("RewardChestForInformerItemUI").Reference("_chestImage", &RewardChestForInformerItemUI::_chestImage);
    components.Add<RewardRuneForInformerItemUI>("RewardRuneForInformerItemUI").Reference("_runeImage", &RewardRuneForInformerItemUI::_runeImage);
    components.Add<RewardBattleVariantForInformerItemUI>("RewardBattleVariantForInformerItemUI")
        .Reference("_battleVariantImage", &RewardBattleVariantForInformerItemUI::_battleVariantImage);
    components.Add<RewardCardForInformerItemUI>("RewardCardForInformerItemUI")
        .Reference("_amountCardsText", &RewardCardForInformerItemUI::_amountCardsText)
        .Reference("_cardsBGImage", &RewardCardForInformerItemUI::_cardsBGImage);
    components.Add<ArenaInformerItemUI>("ArenaInformerItemUI")
        .Reference("_arenaImage", &ArenaInformerItemUI::_arenaImage)
        .Reference("_defaultArenaImage", &ArenaInformerItemUI::_defaultArenaImage)
        .Reference("_defaultArena", &ArenaInformerItemUI::_defaultArena);
}

} // namespace

void AddTrophyRoadTemplateComponents(UI::TemplateComponents& components) {
    AddTrophyRoadScreen(components);
    AddTrophyRoadArenaCell(components);
    AddTrophyRoadEndlessCell(components);
    AddRewardInformerItems(components);
}

} // namespace Halvrek::Client
