#pragma once
// The small widgets of the main battle panel: the endless-deck building marks and their popup, the
// cards-left counters, the flag status icons and the highlight of the local player's side. The main
// battle panel drives them; they only draw.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/hud/HudTweens.h"
#include "client/battlefield/views/TroopData.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "sim/schema/components/FlagPositionType.h"

namespace Halvrek::Client::Battle::Hud {

template <class T>
using Link = UI::ViewLink<T>;

// Added marks: 3 for a portal, 1 for any other building, never past a full row of 3.
[[nodiscard]] int32_t AddedBuildingMarks(int32_t previous, int32_t amount);

class HudWidget : public IInjectable {
public:
    void InjectDependencies(DI::DiContainer& container) override;
    Engine::TweenManager* tweens = nullptr;
};

// In endless-deck battles: per side a row of three marks that fills as that side destroys buildings.
class BattlePortalDisplayUI final : public Engine::Cloneable<BattlePortalDisplayUI, Engine::Behaviour<BattlePortalDisplayUI>>,
                                    public HudWidget {
public:
    struct DisplayPartData {
        std::array<Link<Engine::GameObject>, 3> _portalsGO;
        std::array<Link<Halvrek::UI::Image>, 3> _portalsImage;
    };
    std::array<DisplayPartData, 2> _displayPartsData;  // 0: the left row (team 0), 1: the right row (team 1)
    std::array<std::string, 2> _portalSprites;         // 0: the local player's mark, 1: the opponent's

    void SetupPortalDisplay(bool isLocalPlayerLeft);
    void OnBuildingDestroyed(Troops::TroopType troopType, int32_t troopIdTeam);
    [[nodiscard]] int32_t AmountLeftBuildings() const { return amounts[0]; }
    [[nodiscard]] int32_t AmountRightBuildings() const { return amounts[1]; }
    void Update() override;
    void OnDestroy() override;

private:
    struct Pending {
        int32_t row = 0, mark = 0;
        float at = 0;
    };
    std::array<int32_t, 2> amounts{};
    std::array<Engine::TweenHandle, 2> popSequences;
    std::vector<Pending> pending;
    float clock = 0;
};

// Shows for a moment the marks of buildings destroyed by the player or by the opponent.
class PopupBattlePortalDisplayUI final
    : public Engine::Cloneable<PopupBattlePortalDisplayUI, Engine::Behaviour<PopupBattlePortalDisplayUI>>,
      public HudWidget {
public:
    Link<Engine::GameObject> _playerPortalDisplayGO, _enemyPortalDisplayGO;
    Link<Halvrek::UI::CanvasGroup> _playerPortalDisplayCanvasGroup, _enemyPortalDisplayCanvasGroup;
    std::array<Link<Engine::Transform>, 3> _playerPortalsTransforms, _enemyPortalsTransforms;

    void StartAddDestroyedPortalAnimation(bool isPlayerPortal, int32_t amount);
    [[nodiscard]] int32_t AmountDestroyedPortalsByPlayer() const { return amountByPlayer; }
    [[nodiscard]] int32_t AmountDestroyedPortalsByEnemy() const { return amountByEnemy; }
    [[nodiscard]] bool RoutineRunning() const { return routine.has_value(); }
    void Update() override;
    void OnDestroy() override;

private:
    struct Routine {
        bool player = true;
        int32_t previous = 0, added = 0;
        float elapsed = 0;
        int32_t popped = 0;
        bool fadingOut = false;
    };
    void Pop(Engine::Transform& mark);
    int32_t amountByPlayer = 0, amountByEnemy = 0;
    std::optional<Routine> routine;
    Engine::TweenHandle popSequence, fade;
};

// One player's counter of cards left to play; its clips call the two value events at their keyframes.
class CardsLeftControllerUI final : public Engine::Cloneable<CardsLeftControllerUI> {
public:
    struct CardsLeft {
        Link<Engine::GameObject> _rootGO;
        Link<Halvrek::UI::Text> _amountCardsLeftText, _amountCardsAfterApplyText;
        Link<Engine::Animation> _cardsLeftAnimation;
    };
    CardsLeft _cardsLeft;
    std::string _leftCardAnimationName, _oneCardAnimationName, _lastCardAnimationName;

