#pragma once
// The battle-mode selector: one item per enabled battle variant in a horizontal list. A tap chooses
// the next battle's mode, shows why a variant is not playable yet, or claims a newly unlocked
// variant's war tokens; a drag that starts on an item scrolls the list instead.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyConductorForward.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/lobby/main/LobbyWidgets.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/variants/BattleVariantLook.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/common/Buttons.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Lobby {

class BattleVariantItemUI final : public Engine::Cloneable<BattleVariantItemUI> {
public:
    enum class BattleVariantState : int32_t { Current = 0, Active = 1, Inactive = 2 };
    struct ColorsByState {
        BattleVariantState _battleVariantState = BattleVariantState::Current;
        Mathf::Color _nameColor{}, _descriptionColor{};
    };
    static constexpr float PopupFadeDuration = 0.5f;
    static constexpr float ClaimFadeDuration = 0.3f;

    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Update() override;
    void OnDisable() override { ClearTickTimer(); }
    void OnDestroy() override;
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;

    void Setup(const BattleVariantView& battleVariant, const std::string& icon, const std::string& grayIcon, bool isCurrentBattleMode,
               int32_t trophyToBattleVariant, int32_t currentPoints, bool isHighlight, bool isAvailableAutoBattle);
    void SetPopupState();
    void ResetPopupState();
    void PlayTapAnimation();
    void PlayLockAnimation();
    void ClimeMode();
    void ClearTickTimer() { timerActive = false; }
    // Fade the claim button (or the reward object) out when status is set, in otherwise.
    void FadeButton(bool status, float duration);
    void FadeReward(bool status, float duration);
    // Bound to the template's animation events.
    void SetVLGState(bool state);
    void SetStatePopupGO(bool state, Engine::GameObject* popupGO);
    // The timer line: prefix, the gem sprite 8 and the remaining time in two units.
    [[nodiscard]] static std::string TimerText(const std::string& prefix, int32_t seconds);

    [[nodiscard]] const BattleVariantView& BattleVariant() const { return variant; }
    [[nodiscard]] int32_t BattleMode() const { return variant.battleMode; }
    [[nodiscard]] bool PopupIsActive() const { return popupIsActive; }
    [[nodiscard]] bool CanShowPopup() const { return canShowPopup; }
    [[nodiscard]] bool TapAnimationRunning() const { return tapRunning; }
    [[nodiscard]] bool Grayscale() const { return grayscale; }

    // Touch (raised by the item's BattleVariantItemPointerUI): the screen follows a press through these.
    Halvrek::UI::UIEvent<BattleVariantItemUI&> OnPointerDown;
    Halvrek::UI::UIEvent<const Halvrek::UI::PointerEventData&, BattleVariantItemUI&> OnBeginDrag, OnDrag, OnEndDrag;
    Halvrek::UI::UIEvent<BattleVariantItemUI&, int32_t> OnPointerUp;
    Halvrek::UI::UIEvent<int32_t> OnClimeMode, OnStartPartical;
    Halvrek::UI::UIEvent<> OnNeedUpdate;

