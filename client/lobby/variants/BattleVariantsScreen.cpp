/*
 * Runs the battle-variant selector: cells that draw one variant each, a pointer component that
 * turns input on a cell into the cell's events, the scrolling panel view, and a mediator that
 * joins them to the lobby's services. Show creates the cells once and subscribes to them; later
 * data changes go through UpdateVariants into Setup. A press is tracked until it ends as a choice
 * or becomes a scroll. A claim grants its reward first, then plays the fade and unlock animations,
 * and only then lets the tokens fly.
 */
#include "client/lobby/variants/BattleVariantsScreen.h"

#include <algorithm>
#include <cmath>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"
#include "platform/mathf/EngineRandom.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Lobby {

using Extensions::StringExtensions::Localize;

// The array is indexed by the mode's number, so its order must match the ids: 1 gives "WinPoints",
// while -1 and 6 miss the range check and get the fallback.
const char* BattleModeName(int32_t battleMode) {
    static constexpr const char* names[] = {"FlagCapture", "WinPoints", "FlagPoints", "EndlessDeck", "KingOfTheHill", "AutoBattle"};
    return battleMode >= 0 && battleMode < 6 ? names[battleMode] : "";
}

// ---- item ----

Tasks::StepRoutines& BattleVariantItemUI::Routines() {
    // Created at first use, so a cell that never plays a routine has no runner.
    if (!routines_) routines_ = std::make_shared<Tasks::StepRoutines>(world().loop());
    return *routines_;
}

std::string BattleVariantItemUI::TimerText(const std::string& prefix, int32_t seconds) {
    return prefix + " <sprite=8> " + Extensions::StringExtensions::GetTimeLeftText(Wire::TimeSpan::FromSeconds(seconds));
}

void BattleVariantItemUI::WriteTimer() {
    if (_endsInTimeText) _endsInTimeText->text = TimerText(timerPrefix, timerShown);
    // A changed text can need a different width, so the container is laid out again with each new
    // time.
    RebuildLayout();
}

void BattleVariantItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_bgImage, _iconImage, _iconGSImage, _nameText, _typeModeText, _descriptionText, _endsInTimeText, _unlockAtTrophyText,
              _claimValueText, _lockGO, _lockImageGO, _frameGO, _highlightRoot, _endsInGO, _unlockAtTrophyGO, _climeItInTrophyRoad,
              _autoBattleRoot, _claimButtonGO, _frameTopImages, _frameBottomImages, _containerRectTransform, _containerVLG,
              _claimRewardGO, tweenedButton);
    // The reward roots are the second halves of pairs, so they are remapped one by one.
    for (auto& entry : _rewardData) map.Remap(entry.second);
}