    void SetupNumberOfRemainingCards(int32_t cardsLeft);
    void ChangeBottomValueAnimationEvent();
    void ChangeTopValueAnimationEvent();

private:
    bool cardHasBeenApplied = false;
    int32_t cardsLeft = 0;
};

// The status icons of the flags (near, mid, far).
class FlagStatusesViewUI final : public Engine::Cloneable<FlagStatusesViewUI>, public HudWidget {
public:
    struct ItemData {
        Link<Engine::GameObject> _root;
        Link<Halvrek::UI::Image> _iconImage;
    };
    class ItemView {
    public:
        ItemView(Halvrek::UI::Image& image, Engine::TweenManager* tweens) : Image(&image), tweens_(tweens) {}
        Engine::Ref<Halvrek::UI::Image> Image;
        void StartFade();
        void StopFade();
        void Dispose() { Stop(fadeSequence); }
        [[nodiscard]] bool IsFadeSequencePlaying() const { return fadeSequence != nullptr; }

    private:
        Engine::TweenManager* tweens_;
        LoopHandle fadeSequence;
        Engine::TweenHandle restore;
    };
    static constexpr int32_t PositionTypes = 3;
    std::array<ItemData, PositionTypes> _itemDatas;
    Mathf::Color _neutralItemColor{1, 1, 1, 1};
    std::array<Mathf::Color, 2> _teamItemColors{};  // 0: the local player's, 1: the opponent's
    std::map<Systems::FlagPositionType, std::shared_ptr<ItemView>> Items;

    void AddItem(Systems::FlagPositionType positionType, bool isInverseSequence);
    void UpdateItem(Systems::FlagPositionType positionType, int32_t idLocalOwner, int32_t idLocalInvader, bool isStruggle);
    void OnDestroy() override;
};

// Turns the flags' status updates into the icons of the flag statuses view (one per battle scene).
class FlagStatusesController {
public:
    // The local team of the running battle, read when an update comes.
    explicit FlagStatusesController(std::function<int32_t()> localTeam) : localTeam_(std::move(localTeam)) {}
    void Initialize(FlagStatusesViewUI& view) { this->view = &view; }
    void UpdateStatus(Systems::FlagPositionType positionType, int32_t idOwner, int32_t idInvader, bool isStruggle);
    void Dispose() {}
    // A team id in local terms: the local team 0, the other 1; no team stays negative.
    [[nodiscard]] static int32_t ToLocal(int32_t id, int32_t localTeam) { return id < 0 ? id : (id == localTeam ? 0 : 1); }

private:
    std::function<int32_t()> localTeam_;
    Engine::Ref<FlagStatusesViewUI> view;
};

// Highlights the local player's side at the start: plays in, waits, blinks until told, plays out.
class LocalPlayerSideUI final : public Engine::Cloneable<LocalPlayerSideUI, Engine::Behaviour<LocalPlayerSideUI>> {
public:
    struct SideSettings {
        std::string _startAnimation, _waitAnimation, _waitBlinkAnimation, _endAnimation;
    };
    enum class Phase : uint8_t { Idle, Start, Wait, Blink, End, Done };
    Link<Engine::Animation> _animation;
    SideSettings _leftSideSettings, _rightSideSettings;
    float _waitTimeBeforeBlink = 1;

    void ShowHighlight(int32_t localPlayerIdTeam);
    void HideHighlight() { finishHighlight = true; }
    void Update() override;
    [[nodiscard]] Phase CurrentPhase() const { return phase; }

private:
    void Play(const std::string& clip);
    SideSettings currentSideSettings;
    bool finishHighlight = false;
    float restTimeBeforeBlink = 0;
    Phase phase = Phase::Idle;
};

}  // namespace Halvrek::Client::Battle::Hud