    std::vector<Halvrek::UI::Image*> _bgImage, _iconImage;
    Halvrek::UI::Image* _iconGSImage = nullptr;
    Halvrek::UI::Text *_nameText = nullptr, *_typeModeText = nullptr, *_descriptionText = nullptr, *_endsInTimeText = nullptr,
                      *_unlockAtTrophyText = nullptr, *_claimValueText = nullptr;
    Engine::GameObject *_lockGO = nullptr, *_lockImageGO = nullptr, *_frameGO = nullptr, *_highlightRoot = nullptr,
                       *_endsInGO = nullptr, *_unlockAtTrophyGO = nullptr, *_climeItInTrophyRoad = nullptr,
                       *_autoBattleRoot = nullptr, *_claimButtonGO = nullptr;
    std::vector<std::pair<BattleVariantRewardType, Engine::GameObject*>> _rewardData;
    std::vector<Halvrek::UI::Image*> _frameTopImages, _frameBottomImages;
    std::string _uiGrayscaleMaterial = "UIGrayscale";
    Engine::RectTransform* _containerRectTransform = nullptr;
    Halvrek::UI::LayoutGroup* _containerVLG = nullptr;
    std::vector<ColorsByState> colorsByStates;
    Engine::GameObject* _claimRewardGO = nullptr;
    // The item's pressed-button animation, whose scales follow the current variant.
    Halvrek::UI::Common::Buttons::TweenedButton* tweenedButton = nullptr;
    IAnimationPlayer* _unlockBattleModeAnimation = nullptr;
    std::function<bool()> unlockBattleModeAnimationPlaying;
    std::string _activeBGSprite = "variantActive", _inactiveBGSprite = "variantInactive";
    std::vector<std::string> _tapAnimationClipsNames{"Tap"}, _unlockAnimationClipsNames{"Unlock"};
    IAnimationPlayer* _animation = nullptr;
    // Whether the animation player still plays (tested every frame).
    std::function<bool()> animationPlaying;
    Engine::TweenManager* tweens = nullptr;

private:
    Tasks::Task<void> TapAnimation();
    Tasks::Task<void> RewardRoutine();
    Tasks::Task<void> UnlockRoutine();
    void WriteTimer();
    [[nodiscard]] Engine::GameObject* Popup() const { return canShowPopup ? _unlockAtTrophyGO : _climeItInTrophyRoad; }
    Tasks::StepRoutines& Routines();
    void ShowPopup(Engine::GameObject& popup, bool show);
    void Fade(Engine::GameObject* object, bool out, float duration, Engine::TweenHandle& sequence);
    void RebuildLayout();

    BattleVariantView variant;
    bool popupIsActive = false, canShowPopup = false, tapRunning = false, unlockRunning = false;
    bool timerActive = false;
    bool grayscale = false;
    std::string timerPrefix;
    float timerCurrent = 0;
    int32_t timerShown = 0;
    Engine::TweenHandle lockSequence, fadeButtonSequence, fadeRewardSequence, fadeSequence;
    std::shared_ptr<Tasks::StepRoutines> routines_;
};

// The battle variants director, the trophy road, the war pass, auto battle and the item template.
class IBattleVariantsServices {
public:
    virtual ~IBattleVariantsServices() = default;
    [[nodiscard]] virtual std::vector<BattleVariantView> Variants() const = 0;
    [[nodiscard]] virtual std::optional<BattleVariantView> GetVariant(int32_t battleMode) const = 0;
    [[nodiscard]] virtual int32_t CurrentBattleModeId() const = 0;
    virtual void Select(int32_t battleMode) = 0;
    virtual void SetRewardClaimed(int32_t battleMode) = 0;
    virtual void AddWarPassTokens(int32_t amount) = 0;
    [[nodiscard]] virtual int32_t GetAmountTrophyForUnlockBattleVariant(int32_t battleMode) const = 0;
    [[nodiscard]] virtual int32_t Trophies() const = 0;
    [[nodiscard]] virtual bool AutoBattleAvailableForBattleMode(int32_t battleMode) const = 0;
    [[nodiscard]] virtual std::string GetBattleVariantSprite(const std::string& code) const = 0;
    [[nodiscard]] virtual std::string GetBattleVariantGraySprite(const std::string& code) const = 0;
    // "UI/BattleVariantItemUI" instantiated under the parent; none when it does not load.
    virtual BattleVariantItemUI* CreateItem(Engine::Transform* parent) = 0;
};

// The UI event system's pointer on a variant's cell, passed on as the cell's events: it sits beside the
// BattleVariantItemUI and takes drags, so that the screen decides whether a drag scrolls the list.
class BattleVariantItemPointerUI final : public Engine::Cloneable<BattleVariantItemPointerUI>, public Halvrek::UI::IPointerHandler {
public:
    void OnPointerDown(const Halvrek::UI::PointerEventData& e) override;
    void OnPointerUp(const Halvrek::UI::PointerEventData& e) override;
    [[nodiscard]] bool WantsDrag() const override { return true; }
    void OnBeginDrag(const Halvrek::UI::PointerEventData& e) override;
    void OnDrag(const Halvrek::UI::PointerEventData& e) override;
    void OnEndDrag(const Halvrek::UI::PointerEventData& e) override;

private:
    [[nodiscard]] BattleVariantItemUI* Item() const;
};