// Runs again on the same cell at each refresh, so nearly all visible states are written in both
// directions rather than only switched on. The variant is copied into the cell; the tap, claim and
// unlock code reads that copy later.
void BattleVariantItemUI::Setup(const BattleVariantView& battleVariant, const std::string& icon, const std::string& grayIcon,
                                bool isCurrentBattleMode, int32_t trophyToBattleVariant, int32_t currentPoints, bool isHighlight,
                                bool isAvailableAutoBattle) {
    variant = battleVariant;
    // Strictly fewer: with a threshold of 300, a player with 299 trophies gets the popup and one
    // with 300 does not.
    canShowPopup = currentPoints < trophyToBattleVariant;
    ClearTickTimer();
    for (auto* image : _bgImage) image->sprite = isCurrentBattleMode ? _activeBGSprite : _inactiveBGSprite;
    for (auto* image : _iconImage) image->sprite = icon;
    if (_iconGSImage) _iconGSImage->sprite = grayIcon;
    const float scale = isCurrentBattleMode ? 1.1f : 1.0f;
    transform().SetLocalScale({scale, scale, scale});
    const std::string mode = BattleModeName(variant.battleMode);
    if (_nameText) _nameText->text = Localize("BattleMode/" + mode + "/Name");
    if (_descriptionText) _descriptionText->text = Localize("BattleMode/" + mode + "/Description");
    if (_typeModeText) {
        _typeModeText->text = Localize(variant.isSpecialEvent ? "SpecialEvent" : "Default");
        _typeModeText->gameObject().SetActive(variant.isSpecialEvent);
    }
    if (_unlockAtTrophyText) _unlockAtTrophyText->text = std::to_string(trophyToBattleVariant);
    if (_highlightRoot) _highlightRoot->SetActive(isHighlight);
    if (_autoBattleRoot) _autoBattleRoot->SetActive(isAvailableAutoBattle);
    for (auto& [type, root] : _rewardData) root->SetActive(type == variant.rewardType);
    // The claim button shows only between unlocking and claiming; after the claim the variant
    // becomes usable instead.
    if (_claimButtonGO) _claimButtonGO->SetActive(variant.isUnlocked && !variant.isRewardReceived);
    if (_frameGO) _frameGO->SetActive(variant.isSpecialEvent);
    // Both halves of the frame are needed; with one missing, the images keep the sprites they
    // have.
    if (variant.isSpecialEvent && !variant.frameTopSprite.empty() && !variant.frameBottomSprite.empty()) {
        for (auto* image : _frameTopImages) image->sprite = variant.frameTopSprite;
        for (auto* image : _frameBottomImages) image->sprite = variant.frameBottomSprite;
    }
    const bool usable = variant.Usable();
    grayscale = !usable;
    const std::string material = usable ? std::string() : _uiGrayscaleMaterial;
    for (const auto* images : {&_bgImage, &_iconImage, &_frameTopImages, &_frameBottomImages})
        for (auto* image : *images) image->material = material;
    // UnlockRoutine asks for a refresh while its clip may still be playing. By then the variant is
    // usable, and without this check Setup would switch the lock off in the middle of the
    // unlocking.
    if (_lockGO && !unlockRunning) _lockGO->SetActive(!usable);
    // The button's animation sets absolute scales, so they are multiplied by the cell's own. For
    // the current mode, 1.1, they become 1.056, 1.144 and 1.1; unscaled values would shrink the
    // enlarged cell to 1.0 after a press.
    if (tweenedButton) {
        tweenedButton->buttonDownScale = 0.96f * scale;
        tweenedButton->buttonUpScale_1 = 1.04f * scale;
        tweenedButton->buttonUpScale_2 = scale;
    }
    Mathf::Color nameColor = variant.battleModeColor, descriptionColor = variant.descriptionColor;
    if (!usable) {
        // A cell that is not usable takes the colours of the Inactive state; without such an entry
        // the texts get zero alpha and cannot be seen.
        auto inactive = std::find_if(colorsByStates.begin(), colorsByStates.end(),
                                     [](const ColorsByState& c) { return c._battleVariantState == BattleVariantState::Inactive; });
        nameColor = inactive != colorsByStates.end() ? inactive->_nameColor : Mathf::Color{0, 0, 0, 0};
        descriptionColor = inactive != colorsByStates.end() ? inactive->_descriptionColor : Mathf::Color{0, 0, 0, 0};
    }
    if (_nameText) _nameText->color = nameColor;
    if (_typeModeText) _typeModeText->color = usable ? descriptionColor : nameColor;
    if (_descriptionText) _descriptionText->color = descriptionColor;
    // A special event's frame carries its timer on the bottom plate. One not usable yet shows there the
    // trophies that open it while the player has fewer, else its timer too (the plate stood empty).
    const bool showsTrophies = variant.isSpecialEvent && !usable && canShowPopup;
    // A locked event opening at 300 trophies shows "300" to a player with 200, and its timer to a
    // player with 300 who has not claimed it yet. An ordinary variant shows neither, and its plate
    // is switched off below.
    const bool hasTimer = variant.isSpecialEvent && !showsTrophies;
    if (hasTimer) {
        timerPrefix = Localize(variant.isActive ? "EndsIn" : "StartIn");
        // A running event counts down to its end, a waiting one to its start.
        timerShown = variant.isActive ? variant.timeToDeactivation : variant.timeToActivation;
        timerCurrent = static_cast<float>(timerShown);
        timerActive = true;
        WriteTimer();
    } else if (showsTrophies && _endsInTimeText) {
        _endsInTimeText->text = Localize("BattleVariants/UnlocksAt") + " <sprite=2> " + std::to_string(trophyToBattleVariant);
    }
    if (_endsInGO) _endsInGO->SetActive(hasTimer || showsTrophies);
    // Marks an event the player already owns but which has not started yet.
    if (_lockImageGO) _lockImageGO->SetActive(hasTimer && usable && !variant.isActive);
    // Repeated after WriteTimer's own rebuild because the plate and the lock image may have been
    // switched on or off since.
    RebuildLayout();
}

