/*
 * Declares a panel that gets its inputs at two points: Inject hands over the long-lived services,
 * and SetupArena brings one arena with its trophy count and the lobby providers. The public
 * underscore fields are widget references and styling values, while the private ones hold the
 * services, the shown arena, the chest lists and the bounce. Taps come in through the OnClick
 * methods, and both tab taps meet in OnClickTab. Callers can read the chest lists and the bounce
 * state but cannot change them through the accessors.
 */
#pragma once
// The arena info panel of the trophy road: an arena tab (number, name, description, picture, gold per
// victory, battle locations) and a rewards tab (the chests that can drop in the arena, the
// arena-unlock reward with its claim button), and the chest contents popup.
#include <cstdint>
#include <string>
#include <vector>

#include "client/progression/trophy_road/ClaimableBounce.h"
#include "client/progression/trophy_road/TrophyRoadArenaRewardChestItemUI.h"
#include "client/progression/trophy_road/TrophyRoadChestRewardPopupUI.h"
#include "client/progression/trophy_road/TrophyRoadUIServices.h"
#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/services/ChestDataProvider.h"
#include "client/services/TrophyRoadSystem.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

class TrophyRoadArenaRewardUI final : public Engine::Behaviour<TrophyRoadArenaRewardUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    enum class TabType : int32_t { Arena = 0, Rewards = 1 };

    // The widgets of one battle location entry. The pointers do not own their objects and start as
    // null, so an entry may be only partly filled.
    struct Map {
        Engine::GameObject* _availableMapRootGO = nullptr;
        ::Halvrek::UI::Text* _availableMapNameText = nullptr;
        ::Halvrek::UI::Image* _availableMapBgImage = nullptr;
        ::Halvrek::UI::Image* _availableMapImage = nullptr;
    };

    TrophyRoadArenaRewardUI() = default;
    // What a copy takes is decided where this constructor is defined, so a field added to the
    // class needs a decision there too.
    TrophyRoadArenaRewardUI(const TrophyRoadArenaRewardUI& other);

    // Authored.
    ::Halvrek::UI::Text* _arenaIDText = nullptr;
    ::Halvrek::UI::Text* _arenaNameText = nullptr;
    ::Halvrek::UI::Text* _arenaDescriptionText = nullptr;
    ::Halvrek::UI::ScrollRect* _descriptionScrollRect = nullptr;
    // Empty until assigned, and calling an empty std::function throws std::bad_function_call, so
    // test it before the call.
    std::function<void(float)> _scrollRectFaderUI;  // the fader's UpdateDescriptionView
    ::Halvrek::UI::Text* _goldRewardText = nullptr;
    Engine::RectTransform* _goldForVictoryTransform = nullptr;
    // Const, so the template itself cannot be altered through this pointer.
    const Engine::GameObject* _chestItemUI = nullptr;  // the template of one chest item
    Engine::Transform* _arenaRewardsTransform = nullptr;
    ::Halvrek::UI::Image* _themedArenaImage = nullptr;
    UIEffect* _themedArenaEffect = nullptr;
    std::vector<::Halvrek::UI::Image*> _arenaImages;
    Engine::GameObject* _unlockedImage = nullptr;
    Engine::GameObject* _lockImage = nullptr;
    ::Halvrek::UI::Image* _arenaRewardImage = nullptr;
    Engine::GameObject* _arenaRewardButtonBG = nullptr;
    ::Halvrek::UI::Text* _arenaRewardText = nullptr;
    Engine::GameObject* _arenaRewardGO = nullptr;
    // The default inactive colour halves the red, green and blue but keeps alpha at 1, so the
    // image is dimmed and not see-through.
    Mathf::Color _activeRewardColor{1, 1, 1, 1}, _inactiveRewardColor{0.5f, 0.5f, 0.5f, 1};
    Engine::GameObject* _arenaGO = nullptr;
    ::Halvrek::UI::Image* _arenaTabImage = nullptr;
    Engine::GameObject* _rewardsGO = nullptr;
    ::Halvrek::UI::Image* _rewardsTabImage = nullptr;
    ::Halvrek::UI::Text* _arenaTabText = nullptr;
    ::Halvrek::UI::Text* _rewardTabText = nullptr;
    Mathf::Color _activeTabColor{1, 1, 1, 1}, _inactiveTabColor{0.5f, 0.5f, 0.5f, 1};
    // With these defaults the active tab's text is 6 units larger than the other's (40 against
    // 34), and the inactive tab is offset by -6.
    float _activeTabTextSize = 40, _inactiveTabTextSize = 34, _activeTabOffset = 0, _inactiveTabOffset = -6;
    std::vector<Map> _availableMaps;
    TrophyRoadChestRewardPopupUI* _chestInfoPopup = nullptr;
    // The buttons of the two tabs, the claim and the close (each optional).
    ::Halvrek::UI::Button* _arenaTabButton = nullptr;
    ::Halvrek::UI::Button* _rewardsTabButton = nullptr;
    ::Halvrek::UI::Button* _claimButton = nullptr;
    ::Halvrek::UI::Button* _closeButton = nullptr;

    void Start() override;

    void Inject(IBattleLocationViews& battleLocations, Services::ChestDataProvider& chestDataProvider,
                Services::TrophyRoadSystem& trophyRoadSystem, IUIDataProvider& uiDataProvider,
                Engine::TweenManager& tweens);

    // `rating` is the trophy count that unlocks arenas.
    void SetupArena(const Services::ArenaModelAndSettings& arena, int32_t rating, ILobbySettingsProvider& lobbySettingsProvider,
                    ILobbySpritesProvider& spritesProvider);

    void OnClickArena() { OnClickTab(TabType::Arena); }
    void OnClickRewards() { OnClickTab(TabType::Rewards); }
    void OnClickClime();
    void OnClickCloseButton();
    void OnClickTab(TabType tabType);
    void OnClickRewardItem(int32_t indexReward);

    // Both list accessors return references into the panel, so they must not outlive it, and a
    // refill of the list invalidates iterators taken from them.
    [[nodiscard]] const std::vector<ChestRewardItem>& ChestRewards() const { return chestRewardsList; }
    [[nodiscard]] const std::vector<Engine::GameObject*>& ChestItems() const { return chestsGOList; }
    [[nodiscard]] bool RewardBounces() const { return sequence.IsRunning(); }

    // Ends the bounce together with the panel, so that it does not go on for an object that is
    // being destroyed.
    void OnDestroy() override { sequence.Kill(); }

private:
    void SetupLocations();
    void SetupChests();
    void SetupArenaRewardButton();

    // Plain pointers without ownership, null at first. The services behind them must live as long
    // as the panel uses them.
    IBattleLocationViews* battleLocations = nullptr;
    Services::ChestDataProvider* chestDataProvider = nullptr;
    Services::TrophyRoadSystem* trophyRoadSystem = nullptr;
    IUIDataProvider* uiDataProvider = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    ILobbySettingsProvider* lobbySettingsProvider = nullptr;
    ILobbySpritesProvider* spritesProvider = nullptr;
    // Held by value, so the panel does not depend on the lifetime of the struct passed to
    // SetupArena.
    Services::ArenaModelAndSettings arena;
    std::vector<ChestRewardItem> chestRewardsList;
    std::vector<Engine::GameObject*> chestsGOList;
    ClaimableBounce sequence;
};

}  // namespace Halvrek::Client::Progression
