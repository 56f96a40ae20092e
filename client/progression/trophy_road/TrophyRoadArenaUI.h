#pragma once
// The arena card: number, name, picture (themed art, lent animated art, or the map picture), locked
// or unlocked look, and a bouncing header while the arena-unlock reward waits to be claimed. Shown by
// the trophy road's cells and, filled differently, by the matchmaking and countdown screens.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/progression/trophy_road/ClaimableBounce.h"
#include "client/progression/trophy_road/TrophyRoadUIServices.h"
#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/services/TrophyRoadSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

class TrophyRoadArenaUI final : public Engine::Cloneable<TrophyRoadArenaUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    using RewardState = Services::TrophyRoadSystem::RewardState;
    static constexpr float ThemedArenaWidth = 360;
    static constexpr float ArenaWidth = 320;

    TrophyRoadArenaUI() = default;
    TrophyRoadArenaUI(const TrophyRoadArenaUI& other);  // a clone has no subscribers and no lent art

    // Authored.
    Engine::RectTransform* _root = nullptr;
    ::Halvrek::UI::LayoutGroup* _rootLayoutGroup = nullptr;
    UILayoutElement* _arenaElement = nullptr;
    UIEffect* _themedArenaEffect = nullptr;
    ::Halvrek::UI::Image* _themedArenaImage = nullptr;
    Engine::GameObject* _themedRootArenaName = nullptr;
    Engine::GameObject* _rootArenaName = nullptr;
    Engine::GameObject* _unlockedArenaGO = nullptr;
    ::Halvrek::UI::CanvasGroup* _lockImageCanvasGroup = nullptr;
    Engine::GameObject* _lockedArenaGO = nullptr;
    Engine::GameObject* _rootArenaNameGO = nullptr;
    std::vector<::Halvrek::UI::Image*> _arenaImages;
    ::Halvrek::UI::Text* _arenaIdText = nullptr;
    ::Halvrek::UI::Text* _arenaNameText = nullptr;
    AnimationClipPlayer* _arenaUnlockAnimation = nullptr;
    Engine::GameObject* _arenaRewardNotificationGO = nullptr;
    Engine::Transform* _animationArenaRoot = nullptr;
    ::Halvrek::UI::Image* _headerBgImage = nullptr;
    std::string _activeHeaderBGSprite, _inactiveHeaderBGSprite;
    Mathf::Color _activeHeaderColor{1, 1, 1, 1}, _inactiveHeaderColor{0.5f, 0.5f, 0.5f, 1};
    // The card's button: a tap raises OnClickArena (optional: the matchmaking card has none).
    ::Halvrek::UI::Button* _button = nullptr;

    void Start() override;
    void CustomInject(Services::TrophyRoadSystem& trophyRoadSystem, IUIDataProvider& uiDataProvider,
                      Engine::TweenManager& tweens);

    // The trophy road cell's fill; `rating` is the trophy count that unlocks arenas.
    void UpdateArena(int32_t rating, const Services::ArenaModelAndSettings& arena, TrophyRoadThemedArena* animationArena,
                     Engine::Transform* animationArenaPoolRoot, RewardState rewardState, const std::string& sprite,
                     bool isLocked, Services::GameType gameType);
    // The matchmaking and countdown fill; `currentArena` is 1-based.
    void UpdateNetworkArena(const std::string& gameMode, int32_t currentArena, const std::string& mapSprite,
                            Services::GameType gameType);
    [[nodiscard]] Engine::Vector2 GetSize(bool isThemeArena) const;
    void DeInit();
    void PlayArenaUnlockAnimation();
    void OnTapArena();

    int SubscribeOnClickArena(std::function<void(int32_t)> handler);
    void UnsubscribeOnClickArena(int id) { onClickArena_.erase(id); }
    [[nodiscard]] size_t OnClickArenaSubscribers() const { return onClickArena_.size(); }

    [[nodiscard]] int32_t ArenaId() const { return arenaID; }
    [[nodiscard]] bool HeaderBounces() const { return sequence.IsRunning(); }

    void OnDestroy() override { sequence.Kill(); }

private:
    void SetupArena(int32_t arenaLevel, bool arenaIsLocked, const std::string& mapSprite);
    void SetGameTypeName(Services::GameType gameType);

    Services::TrophyRoadSystem* trophyRoadSystem = nullptr;
    IUIDataProvider* uiDataProvider = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    std::map<int, std::function<void(int32_t)>> onClickArena_;
    int nextId_ = 1;
    int32_t arenaID = 0;
    TrophyRoadThemedArena* activeAnimationArena = nullptr;
    Engine::Transform* arenaPoolRoot = nullptr;
    ClaimableBounce sequence;
};

// The localisation table's text of the key; empty when the table has none.
[[nodiscard]] std::string TableText(std::string_view key);

}  // namespace Halvrek::Client::Progression