void BattleVariantItemUI::RebuildLayout() {
    if (_containerRectTransform) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_containerRectTransform);
}

void BattleVariantItemUI::Update() {
    if (!timerActive) return;
    timerCurrent -= world().loop().DeltaTime();
    // At zero the cell asks for fresh data. The mediator answers through UpdateVariants with a new
    // Setup, which begins the next countdown, for example from "starts in" to "ends in".
    if (timerCurrent <= 0) {
        OnNeedUpdate.Invoke();
        return;
    }
    // The text is rewritten about once a second rather than each frame. Starting at 10, the first
    // change comes when the exact time reaches 9.0. After a long frame the shown value catches up
    // by one per frame.
    if (std::abs(timerCurrent - static_cast<float>(timerShown)) >= 1) {
        --timerShown;
        WriteTimer();
    }
}

// Toggles: a second tap on the same cell closes its popup. The flag flips even when the cell has
// no popup object.
void BattleVariantItemUI::SetPopupState() {
    if (Engine::GameObject* popup = Popup()) ShowPopup(*popup, !popupIsActive);
    popupIsActive = !popupIsActive;
}

void BattleVariantItemUI::ResetPopupState() {
    // Runs for all other cells at each tap, so a closed popup must leave here without starting a
    // fade.
    if (!popupIsActive) return;
    if (Engine::GameObject* popup = Popup()) ShowPopup(*popup, false);
    popupIsActive = false;
}

// Showing and hiding share one sequence handle, so a quick second tap replaces the running fade.
// Fade takes "out", hence the negation.
void BattleVariantItemUI::ShowPopup(Engine::GameObject& popup, bool show) { Fade(&popup, !show, PopupFadeDuration, fadeSequence); }

// Out: alpha to 0, then switched off; in: switched on, alpha to 1. Without a tween manager or an alpha
// group the end state comes at once.
void BattleVariantItemUI::Fade(Engine::GameObject* object, bool out, float duration, Engine::TweenHandle& sequence) {
    // The old fade must end first: if it was a fade-out, its callback would later switch off the
    // object that is now being shown.
    if (sequence) sequence->Kill();
    sequence.reset();
    if (!object) return;
    if (!out) object->SetActive(true);
    auto* group = object->GetComponent<Halvrek::UI::CanvasGroup>();
    if (!tweens || !group) {
        if (group) group->alpha = out ? 0.0f : 1.0f;
        if (out) object->SetActive(false);
        return;
    }
    sequence = tweens->Sequence();
    sequence->Append(Halvrek::UI::DOFade(*tweens, *group, out ? 0.0f : 1.0f, duration));
    if (out) {
        // The callback looks the object up again when it runs; a bare pointer could dangle if the
        // object were destroyed during the fade.
        Engine::Ref<Engine::GameObject> ref(object);
        sequence->AppendCallback([ref] {
            if (Engine::GameObject* target = ref.Get()) target->SetActive(false);
        });
    }
}

// A true status fades the object out and false brings it in. The button and the reward have
// separate handles, so neither fade cuts the other short.
void BattleVariantItemUI::FadeButton(bool status, float duration) { Fade(_claimButtonGO, status, duration, fadeButtonSequence); }
void BattleVariantItemUI::FadeReward(bool status, float duration) { Fade(_claimRewardGO, status, duration, fadeRewardSequence); }

void BattleVariantItemUI::SetVLGState(bool state) {
    if (_containerVLG) _containerVLG->SetEnabled(state);
}

void BattleVariantItemUI::SetStatePopupGO(bool state, Engine::GameObject* popupGO) {
    if (popupGO) popupGO->SetActive(state);
}

// The running tweens refer to objects of this cell and must not go on after it is destroyed.
void BattleVariantItemUI::OnDestroy() {
    for (Engine::TweenHandle* sequence : {&fadeSequence, &lockSequence, &fadeButtonSequence, &fadeRewardSequence}) {
        if (*sequence) (*sequence)->Kill();
        sequence->reset();
    }
}

void BattleVariantItemUI::PlayTapAnimation() {
    // Taps during a running tap animation are dropped, so clips do not restart over each other.
    if (tapRunning) return;
    Routines().Start(TapAnimation());
}