class BattleVariantsLobbyPanelViewUI final
    : public ActionView<BattleVariantsLobbyPanelViewUI, BattleVariantsButton, ModeSelectorPanelAction> {
public:
    void Awake() override;
    void BattleVariantSetParent(Engine::Transform& item);
    // The list starts at the left edge when it is wider than the screen, else it is centred.
    void SetContentPosition(float widthFactor);
    void PlayTokensRewardAnimation(int32_t amount, Mathf::Vector3 startPosition, float startDelay);
    // A press stops the list; a drag is passed on to the scroll view.
    void OnScrollPointerDown(const Halvrek::UI::PointerEventData& e);
    void OnScrollBeginDrag(const Halvrek::UI::PointerEventData& e);
    void OnScrollDrag(const Halvrek::UI::PointerEventData& e);
    void OnScrollEndDrag(const Halvrek::UI::PointerEventData& e);

    Halvrek::UI::ScrollRect* _scrollRect = nullptr;
    Engine::RectTransform* _content = nullptr;
    IWarTokensRewardDisplay* _tokensRewardDisplay = nullptr;
};

class BattleVariantsLobbyPanelMediatorUI final : public UI::BaseMediatorUI<BattleVariantsLobbyPanelViewUI>,
                                                 public IBattleVariantsLobbyPanel {
public:
    static constexpr const char* BattleVariantItemUIAddress = "UI/BattleVariantItemUI";

    BattleVariantsLobbyPanelMediatorUI(BattleVariantsLobbyPanelViewUI& view, std::shared_ptr<IBattleVariantsServices> services,
                                       std::shared_ptr<LobbyConductorUI> conductor)
        : BaseMediatorUI(view), services_(std::move(services)), conductor_(std::move(conductor)) {}

    void Initialize() override;
    void Show() override;
    void SetHighlightBattleVariants(std::vector<int32_t> battleModes) override { highlightBattleModes = std::move(battleModes); }
    void ClearHighlightBattleVariants() { highlightBattleModes.clear(); }
    bool TryGetItemView(int32_t battleMode, BattleVariantItemUI*& item) const;
    void ClickModeSelectorPanelButton(ModeSelectorPanelAction action);
    void UpdateVariants();

    [[nodiscard]] const std::vector<BattleVariantItemUI*>& Items() const { return battleVariantItems; }

private:
    void SetupItemView(BattleVariantItemUI& item, const BattleVariantView& variant);
    void StartModeTracking(BattleVariantItemUI& item);
    void FinishModeTracking(BattleVariantItemUI& item);
    void ScrollBeginDrag(const Halvrek::UI::PointerEventData& e, BattleVariantItemUI& item);
    void ScrollEndDrag(const Halvrek::UI::PointerEventData& e, BattleVariantItemUI& item);
    void OnPointerUp(BattleVariantItemUI& item, int32_t battleMode);
    void UpdatePopupState(int32_t battleMode);
    void Claim(int32_t battleMode);
    void StartPartical(int32_t battleMode);

    std::shared_ptr<IBattleVariantsServices> services_;
    std::shared_ptr<LobbyConductorUI> conductor_;
    std::vector<BattleVariantItemUI*> battleVariantItems;
    std::vector<int32_t> highlightBattleModes;
    int32_t amountParticals = 0;
    struct Tracking {
        int pointerUp = 0, beginDrag = 0;
    };
    std::map<BattleVariantItemUI*, Tracking> tracking_;
    // The drag and end-drag listeners of an item whose drag scrolls the list.
    std::map<BattleVariantItemUI*, std::pair<int, int>> drags_;
};

}  // namespace Halvrek::Client::Lobby
