/*
 * Runs the small battle widgets, mostly as timed state machines. Calls from outside record a count
 * or a phase at once, and the Update methods then turn elapsed time into shown marks, fades and
 * clips. The portal row and the popup share the same mark limit, delays and pop animation. Flag
 * updates go from the controller, which converts team ids to local ones, to the view and on to one
 * item per flag. Links and the tween manager are checked before use, so a missing one skips its
 * visual step while the counting goes on.
 */
#include "client/battle/hud/HudWidgets.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Battle::Hud {

using Engine::Ease;

namespace {

// Three marks added together appear 0.4, 0.9 and 1.4 seconds after the call.
constexpr float FirstMarkDelay = 0.4f;
constexpr float MarkInterval = 0.5f;

Engine::TweenHandle PopTween(Engine::TweenManager& tweens, Engine::Transform& mark) {
    auto sequence = tweens.Sequence();
    sequence->Append(ScaleTween(tweens, mark, {1.05f, 1.05f, 1.05f}, 0.4f, Ease::InOutCubic));
    sequence->Append(ScaleTween(tweens, mark, {1, 1, 1}, 0.3f, Ease::InOutCubic));
    return sequence;
}

}  // namespace

// With 2 marks already there, a portal's 3 becomes 1; with 3 there, it becomes 0. The inner max
// keeps the upper bound from going below the lower one, which std::clamp requires.
int32_t AddedBuildingMarks(int32_t previous, int32_t amount) { return std::clamp(amount, 0, std::max(0, 3 - previous)); }

void HudWidget::InjectDependencies(DI::DiContainer& container) {
    // If the container has no tween manager, the pointer stays as it was; marks then still appear,
    // but without the pop.
    if (auto t = container.TryResolve<Engine::TweenManager>()) tweens = t.get();
}

// ---- endless-deck marks ----

void BattlePortalDisplayUI::SetupPortalDisplay(bool isLocalPlayerLeft) {
    for (size_t row = 0; row < 2; ++row) {
        // The local sprite goes to the row on the local player's side. With the local player on
        // the right, row 0 gets sprite 1 and row 1 gets sprite 0.
        const std::string& sprite = _portalSprites[(row == 0) == isLocalPlayerLeft ? 0 : 1];
        for (size_t i = 0; i < 3; ++i) {
            if (auto* image = _displayPartsData[row]._portalsImage[i].Get(*this)) image->sprite = sprite;
            if (auto* mark = _displayPartsData[row]._portalsGO[i].Get(*this)) mark->SetActive(false);
        }
    }
}

void BattlePortalDisplayUI::OnBuildingDestroyed(Troops::TroopType troopType, int32_t troopIdTeam) {
    // The id is that of the team that lost the building, so the mark goes to the opposite row.
    const int32_t row = troopIdTeam == 0 ? 1 : 0;
    const int32_t previous = amounts[static_cast<size_t>(row)];
    const int32_t added = AddedBuildingMarks(previous, troopType == Troops::TroopType::Portal ? 3 : 1);
    // Counted now although the marks show later, so a second building destroyed in the meantime
    // takes the next free marks instead of the same ones.
    amounts[static_cast<size_t>(row)] += added;
    for (int32_t j = 0; j < added; ++j)
        pending.push_back({row, previous + j, clock + FirstMarkDelay + MarkInterval * static_cast<float>(j)});
}

void BattlePortalDisplayUI::Update() {
    clock += world().loop().DeltaTime();
    while (true) {
        auto due = std::find_if(pending.begin(), pending.end(), [this](const Pending& p) { return p.at <= clock; });
        if (due == pending.end()) break;
        // Copied before the erase, which invalidates the iterator. The search then starts over, so
        // a long frame can show several due marks.
        const Pending p = *due;
        pending.erase(due);
        auto& row = _displayPartsData[static_cast<size_t>(p.row)];
        Stop(popSequences[static_cast<size_t>(p.row)]);
        if (auto* mark = row._portalsGO[static_cast<size_t>(p.mark)].Get(*this)) mark->SetActive(true);
        if (auto* image = row._portalsImage[static_cast<size_t>(p.mark)].Get(*this); image && tweens)
            popSequences[static_cast<size_t>(p.row)] = PopTween(*tweens, image->transform());
    }
}

void BattlePortalDisplayUI::OnDestroy() {
    for (auto& sequence : popSequences) Stop(sequence);
}

// ---- destroyed-buildings popup ----