Tasks::Task<void> BattleVariantItemUI::TapAnimation() {
    tapRunning = true;
    // An empty list is ruled out first, because a random pick among zero names gives no valid
    // index.
    if (_animation && !_tapAnimationClipsNames.empty())
        _animation->Play(_tapAnimationClipsNames[static_cast<size_t>(
            Mathf::EngineRandom::Range(0, static_cast<int32_t>(_tapAnimationClipsNames.size())))]);
    Tasks::FrameLoop& loop = world().loop();
    // Waits at least one frame before asking whether the clip still plays. Without an
    // animationPlaying callback the tap therefore counts as finished after that frame.
    do {
        co_await loop.NextFrame();
    } while (animationPlaying && animationPlaying());
    tapRunning = false;
}

void BattleVariantItemUI::PlayLockAnimation() {
    // The container's layout is off while the plates grow and is switched on again by the
    // sequence's completion.
    SetVLGState(false);
    if (lockSequence) lockSequence->Kill();
    lockSequence.reset();
    for (Engine::GameObject* object : {_endsInGO, _lockImageGO})
        if (object) object->transform().SetLocalScale({0, 0, 0});
    if (!tweens) return SetVLGState(true);
    lockSequence = tweens->Sequence();
    if (_endsInGO) {
        auto grow = tweens->DOScale(_endsInGO->transform(), 1.0f, 0.5f);
        // OutBack overshoots the target scale a little and then settles on it. Both grow tweens
        // are joined, so they run side by side for half a second.
        grow->ease = Engine::Ease::OutBack;
        lockSequence->Join(grow);
    }
    if (_lockImageGO) {
        auto grow = tweens->DOScale(_lockImageGO->transform(), 0.82f, 0.5f);
        grow->ease = Engine::Ease::OutBack;
        lockSequence->Join(grow);
    }
    // The completion may come after the cell is gone, so it goes through a Ref instead of
    // capturing the cell directly.
    Engine::Ref<BattleVariantItemUI> self(this);
    lockSequence->onComplete = [self] {
        if (auto* item = self.Get()) item->SetVLGState(true);
    };
}

void BattleVariantItemUI::ClimeMode() {
    // The claim goes out before any animation starts, so the tokens and the claimed state do not
    // depend on the routines running to their end.
    OnClimeMode.Invoke(variant.battleMode);
    if (_claimValueText) _claimValueText->text = "+<sprite=3> " + std::to_string(variant.tokensReward);
    Routines().Start(RewardRoutine());
}

Tasks::Task<void> BattleVariantItemUI::RewardRoutine() {
    FadeButton(true, ClaimFadeDuration);
    if (variant.isUnlocked) {
        // Set here and not inside UnlockRoutine, so that the wait below sees it whatever moment
        // the started routine first runs. A variant that is not unlocked skips the wait.
        unlockRunning = true;
        Routines().Start(UnlockRoutine());
    }
    Tasks::FrameLoop& loop = world().loop();
    while (unlockRunning) co_await loop.NextFrame();
    // The mediator answers with StartPartical, which sends the tokens flying from this cell.
    OnStartPartical.Invoke(variant.battleMode);
}

Tasks::Task<void> BattleVariantItemUI::UnlockRoutine() {
    if (_animation && !_unlockAnimationClipsNames.empty())
        _animation->Play(_unlockAnimationClipsNames[static_cast<size_t>(
            Mathf::EngineRandom::Range(0, static_cast<int32_t>(_unlockAnimationClipsNames.size())))]);
    Tasks::FrameLoop& loop = world().loop();
    co_await loop.DelayMilliseconds(550);
    // Through UpdateVariants this runs Setup on the cell, so the variant tested on the next line
    // is the refreshed copy, with the claim already in it.
    OnNeedUpdate.Invoke();
    // An event that is claimed but has not begun shows its timer and lock image, which grow in
    // here.
    if (variant.isUnlocked && !variant.isActive && variant.isSpecialEvent) PlayLockAnimation();
    if (_unlockBattleModeAnimation) _unlockBattleModeAnimation->Play();
    while (animationPlaying && animationPlaying()) co_await loop.NextFrame();
    while (unlockBattleModeAnimationPlaying && unlockBattleModeAnimationPlaying()) co_await loop.NextFrame();
    while (lockSequence && lockSequence->IsActive()) co_await loop.NextFrame();
    // Releases RewardRoutine and lets Setup control the lock again, so it must come after all the
    // waits; an exit before this line would leave RewardRoutine waiting.
    unlockRunning = false;
}

