// The template components of the way into a battle: the battle-variant choice, the search panel and its
// opponent carousel.
#include <algorithm>
#include <string>

#include "client/lobby/matchmaking/MatchmakingWidgetsUI.h"
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/lobby/matchmaking/NetworkOpponentCarouselUI.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/quests/ui/AdvicesCarouselUI.h"
#include "client/shop/RewardDisplaysUI.h"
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
    // Both players' plates, the arena card and the opponent's invitation countdown.
    components.Add<MatchmakingPlayerPlateUI>("MatchmakingPlayerPlateUI");
    components.Add<MatchmakingArenaCardUI>("MatchmakingArenaCardUI")
        .Reference("_nameText", &MatchmakingArenaCardUI::_nameText)
        .Reference("_arenaNumberText", &MatchmakingArenaCardUI::_arenaNumberText)
        .Reference("_arenaImage", &MatchmakingArenaCardUI::_arenaImage);
    panel.Named<MatchmakingPlayerPlateUI>("_playerInfoUI", "MatchmakingPlayerPlateUI")
        .Named<MatchmakingPlayerPlateUI>("_EnemyInfoUI", "MatchmakingPlayerPlateUI")
        .Named<MatchmakingArenaCardUI>("_arenaUi", "MatchmakingArenaCardUI")
        .Named<Lobby::IProfileAvatarTimer>("_opponentTimer", "ProfileAvatarTimerUI");

    components.Add<BattleVariantsButton>("BattleVariantsButton").Setter("_action", UI::FieldForm::Integer, [](BattleVariantsButton& b, const UI::FieldValue& v) {
        b._action = static_cast<ModeSelectorPanelAction>(static_cast<long long>(v.number));
    });
    // The variants' list: its scroll view, the "Content" the variant cells go into, and the war-token
    // display the claimed tokens fly into.
    components.Add<BattleVariantsLobbyPanelViewUI>("BattleVariantsLobbyPanelViewUI")
        .Named<W::ScrollRect>("_scrollRect", "ScrollRect")
        .Named<Engine::RectTransform>("Content", "RectTransform")
        .Named<Shop::WarTokensRewardDisplayUI>("_tokensRewardDisplay", "WarTokensRewardDisplayUI");

    // A variant's cell: its pictures, texts and state objects, the object shown for each unlock reward kind
    // but the empty one ("_rewardData.<kind>"), and the colours of the states ("colorsByStates.<state>._nameColor").
    // The UI event system's touches on a cell, passed on as the cell's pointer events.
    components.Add<BattleVariantItemPointerUI>("BattleVariantItemPointerUI");
    using Item = BattleVariantItemUI;
    auto item = components.Add<Item>("BattleVariantItemUI");
    item.ReferenceList("_bgImage", &Item::_bgImage)
        .ReferenceList("_iconImage", &Item::_iconImage)
        .Reference("_iconGSImage", &Item::_iconGSImage)
        .Reference("_nameText", &Item::_nameText)
        .Reference("_typeModeText", &Item::_typeModeText)
        .Reference("_descriptionText", &Item::_descriptionText)
        .Reference("_endsInTimeText", &Item::_endsInTimeText)
        .Reference("_unlockAtTrophyText", &Item::_unlockAtTrophyText)
        .Reference("_claimValueText", &Item::_claimValueText)
        .Reference("_lockGO", &Item::_lockGO)
        .Reference("_lockImageGO", &Item::_lockImageGO)
        .Reference("_frameGO", &Item::_frameGO)
        .Reference("_highlightRoot", &Item::_highlightRoot)
        .Reference("_endsInGO", &Item::_endsInGO)
        .Reference("_unlockAtTrophyGO", &Item::_unlockAtTrophyGO)
        .Reference("_climeItInTrophyRoad", &Item::_climeItInTrophyRoad)
        .Reference("_autoBattleRoot", &Item::_autoBattleRoot)
        .Reference("_claimButtonGO", &Item::_claimButtonGO)
        .ReferenceList("_frameTopImages", &Item::_frameTopImages)
        .ReferenceList("_frameBottomImages", &Item::_frameBottomImages)
        .Field("_uiGrayscaleMaterial", &Item::_uiGrayscaleMaterial)
        .Reference("_containerRectTransform", &Item::_containerRectTransform)
        .Reference("_claimRewardGO", &Item::_claimRewardGO)
        .Field("_activeBGSprite", &Item::_activeBGSprite)
        .Field("_inactiveBGSprite", &Item::_inactiveBGSprite);
    for (int kind = 1; kind <= static_cast<int>(BattleVariantRewardType::CardExperienceMultiplier); ++kind) {
        const auto type = static_cast<BattleVariantRewardType>(kind);
        item.CustomLink(
            "_rewardData." + std::to_string(kind),
            [type](Item& i, Engine::GameObject& target) {
                i._rewardData.emplace_back(type, &target);
                return std::string();
            },
            [type](const Item& i) {
                // The kind's object, in the cell's own tree (a copy's, not the template's).
                auto top = [](const Engine::Transform* t) {
                    while (t->parent()) t = t->parent();
                    return t;
                };
                return std::any_of(i._rewardData.begin(), i._rewardData.end(), [&](const auto& e) {
                    return e.first == type && e.second && top(&e.second->transform()) == top(&i.transform());
                });
            });
    }
    for (int state = 0; state <= static_cast<int>(Item::BattleVariantState::Inactive); ++state) {
        const auto which = static_cast<Item::BattleVariantState>(state);
        auto entry = [which](Item& i) -> Item::ColorsByState& {
            for (auto& c : i.colorsByStates)
                if (c._battleVariantState == which) return c;
            i.colorsByStates.push_back({which, {}, {}});
            return i.colorsByStates.back();
        };
        const std::string at = "colorsByStates." + std::to_string(state);
        item.Setter(at + "._nameColor", UI::FieldForm::Color, [entry](Item& i, const UI::FieldValue& v) { entry(i)._nameColor = ColorOf(v); })
            .Setter(at + "._descriptionColor", UI::FieldForm::Color,
                    [entry](Item& i, const UI::FieldValue& v) { entry(i)._descriptionColor = ColorOf(v); });
    }
}

} // namespace Halvrek::Client