void PopupBattlePortalDisplayUI::StartAddDestroyedPortalAnimation(bool isPlayerPortal, int32_t amount) {
    auto* shown = (isPlayerPortal ? _playerPortalDisplayGO : _enemyPortalDisplayGO).Get(*this);
    auto* hidden = (isPlayerPortal ? _enemyPortalDisplayGO : _playerPortalDisplayGO).Get(*this);
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
    Stop(fade);
    auto* group = (isPlayerPortal ? _playerPortalDisplayCanvasGroup : _enemyPortalDisplayCanvasGroup).Get(*this);
    if (group && tweens) fade = Halvrek::UI::DOFade(*tweens, *group, 1, 0.5f);
    // A reference, so the total carries over to the next popup for the same side.
    int32_t& count = isPlayerPortal ? amountByPlayer : amountByEnemy;
    Routine r;
    r.player = isPlayerPortal;
    r.previous = count;
    r.added = AddedBuildingMarks(count, amount);
    count += r.added;
    auto& marks = isPlayerPortal ? _playerPortalsTransforms : _enemyPortalsTransforms;
    for (int32_t i = 0; i < 3; ++i)
        if (auto* mark = marks[static_cast<size_t>(i)].Get(*this)) {
            // Marks from earlier calls show at once at 0.8 scale, while the new ones stay hidden
            // until Update pops them.
            mark->gameObject().SetActive(i < r.previous);
            if (i < r.previous) mark->SetLocalScale({0.8f, 0.8f, 0.8f});
        }
    // Replaces a popup that is still running. Its marks are already in the count, so the new popup
    // shows them as earlier marks, even those that had not popped yet.
    routine = r;
}

void PopupBattlePortalDisplayUI::Pop(Engine::Transform& mark) {
    Stop(popSequence);
    mark.gameObject().SetActive(true);
    if (tweens) popSequence = PopTween(*tweens, mark);
}

void PopupBattlePortalDisplayUI::Update() {
    if (!routine) return;
    Routine& r = *routine;
    r.elapsed += world().loop().DeltaTime();
    auto& marks = r.player ? _playerPortalsTransforms : _enemyPortalsTransforms;
    // A loop, so that a long frame catches up on several marks. The added count was limited to the
    // free places, which keeps the index below 3.
    while (r.popped < r.added && r.elapsed >= FirstMarkDelay + MarkInterval * static_cast<float>(r.popped)) {
        if (auto* mark = marks[static_cast<size_t>(r.previous + r.popped)].Get(*this)) Pop(*mark);
        ++r.popped;
    }
    // With 3 added marks this is 1.9 seconds: the fade out begins at 2.9 and the root is hidden at
    // 3.4, just as the half-second fade ends.
    const float marksEnd = FirstMarkDelay + MarkInterval * static_cast<float>(r.added);
    if (!r.fadingOut && r.elapsed >= marksEnd + 1.0f) {
        r.fadingOut = true;
        Stop(fade);
        auto* group = (r.player ? _playerPortalDisplayCanvasGroup : _enemyPortalDisplayCanvasGroup).Get(*this);
        if (group && tweens) fade = Halvrek::UI::DOFade(*tweens, *group, 0, 0.5f);
    }
    if (r.elapsed >= marksEnd + 1.5f) {
        if (auto* root = (r.player ? _playerPortalDisplayGO : _enemyPortalDisplayGO).Get(*this)) root->SetActive(false);
        routine.reset();
    }
}

void PopupBattlePortalDisplayUI::OnDestroy() {
    Stop(popSequence);
    Stop(fade);
    routine.reset();
}

// ---- cards left ----

void CardsLeftControllerUI::SetupNumberOfRemainingCards(int32_t n) {
    // Stored before any clip plays, because the clip's value events read it later, at their
    // keyframes.
    cardsLeft = n;
    // The first call only sets the starting state: it writes both texts directly, plays no clip
    // and hides the counter if there are no cards. Later calls leave the root's visibility alone.
    if (!cardHasBeenApplied) {
        cardHasBeenApplied = true;
        if (auto* root = _cardsLeft._rootGO.Get(*this)) root->SetActive(n > 0);
        ChangeBottomValueAnimationEvent();
        ChangeTopValueAnimationEvent();
        return;
    }
    if (auto* animation = _cardsLeft._cardsLeftAnimation.Get(*this)) {
        animation->SetEnabled(true);
        animation->Play(n == 0 ? _lastCardAnimationName : n == 1 ? _oneCardAnimationName : _leftCardAnimationName);
    }
}

void CardsLeftControllerUI::ChangeBottomValueAnimationEvent() {
    if (auto* text = _cardsLeft._amountCardsLeftText.Get(*this)) text->text = std::to_string(cardsLeft);
}

void CardsLeftControllerUI::ChangeTopValueAnimationEvent() {
    // With 5 cards left this text reads 4 and the other one reads 5.
    if (auto* text = _cardsLeft._amountCardsAfterApplyText.Get(*this)) text->text = std::to_string(cardsLeft - 1);
}

// ---- flag statuses ----

void FlagStatusesViewUI::ItemView::StartFade() {
    auto* image = Image.Get();
    // Repeated updates during one invasion leave the running loop alone, so the blinking does not
    // restart.
    if (fadeSequence || !image || !tweens_) return;
    // Otherwise the fade back to full and the new loop would both write the icon's alpha.
    Stop(restore);
    Engine::TweenManager* tweens = tweens_;
    // The build function keeps bare pointers and is called again for every round, so the loop must
    // be stopped before the image or the tween manager goes.
    fadeSequence = TweenLoop::Start(*tweens, [tweens, image] {
        auto round = tweens->Sequence();
        round->Append(Halvrek::UI::DOFade(*tweens, *image, 0.5f, 0.5f));
        round->Append(Halvrek::UI::DOFade(*tweens, *image, 1, 0.5f));
        return round;
    });
}