// ---- screen ----

void BattleVariantsLobbyPanelViewUI::Awake() {
    ActionView::Awake();
    BindChild(transform(), "_scrollRect", _scrollRect);
    Engine::GameObject* content = FindDescendant(transform(), "Content");
    // Stays null when there is no "Content" object or it has no RectTransform; the methods that
    // use it check for that.
    _content = content ? dynamic_cast<Engine::RectTransform*>(&content->transform()) : nullptr;
    BindChild(transform(), "_tokensRewardDisplay", _tokensRewardDisplay);
}

void BattleVariantsLobbyPanelViewUI::OnScrollPointerDown(const Halvrek::UI::PointerEventData&) {
    if (_scrollRect) _scrollRect->StopMovement();
}

void BattleVariantsLobbyPanelViewUI::OnScrollBeginDrag(const Halvrek::UI::PointerEventData& e) {
    // The first drag event already carries a movement; applying it here keeps the list under the
    // finger from the start.
    if (_scrollRect) _scrollRect->DragBy(e.delta);
}

void BattleVariantsLobbyPanelViewUI::OnScrollDrag(const Halvrek::UI::PointerEventData& e) {
    if (_scrollRect) _scrollRect->DragBy(e.delta);
}

void BattleVariantsLobbyPanelViewUI::OnScrollEndDrag(const Halvrek::UI::PointerEventData&) {
    // An elastic list springs back inside its range when let go.
    if (_scrollRect && _scrollRect->movementType == Halvrek::UI::ScrollRect::MovementType::Elastic)
        _scrollRect->SetNormalizedPosition(_scrollRect->normalizedPosition());
}

// The component sits on the same object as its cell and looks it up for each event, so a clone
// needs no reference set; without a cell the input is dropped.
BattleVariantItemUI* BattleVariantItemPointerUI::Item() const { return gameObject().GetComponent<BattleVariantItemUI>(); }

void BattleVariantItemPointerUI::OnPointerDown(const Halvrek::UI::PointerEventData&) {
    if (auto* item = Item()) item->OnPointerDown.Invoke(*item);
}

void BattleVariantItemPointerUI::OnPointerUp(const Halvrek::UI::PointerEventData&) {
    if (auto* item = Item()) item->OnPointerUp.Invoke(*item, item->BattleMode());
}

void BattleVariantItemPointerUI::OnBeginDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* item = Item()) item->OnBeginDrag.Invoke(e, *item);
}

void BattleVariantItemPointerUI::OnDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* item = Item()) item->OnDrag.Invoke(e, *item);
}

void BattleVariantItemPointerUI::OnEndDrag(const Halvrek::UI::PointerEventData& e) {
    if (auto* item = Item()) item->OnEndDrag.Invoke(e, *item);
}

void BattleVariantsLobbyPanelViewUI::BattleVariantSetParent(Engine::Transform& item) {
    if (_content) item.SetParent(_content);
}

void BattleVariantsLobbyPanelViewUI::SetContentPosition(float widthFactor) {
    if (!_content) return;
    // The layout must run first, because the content's width is read just below and cells may have
    // been added a moment ago.
    if (auto* layout = _content->gameObject().GetComponent<Halvrek::UI::LayoutGroup>()) layout->Rebuild();
    // A content 2400 wide with a factor of 0.8 takes 3000 on screen. On a screen 2560 wide that
    // does not fit, so the pivot goes to 0 and the list starts at its left edge; a narrower list
    // is centred with 0.5. A zero factor leaves the width undivided.
    const float widthOnScreen = widthFactor != 0 ? _content->sizeDelta.x / widthFactor : _content->sizeDelta.x;
    const float x = widthOnScreen > static_cast<float>(world().screen.width) ? 0.0f : 0.5f;
    // The engine's rectangles have one anchor point: the pivot carries the alignment.
    _content->pivot.x = x;
}

void BattleVariantsLobbyPanelViewUI::PlayTokensRewardAnimation(int32_t amount, Mathf::Vector3 startPosition, float startDelay) {
    float first = 0;
    if (_tokensRewardDisplay) _tokensRewardDisplay->PlayRewardAnimation(amount, startPosition, {}, first, startDelay);
}

void BattleVariantsLobbyPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) view->OnAction.AddListener([this](ModeSelectorPanelAction a) { ClickModeSelectorPanelButton(a); });
}

void BattleVariantsLobbyPanelMediatorUI::ClickModeSelectorPanelButton(ModeSelectorPanelAction action) {
    if (action == ModeSelectorPanelAction::OnClickBack || action == ModeSelectorPanelAction::OnClickClose) conductor_->ClosePanel();
}

// Returns the first cell with this mode. On failure the out parameter is set to null, so no
// pointer from an earlier call survives. Variants without a cell, such as disabled ones, end up
// here too.
bool BattleVariantsLobbyPanelMediatorUI::TryGetItemView(int32_t battleMode, BattleVariantItemUI*& item) const {
    for (BattleVariantItemUI* candidate : battleVariantItems)
        if (candidate->BattleMode() == battleMode) {
            item = candidate;
            return true;
        }
    item = nullptr;
    return false;
}

void BattleVariantsLobbyPanelMediatorUI::SetupItemView(BattleVariantItemUI& item, const BattleVariantView& variant) {
    const std::string mode = BattleModeName(variant.battleMode);
    // The highlight comes from highlightBattleModes, so that list must be filled before this runs
    // and cleared only afterwards.
    item.Setup(variant, services_->GetBattleVariantSprite(mode), services_->GetBattleVariantGraySprite(mode),
               variant.battleMode == services_->CurrentBattleModeId(),
               services_->GetAmountTrophyForUnlockBattleVariant(variant.battleMode), services_->Trophies(),
               std::find(highlightBattleModes.begin(), highlightBattleModes.end(), variant.battleMode) != highlightBattleModes.end(),
               services_->AutoBattleAvailableForBattleMode(variant.battleMode));
}

void BattleVariantsLobbyPanelMediatorUI::Show() {
    auto* view = View.Get();
    if (!view) return;
    // The panel has been shown before: its cells are only refreshed. Going on would create a
    // second set and subscribe again, and a claim heard twice would grant the tokens twice.
    if (!battleVariantItems.empty()) {
        for (BattleVariantItemUI* item : battleVariantItems)
            if (auto variant = services_->GetVariant(item->BattleMode())) SetupItemView(*item, *variant);
        return;
    }
    for (const BattleVariantView& variant : services_->Variants()) {
        if (variant.isDisabled) continue;
        BattleVariantItemUI* item = services_->CreateItem(view->_content);
        if (!item) continue;
        view->BattleVariantSetParent(item->transform());
        battleVariantItems.push_back(item);
        SetupItemView(*item, variant);
        // OnPointerUp and the drag events are not subscribed here; they are attached per press, so
        // a release counts only after a press on the same cell.
        item->OnPointerDown.AddListener([this](BattleVariantItemUI& i) { StartModeTracking(i); });
        item->OnClimeMode.AddListener([this](int32_t mode) { Claim(mode); });
        item->OnStartPartical.AddListener([this](int32_t mode) { StartPartical(mode); });
        item->OnNeedUpdate.AddListener([this] { UpdateVariants(); });
    }
    // The highlight is used up once the cells have been drawn; the next refresh draws them without
    // it.
    highlightBattleModes.clear();
    // Comes after the loop, because the alignment depends on the width of all the cells together.
    view->SetContentPosition(conductor_->WidthFactor());
}

void BattleVariantsLobbyPanelMediatorUI::UpdateVariants() {
    for (const BattleVariantView& variant : services_->Variants()) {
        BattleVariantItemUI* item = nullptr;
        if (TryGetItemView(variant.battleMode, item)) SetupItemView(*item, variant);
    }
    highlightBattleModes.clear();
}

void BattleVariantsLobbyPanelMediatorUI::StartModeTracking(BattleVariantItemUI& item) {
    auto* view = View.Get();
    if (view && view->_scrollRect) view->_scrollRect->StopMovement();
    // Drops what is left of an earlier press on this cell, for instance one whose release never
    // arrived; otherwise its listeners would stay attached and their ids would be overwritten.
    FinishModeTracking(item);
    Tracking& t = tracking_[&item];
    t.pointerUp = item.OnPointerUp.AddListener([this](BattleVariantItemUI& i, int32_t mode) { OnPointerUp(i, mode); });
    t.beginDrag = item.OnBeginDrag.AddListener(
        [this](const Halvrek::UI::PointerEventData& e, BattleVariantItemUI& i) { ScrollBeginDrag(e, i); });
}