void FlagStatusesViewUI::ItemView::StopFade() {
    if (!fadeSequence) return;
    Stop(fadeSequence);
    // The loop can be stopped halfway through a round, so the alpha is brought back to 1 over a
    // second.
    if (auto* image = Image.Get(); image && tweens_) restore = Halvrek::UI::DOFade(*tweens_, *image, 1, 1);
}

void FlagStatusesViewUI::AddItem(Systems::FlagPositionType positionType, bool isInverseSequence) {
    // The controller calls this before every update, so a flag that already has its item must be
    // left as it is.
    if (Items.count(positionType)) return;
    const int32_t type = static_cast<int32_t>(positionType);
    // Inverse order mirrors the icons: types 0, 1 and 2 go to places 2, 1 and 0.
    const int32_t index = isInverseSequence ? PositionTypes - 1 - type : type;
    if (index < 0 || index >= PositionTypes) return;
    ItemData& data = _itemDatas[static_cast<size_t>(index)];
    if (auto* root = data._root.Get(*this)) root->SetActive(true);
    if (auto* icon = data._iconImage.Get(*this)) Items[positionType] = std::make_shared<ItemView>(*icon, tweens);
}

void FlagStatusesViewUI::UpdateItem(Systems::FlagPositionType positionType, int32_t owner, int32_t invader, bool isStruggle) {
    auto it = Items.find(positionType);
    if (it == Items.end()) return;
    ItemView& item = *it->second;
    if (auto* image = item.Image.Get()) {
        const Mathf::Color c = owner < 0 || owner > 1 ? _neutralItemColor : _teamItemColors[static_cast<size_t>(owner)];
        // The alpha is kept because the blinking loop may be animating it.
        image->color = {c.r, c.g, c.b, image->color.a};
    }
    // An invader of -1 or one equal to the owner does not blink by itself. A neutral flag with
    // owner -1 and invader 1 does.
    if ((invader >= 0 && invader != owner) || isStruggle)
        item.StartFade();
    else
        item.StopFade();
}

void FlagStatusesViewUI::OnDestroy() {
    for (auto& [type, item] : Items) item->Dispose();
}

void FlagStatusesController::UpdateStatus(Systems::FlagPositionType positionType, int32_t idOwner, int32_t idInvader, bool isStruggle) {
    FlagStatusesViewUI* v = view.Get();
    if (!v) return;
    v->AddItem(positionType, false);
    // Read at each update; without a source, team 0 counts as local. With local team 1, owner 1
    // becomes 0 and owner 0 becomes 1.
    const int32_t local = localTeam_ ? localTeam_() : 0;
    v->UpdateItem(positionType, ToLocal(idOwner, local), ToLocal(idInvader, local), isStruggle);
}

// ---- local side highlight ----

void LocalPlayerSideUI::Play(const std::string& clip) {
    if (auto* animation = _animation.Get(*this)) animation->Play(clip);
}

void LocalPlayerSideUI::ShowHighlight(int32_t localPlayerIdTeam) {
    currentSideSettings = localPlayerIdTeam == 0 ? _leftSideSettings : _rightSideSettings;
    phase = Phase::Start;
    Play(currentSideSettings._startAnimation);
}

void LocalPlayerSideUI::Update() {
    auto* animation = _animation.Get(*this);
    // Without an animation this is false, so the phases still move on and the object is still
    // switched off at the end.
    const bool playing = animation && animation->isPlaying();
    switch (phase) {
    case Phase::Start:
        // A hide request during the start clip does not cut it short; it takes effect on the first
        // update in the wait phase.
        if (playing) return;
        phase = Phase::Wait;
        Play(currentSideSettings._waitAnimation);
        restTimeBeforeBlink = _waitTimeBeforeBlink;
        return;
    case Phase::Wait:
        // Breaking out of the switch leads to the shared step below it, which starts the end clip.
        // The other paths return before reaching it.
        if (finishHighlight) break;
        // With a wait of 1 second and frames of 0.25, four updates count down to 0 and the fifth
        // starts the blinking.
        if (restTimeBeforeBlink > 0) {
            restTimeBeforeBlink -= world().loop().DeltaTime();
            return;
        }
        phase = Phase::Blink;
        Play(currentSideSettings._waitBlinkAnimation);
        return;
    case Phase::Blink:
        if (finishHighlight) break;
        // Starts the blink clip again each time it runs out, until hiding is requested.
        if (!playing) Play(currentSideSettings._waitBlinkAnimation);
        return;
    case Phase::End:
        if (playing) return;
        phase = Phase::Done;
        gameObject().SetActive(false);
        return;
    default: return;
    }
    phase = Phase::End;
    Play(currentSideSettings._endAnimation);
}

}  // namespace Halvrek::Client::Battle::Hud