void BattleVariantsLobbyPanelMediatorUI::ScrollBeginDrag(const Halvrek::UI::PointerEventData& e, BattleVariantItemUI& item) {
    // A drag scrolls the list: the press no longer counts as a choice.
    if (auto* view = View.Get()) view->OnScrollBeginDrag(e);
    // The drag listeners are added once per drag and their ids kept, so a repeated begin event
    // cannot make the list move twice per movement.
    if (drags_.find(&item) == drags_.end()) {
        const int drag = item.OnDrag.AddListener([this](const Halvrek::UI::PointerEventData& ev, BattleVariantItemUI&) {
            if (auto* v = View.Get()) v->OnScrollDrag(ev);
        });
        const int endDrag = item.OnEndDrag.AddListener(
            [this](const Halvrek::UI::PointerEventData& ev, BattleVariantItemUI& i) { ScrollEndDrag(ev, i); });
        drags_[&item] = {drag, endDrag};
    }
    FinishModeTracking(item);
}

void BattleVariantsLobbyPanelMediatorUI::ScrollEndDrag(const Halvrek::UI::PointerEventData& e, BattleVariantItemUI& item) {
    if (auto it = drags_.find(&item); it != drags_.end()) {
        item.OnDrag.RemoveListener(it->second.first);
        item.OnEndDrag.RemoveListener(it->second.second);
        drags_.erase(it);
    }
    // Runs even when no listeners were stored, so an elastic list still springs back.
    if (auto* view = View.Get()) view->OnScrollEndDrag(e);
}

void BattleVariantsLobbyPanelMediatorUI::FinishModeTracking(BattleVariantItemUI& item) {
    auto it = tracking_.find(&item);
    if (it == tracking_.end()) return;
    item.OnPointerUp.RemoveListener(it->second.pointerUp);
    item.OnBeginDrag.RemoveListener(it->second.beginDrag);
    tracking_.erase(it);
}

// Decides on the services' present data, not on the cell's copy, which may be older. Usable and
// active: the mode is selected and the panel closes. Usable but a special event still waiting: its
// timer and lock image play their animation. Anything else, such as a locked or unclaimed mode,
// gets the tap animation and its popup.
void BattleVariantsLobbyPanelMediatorUI::OnPointerUp(BattleVariantItemUI& item, int32_t battleMode) {
    FinishModeTracking(item);
    const auto variant = services_->GetVariant(battleMode);
    if (!variant) return;
    if (variant->Usable() && variant->isActive) {
        services_->Select(battleMode);
        conductor_->ClosePanel();
    } else if (variant->Usable() && variant->isSpecialEvent) {
        item.PlayLockAnimation();
    } else {
        item.PlayTapAnimation();
        UpdatePopupState(battleMode);
    }
}

// Keeps at most one popup open: the tapped cell toggles its own, and the others close theirs.
void BattleVariantsLobbyPanelMediatorUI::UpdatePopupState(int32_t battleMode) {
    for (BattleVariantItemUI* item : battleVariantItems) {
        if (item->BattleMode() == battleMode)
            item->SetPopupState();
        else
            item->ResetPopupState();
    }
}

void BattleVariantsLobbyPanelMediatorUI::Claim(int32_t battleMode) {
    const auto variant = services_->GetVariant(battleMode);
    if (!variant) return;
    services_->AddWarPassTokens(variant->tokensReward);
    // Remembered for StartPartical, which runs only after the unlock animation. With a reward of
    // 5, five tokens are added at once and the same 5 is animated later.
    amountParticals = variant->tokensReward;
    services_->SetRewardClaimed(battleMode);
    services_->Select(battleMode);
}

void BattleVariantsLobbyPanelMediatorUI::StartPartical(int32_t battleMode) {
    BattleVariantItemUI* item = nullptr;
    auto* view = View.Get();
    if (view && TryGetItemView(battleMode, item)) view->PlayTokensRewardAnimation(amountParticals, item->transform().position(), 0);
    // Reset even when nothing could be played, so an old amount cannot show up in a later
    // animation.
    amountParticals = 0;
}

}  // namespace Halvrek::Client::Lobby
