/*
 * Builds and runs the reward reveal sequences of the chest screen. An animator's Play turns the
 * reward lists into linked steps, and Start writes the counter and plays the first one; a step's
 * OnEnd hands its successor to PlayNextAnimationStep, where a null successor raises the end event.
 * Item steps share RunItem, in which a tap during the show clip finishes the clip and a further
 * tap leaves the item. The steps work on one shared data record, whose counter the item steps
 * lower as they start. Routines resume on later frames, so they ask ScreenGone after a wait before
 * they touch the screen's objects.
 */
#include "client/shop/chests/IssueRewardAnimation.h"

#include <algorithm>
#include <limits>

#include "client/shell/util/StringExtensions.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "platform/mathf/Damping.h"

namespace Halvrek::Client::Shop {

using Extensions::StringExtensions::Localize;

namespace {

constexpr const char* ArriveClip = "OpenChestAnimation(Awake)";
constexpr const char* OpenClip = "OpenChestAnimation(Move)";
// Roughly the seconds an item needs to reach its place in the row; a smaller value makes Glide
// faster.
constexpr float GridSmoothTime = 0.2f;

// Accepts null, so optional scene objects can be switched without a test at the call.
void Show(Engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
// Returns 0 for a name the component does not hold, which makes PlayItemClip set the time to the
// start instead of failing.
float ClipLength(const Engine::Animation& clips, const std::string& name) {
    for (const auto& clip : clips.clips)
        if (clip.name == name) return clip.length;
    return 0;
}

}  // namespace

// ---- skeleton ----

void ChestSkeletonGraphic::Initialize() {
    if (initialized_) return;
    // Set before the asset test, so a first call with an empty skeletonDataAsset also counts as
    // initialised and a later call no longer sets the picture. The asset has to be filled in
    // before the first call.
    initialized_ = true;
    // The flat renderer draws a skeleton as its data's picture, through the image it stands on.
    if (skeletonDataAsset.empty()) return;
    if (auto* image = gameObject().GetComponent<Halvrek::UI::Image>()) image->sprite = skeletonDataAsset;
}

// Replaces whatever the track held with a fresh entry at time 0. The entry is shared, so a routine
// that keeps the returned pointer can go on reading it after another call has replaced it on the
// track.
std::shared_ptr<ChestSkeletonGraphic::TrackEntry> ChestSkeletonGraphic::SetAnimation(int track, const std::string& animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    const auto it = animationLengths.find(animation);
    // An animation without a known length gets duration 0 and is complete at once, so a routine
    // waiting for it goes on instead of hanging.
    entry->duration = it == animationLengths.end() ? 0 : it->second;
    state_.tracks[track] = entry;
    return entry;
}

// The entry has no name and duration 0, so it reports itself complete from the start. The track
// still exists afterwards: Current returns this entry, not null.
void ChestSkeletonGraphic::SetEmptyAnimation(int track, float) {
    auto entry = std::make_shared<TrackEntry>();
    state_.tracks[track] = entry;
}

// Null means that nothing was ever set on the track.
std::shared_ptr<ChestSkeletonGraphic::TrackEntry> ChestSkeletonGraphic::Current(int track) const {
    const auto it = state_.tracks.find(track);
    return it == state_.tracks.end() ? nullptr : it->second;
}

// Only entries that are still on a track grow older. One that was replaced keeps the time it had,
// so a ChestDrop still waiting on a replaced drop does not complete and cannot put its idle over
// the newer animation. Time is not wrapped for loops: a looping entry also reports complete once
// its first pass is over.
void ChestSkeletonGraphic::Update() {
    const float dt = world().loop().DeltaTime();
    for (auto& [track, entry] : state_.tracks)
        if (entry) entry->time += dt;
}

// ---- data ----

const ChestViewSO::AnimationReference* IssueRewardAnimationData::ReferenceOf(Rarity rarity) const {
    // The first match wins when a rarity is listed twice. The pointer leads into the vector, so it
    // holds only while AnimationReference is not changed; null makes ChestDrop and AwakeLoop
    // return without animating.
    for (const auto& reference : AnimationReference)
        if (reference._rarity == rarity) return &reference;
    return nullptr;
}

// True when the life flag has been released or reads false. A screenLife that was never set also
// counts as gone, so it must be filled in before a sequence starts, or the routines stop at their
// first check.
bool IssueRewardAnimationData::ScreenGone() const {
    const auto life = screenLife.lock();
    return !life || !*life;
}

// Each call moves the earlier items too, since the row is centred and its width depends on the
// count. Without a cardsRoot the item is still added, but its target stays at the origin and the
// others keep theirs.
void RewardGridAnimationStepInfo::AddItemGrid(Engine::Transform* itemTransform, Engine::Transform* cardsRoot, std::string resetAnimName,
                                              std::function<void()> onReset) {
    GridItem item;
    item._transform = itemTransform;
    item.ResetAnimationName = std::move(resetAnimName);
    item.ResetAction = std::move(onReset);
    GridItems.push_back(std::move(item));
    if (!cardsRoot) return;
    const auto* grid = cardsRoot->gameObject().GetComponent<Halvrek::UI::GridLayoutGroup>();
    // Without a layout group both sizes are 0, and all the targets fall on the centre.
    const float cell = grid ? grid->cellSize.x : 0;
    const float spacing = grid ? grid->spacing.x : 0;
    const float r = cardsRoot->world().screen.aspect();
    // Aspects strictly between 1.44 and 1.78 use half the spacing: 1.6 gives 0.5, while 1.33 or
    // 2.0 gives 1.
    const float f = r > 1.44f && r < 1.78f ? 0.5f : 1.0f;
    // Half the distance between neighbouring centres. With a cell of 200, a spacing of 20 and f =
    // 1 it is 110, and three items land at 110 * (1 - 3) = -220, 0 and 220; with f = 0.5 it is
    // 105, giving -210, 0 and 210.
    const float half = (cell + f * spacing) * 0.5f;
    const auto n = static_cast<float>(GridItems.size());
    for (size_t i = 0; i < GridItems.size(); ++i)
        GridItems[i]._targetPosition = {half * (2.0f * static_cast<float>(i) + 1.0f - n), 0, 0};
}

// ---- step base ----

void IssueRewardAnimationStepControllerBase::OnEnd() {
    if (stepIsEnd) return;
    stepCallBacks.PlayNextAnimationStep(nextAnimationStep);
    if (data->OnTapNotificationView && !data->ScreenGone()) data->OnTapNotificationView->HideNotification();
    stepIsEnd = true;
}

void IssueRewardAnimationStepControllerBase::ShowNotification() {
    if (notificationWaiting) return;
    notificationWaiting = true;
    Start(WaitAndShowNotification());
}

Tasks::Task<void> IssueRewardAnimationStepControllerBase::WaitAndShowNotification() {
    co_await Loop().DelayMilliseconds(showNotificationDeley);
    if (data->ScreenGone()) co_return;
    // Cleared before the stepIsEnd test, so that a step still running can ask for the hint again
    // later.
    notificationWaiting = false;
    if (stepIsEnd) co_return;
    if (data->OnTapNotificationView) data->OnTapNotificationView->ShowNotification();
}

// Tests before it waits, so a condition that already holds costs no frame. It also returns when
// the screen is gone, without the condition being met, so callers must ask ScreenGone before going
// on. Conditions may refer to the caller's locals, because the caller stays suspended until this
// returns.
Tasks::Task<void> IssueRewardAnimationStepControllerBase::EachFrameUntil(std::function<bool()> condition) {
    while (!data->ScreenGone() && !condition()) co_await Loop().WaitForEndOfFrame();
}

Tasks::Task<void> IssueRewardAnimationStepControllerBase::PlayItemClip(Engine::Animation* clips, std::string clip, bool checkComponent) {
    // A reference that can be tested after the component is destroyed, unlike the plain pointer;
    // it is used again after the wait.
    Engine::Ref<Engine::Animation> component(clips);
    if (clips) {
        // The wait below ends when the clip stops playing, which needs a clip that runs once
        // instead of looping.
        clips->wrapMode = Engine::WrapMode::Once;
        clips->Play(clip);
    }
    Engine::Animation* raw = clips;
    co_await EachFrameUntil([this, &component, raw, checkComponent] {
        if (skeep) return true;
        if (checkComponent && !component) return true;
        return !raw || !raw->isPlaying();
    });
    if (data->ScreenGone()) co_return;
    // Needed when a tap cut the clip short: the item jumps to its finished pose. After a clip that
    // ran out by itself it just confirms that pose.
    if (Engine::Animation* alive = component.Get()) alive->SetTime(ClipLength(*alive, clip));
    // Uses the tap up, so the one that skipped the show clip does not also dismiss the item in
    // RunItem's next wait.
    skeep = false;
}

Tasks::Task<void> IssueRewardAnimationStepControllerBase::ChestDrop(Rarity rarity) {
    const auto* reference = data->ReferenceOf(rarity);
    ChestSkeletonGraphic* skeleton = data->ChestSkeleton;
    if (!reference || !skeleton) co_return;
    // Copied before the wait, so the reference is not read again after it.
    const std::string idle = reference->_idleAnimation;
    auto entry = skeleton->SetAnimation(0, reference->_dropAnimation, false);
    // The plain pointer stays valid through the wait because entry, held by this routine, keeps
    // the object alive even if the track gets another animation.
    const ChestSkeletonGraphic::TrackEntry* raw = entry.get();
    co_await EachFrameUntil([raw] { return raw->IsComplete(); });
    // Once the step has ended, track 0 belongs to the next step, and setting the idle here would
    // overwrite that step's drop.
    if (data->ScreenGone() || stepIsEnd) co_return;
    skeleton->SetAnimation(0, idle, true);
}

// Common course of the item steps. OnEnd comes before the hide clip, so the next step already runs
// while this item is leaving; taps then go to that step and cannot shorten the hide.
Tasks::Task<void> IssueRewardAnimationStepControllerBase::RunItem(ItemParts parts) {
    Engine::GameObject* object = parts.object;
    if (!object) co_return;
    auto* group = object->GetComponent<Halvrek::UI::CanvasGroup>();
    auto* clips = object->GetComponent<Engine::Animation>();
    // Enabled again here because the end of an earlier run disables the component.
    if (clips) clips->SetEnabled(true);
    object->SetActive(true);
    if (parts.chestRoot && data->RootChestGO) data->RootChestGO->SetActive(*parts.chestRoot);
    // Starts the item invisible, so it does not flash at full opacity before its show clip takes
    // over.
    if (group) group->alpha = 0;
    if (parts.background) {
        parts.background->SetActive(true);
        if (data->BackgroundEffectAnimation) data->BackgroundEffectAnimation->Play();
    }
    // The clip name is a prefix plus the item's name: "Rune" plays "ShowRune" here and "HideRune"
    // when leaving.
    co_await PlayItemClip(clips, "Show" + parts.name, parts.checkComponent);
    if (data->ScreenGone()) co_return;
    if (parts.shown) parts.shown();
    stepCallBacks.PlaySound(parts.sound);
    ShowNotification();
    co_await EachFrameUntil([this] { return skeep; });
    if (data->ScreenGone()) co_return;
    skeep = false;
    OnEnd();
    // The last item of a chain stays in view, with its component enabled. The screen is asked
    // again because OnEnd may have run the end handlers.
    if (parts.stays || data->ScreenGone()) co_return;
    co_await PlayItemClip(clips, "Hide" + parts.name, parts.checkComponent);
    if (data->ScreenGone()) co_return;
    if (clips) clips->SetEnabled(false);
    object->SetActive(false);
    Show(parts.background, false);
}

// ---- chest steps ----

void SpawnChestAnimationStepControllerUi::Play() {
    if (data->ChestAnimation) data->ChestAnimation->Play(ArriveClip);
    Start(Arrive());
}

Tasks::Task<void> SpawnChestAnimationStepControllerUi::Arrive() {
    // The clips here carry lengths only, no keyed objects, so the arrival itself brings the chest into view,
    // a frame on: the screen resets the chest (its root hidden) right after the sequence starts.
    co_await Loop().WaitForEndOfFrame();
    if (data->ScreenGone()) co_return;
    Show(data->RootChestGO, true);
    Engine::Animation* clips = data->ChestAnimation;
    co_await EachFrameUntil([clips] { return !clips || !clips->isPlaying(); });
    if (data->ScreenGone()) co_return;
    // From here on a tap ends the step; earlier taps are ignored by OnTap, so the arrival cannot
    // be skipped.
    arrived_ = true;
    Start(AwakeLoop());
}

// Keeps the waiting chest moving by playing one of two awake animations at random, again and again
// until a tap ends the step. ShowNotification is asked for after each pass, but a wait already
// running absorbs the repeats.
Tasks::Task<void> SpawnChestAnimationStepControllerUi::AwakeLoop() {
    while (!stepIsEnd && !data->ScreenGone()) {
        const auto* reference = data->ReferenceOf(Rarity::Common);
        ChestSkeletonGraphic* skeleton = data->ChestSkeleton;
        if (!reference || !skeleton) co_return;
        // Draws 0 or 1; without a random source the first awake animation is always used.
        const int32_t pick = data->random ? data->random(2) : 0;
        auto entry = skeleton->SetAnimation(0, pick == 0 ? reference->_awakeAnimation : reference->_awake2Animation, false);
        const ChestSkeletonGraphic::TrackEntry* raw = entry.get();
        // At least a frame per pick, even for an animation of no length.
        co_await Loop().WaitForEndOfFrame();
        // The step's end is part of the condition, so a tap stops the loop without waiting for the
        // current animation to finish.
        co_await EachFrameUntil([this, raw] { return raw->IsComplete() || stepIsEnd; });
        if (data->ScreenGone()) co_return;
        ShowNotification();
    }
}

void SpawnChestAnimationStepControllerUi::OnTap() {
    if (arrived_) OnEnd();
}

void OpenChestAnimationStepControllerUI::Play() {
    if (data->ChestAnimation) {
        data->ChestAnimation->wrapMode = Engine::WrapMode::Once;
        data->ChestAnimation->Play(OpenClip);
    }
    stepCallBacks.PlaySound(ItemSound::OpenChest);
    Start(WaitForClip());
}

Tasks::Task<void> OpenChestAnimationStepControllerUI::WaitForClip() {
    Engine::Animation* clips = data->ChestAnimation;
    // A tap ends the step through OnTap while this wait is still running; stepIsEnd then releases
    // it, and the OnEnd below does nothing. Without a chest animation the condition holds at the
    // first test, so the step ends at once.
    co_await EachFrameUntil([this, clips] { return stepIsEnd || !clips || !clips->isPlaying(); });
    if (data->ScreenGone()) co_return;
    OnEnd();
}

// ---- item steps ----

void IssueGoldAnimationStepControllerUI::Play() {
    // Lowered when the reveal starts, so the number shown is what remains after this item: with 4
    // rewards in all, the first one shows 3.
    data->notShowRewardCont -= 1;
    if (data->CountRevards) data->CountRevards->text = std::to_string(data->notShowRewardCont);
    Start(ChestDrop(Rarity::Common));
    // No chest root state is given, so the chest stays as it is. Gold never stays in view, even as
    // the only reward; the closing grid switches it on again.
    Start(RunItem({data->GoldItemTransform, "Gold", std::nullopt, ItemSound::Gold, false, false, nullptr, {}}));
}

void IssueRuneRewardAnimationStepControllerUI::Play() {
    data->notShowRewardCont -= 1;
    // Without a chest the number is still lowered, but neither the text nor the skeleton is
    // touched, and RunItem hides the chest root because it receives false.
    if (info.isShowChest) {
        if (data->CountRevards) data->CountRevards->text = std::to_string(data->notShowRewardCont);
        Start(ChestDrop(Rarity::Common));
    }
    Engine::GameObject* object = info.RuneReward.RuneView ? &info.RuneReward.RuneView->gameObject() : nullptr;
    Start(RunItem({object, "Rune", info.isShowChest, ItemSound::Emoji, info.isLastCard, true, nullptr, {}}));
}

void IssueCardRewardAnimationStepControllerUI::Play() {
    data->notShowRewardCont -= 1;
    // Concerns the card after this one: the effect is on while this card shows if the next one is
    // new, and off otherwise.
    Show(data->NewCardEffect, info.isNextCardNew);
    Cards::Card* card = info.Card.Card;
    if (info.isShowChest) {
        if (data->CountRevards) data->CountRevards->text = std::to_string(data->notShowRewardCont);
        Start(ChestDrop(card ? card->CardRarity() : Rarity::Common));
    }
    const bool isNew = card && card->NeedShowNewAnimation;
    // Cleared once read, so the new-card reveal plays a single time for a card; isNew keeps the
    // answer for the rest of this method.
    if (card) card->NeedShowNewAnimation = false;
    Engine::GameObject* background = nullptr;
    // Just new cards get a background, the first one listed for their rarity. With no match it
    // stays null and RunItem skips the background.
    if (isNew)
        for (const BackgroundEffect& effect : data->BackgroundEffects)
            if (effect._backgroundRarity == card->CardRarity()) {
                background = effect._backgroundGO;
                break;
            }
    // New cards have a clip pair per stand index: index 3 gives "ShowCard_NewPod_3" and
    // "HideCard_NewPod_3". Other cards share "ShowCard" and "HideCard".
    const std::string name = isNew ? "Card_NewPod_" + std::to_string(card->View()._indexStand) : "Card";
    Engine::GameObject* object = info.Card.View ? &info.Card.View->gameObject() : nullptr;
    // The card shows its copies before this chest; once it stands revealed its bar counts up to the copies
    // the chest brought (the clips carry no events to start the count).
    std::function<void()> countCopies;
    if (info.Card.View)
        countCopies = [view = Engine::Ref<ChestCardUI>(info.Card.View)] {
            if (ChestCardUI* card = view.Get()) card->PlayAddCardCopies();
        };
    // A new card hides the chest root even in a chest sequence; other cards leave it visible
    // there.
    Start(RunItem({object, name, info.isShowChest && !isNew, isNew ? ItemSound::NewCard : ItemSound::Card, info.isLastCard, true, background,
                   std::move(countCopies)}));
}

void IssueEmojiRewardAnimationStepControllerUI::Play() {
    data->notShowRewardCont -= 1;
    if (info.isShowChest) {
        if (data->CountRevards) data->CountRevards->text = std::to_string(data->notShowRewardCont);
        Start(ChestDrop(Rarity::Common));
    }
    Engine::GameObject* object = info.Emoji.EmojiView ? &info.Emoji.EmojiView->gameObject() : nullptr;
    Start(RunItem({object, "Emoji", info.isShowChest, ItemSound::Emoji, info.isLastCard, true, nullptr, {}}));
}

void IssueAccessMapAnimationStepControllerUI::Play() {
    data->notShowRewardCont -= 1;
    ChestAccessMapUI* view = info.AccessMap.AccessMapView;
    Engine::GameObject* object = view ? &view->gameObject() : nullptr;
    // The map code is part of the clip name, so each map needs its own show and hide clips. The
    // chest root is hidden while a map shows.
    Start(RunItem({object, "AccessMap" + (view ? view->mapCode : std::string()), false, ItemSound::AccessMap, info.isLastMap, true, nullptr, {}}));
}

void IssueAccessToQuestsAnimationStepControllerUI::Play() {
    data->notShowRewardCont -= 1;
    Start(RunItem({info.AccessToQuests, "AccessToQuests", false, ItemSound::AccessToQuests, info.isLast, true, nullptr, {}}));
}

// ---- grid ----

void RewardGridAnimationStepControllerUI::Play() {
    if (data->Header) data->Header->text = Localize("youGot");
    Show(data->RootChestGO, false);
    // RunItem left most items inactive with their clips disabled, so each has to be switched on
    // before its reset clip can bring it back to its resting look.
    for (GridItem& item : info.GridItems) {
        if (!item._transform) continue;
        Engine::GameObject& object = item._transform->gameObject();
        object.SetActive(true);
        if (Engine::Transform* child = item._transform->GetChild(0)) child->gameObject().SetActive(true);
        if (auto* clips = object.GetComponent<Engine::Animation>()) {
            clips->SetEnabled(true);
            clips->Play(item.ResetAnimationName);
        }
        if (item.ResetAction) item.ResetAction();
    }
    Start(Glide());
}

Tasks::Task<void> RewardGridAnimationStepControllerUI::Glide() {
    // With no items velocityMagnitude keeps its initial 0, so the first tap ends the step.
    if (info.GridItems.empty()) co_return;
    // The largest float lets the loop run at least one frame and keeps an early tap from being
    // taken for one on a row at rest.
    velocityMagnitude = std::numeric_limits<float>::max();
    while (!skeep && velocityMagnitude >= 0.01f) {
        const float dt = Loop().DeltaTime();
        for (GridItem& item : info.GridItems) {
            // An item can be destroyed while the row moves; it is passed over and the others go
            // on.
            if (!item._transform || item._transform->gameObject().IsDestroyed()) continue;
            const Mathf::Vector3 at = Mathf::SmoothDamp(item._transform->localPosition(), item._targetPosition,
                                                        item._currentSmoothVelocity, GridSmoothTime, dt);
            item._transform->SetLocalPosition(at);
            velocityMagnitude = std::min(velocityMagnitude, item._currentSmoothVelocity.Magnitude());
        }
        co_await Loop().WaitForEndOfFrame();
        if (data->ScreenGone()) co_return;
    }
    ShowNotification();
    // Puts the items exactly on their places: smoothing stops a little short of them, and a tap
    // can stop it far from them.
    for (GridItem& item : info.GridItems)
        if (item._transform && !item._transform->gameObject().IsDestroyed()) item._transform->SetLocalPosition(item._targetPosition);
}

void RewardGridAnimationStepControllerUI::OnTap() {
    // While the row moves fast, the first tap only stops the glide and the second ends the step.
    // At a speed below 0.1, for example 0.05, a single tap does both, although the loop would run
    // on down to 0.01.
    if (skeep || velocityMagnitude < 0.1f) OnEnd();
    skeep = true;
}

// ---- animators ----

void IssueRewardAnimatorUI::PlayNextAnimationStep(IIssueRewardAnimationStepController* step) {
    // Set before Play, so that a step which ends inside its own Play leaves its successor as the
    // current one. At the end of the chain it becomes null and Tap does nothing.
    currentAnimationStep = step;
    if (step) {
        step->Play();
        return;
    }
    // The chain is over: the end is raised once.
    if (ended_) return;
    // Never reset, so an animator raises its end once in its lifetime. It is set before the
    // handlers run, so a call from one of them cannot raise it again.
    ended_ = true;
    // Iterates over a copy, so a handler may subscribe another one without disturbing the loop;
    // the new one is not called this time.
    auto handlers = onEnd_;
    for (auto& handler : handlers) handler();
}

void IssueRewardAnimatorUI::PlaySound(ItemSound sound) {
    auto handlers = onPlaySound_;
    for (auto& handler : handlers) handler(sound);
}

void IssueRewardAnimatorUI::Start(IssueRewardAnimationData& data, int32_t counter, IIssueRewardAnimationStepController* first) {
    // Must come before the first step plays, since item steps subtract from this number. A null
    // first step raises the end event straight away.
    data.notShowRewardCont = counter;
    if (data.CountRevards) data.CountRevards->text = std::to_string(counter);
    PlayNextAnimationStep(first);
}

// Chains arrival, opening, gold, runes, cards and the closing grid, in that order. The grid's
// items are gathered along the way, so the row keeps the order of the reveals, and rewards without
// a view are left out of it.
void OpenChestAnimatorUI::Play(int32_t gold, const std::vector<RuneReward>& runeRewards, const std::vector<EmojiReward>&,
                               const std::vector<AccessMap>&, Engine::GameObject*, const std::vector<ChestRewardCard>& cards,
                               std::shared_ptr<IssueRewardAnimationData> data) {
    const auto runes = static_cast<int32_t>(runeRewards.size());
    const auto count = static_cast<int32_t>(cards.size());
    IIssueRewardAnimationStepController* first = &Make<SpawnChestAnimationStepControllerUi>(data, NoIssueRewardAnimationInfo{});
    IIssueRewardAnimationStepController* last = first->SetNext(&Make<OpenChestAnimationStepControllerUI>(data, NoIssueRewardAnimationInfo{}));
    RewardGridAnimationStepInfo grid;
    if (gold > 0) {
        IssueGoldAnimationStepInfo info;
        info.GoldValue = gold;
        last = last->SetNext(&Make<IssueGoldAnimationStepControllerUI>(data, info));
        if (data->GoldItemTransform) grid.AddItemGrid(&data->GoldItemTransform->transform(), data->cardsRootTransform, "ResetGold");
    }
    for (int32_t i = 0; i < runes; ++i) {
        IssueRuneAnimationStepInfo info;
        info.RuneReward = runeRewards[static_cast<size_t>(i)];
        info.isShowChest = true;
        // True just for the last rune of a chest without cards: with 2 runes and no cards i = 1
        // meets 1, while with 1 card the bound is 2 and no rune reaches it.
        info.isLastCard = i >= runes + count - 1;
        last = last->SetNext(&Make<IssueRuneRewardAnimationStepControllerUI>(data, info));
        if (info.RuneReward.RuneView) grid.AddItemGrid(&info.RuneReward.RuneView->transform(), data->cardsRootTransform, "ResetRune");
    }
    for (int32_t i = 0; i < count; ++i) {
        IssueCardAnimationStepInfo info;
        info.Card = cards[static_cast<size_t>(i)];
        info.isShowChest = true;
        info.isLastCard = i >= count - 1;
        const Cards::Card* next = i + 1 < count ? cards[static_cast<size_t>(i) + 1].Card : nullptr;
        // Read while the chain is being built, before any card step has played and cleared its
        // card's flag.
        info.isNextCardNew = next && next->NeedShowNewAnimation;
        last = last->SetNext(&Make<IssueCardRewardAnimationStepControllerUI>(data, info));
        if (info.Card.View) grid.AddItemGrid(&info.Card.View->transform(), data->cardsRootTransform, "ResetCard");
    }
    last->SetNext(&Make<RewardGridAnimationStepControllerUI>(data, std::move(grid)));
    // Arrival, opening and the grid are not counted: gold, 1 rune and 2 cards give 4.
    Start(*data, count + runes + (gold > 0 ? 1 : 0), first);
}

// Reveals cards without a chest: isShowChest keeps its default false, so no drop plays and the
// counter text stays at the starting number. With no cards the grid is the first and only step.
void IssueWildCardAnimatorUI::Play(int32_t, const std::vector<RuneReward>&, const std::vector<EmojiReward>&, const std::vector<AccessMap>&,
                                   Engine::GameObject*, const std::vector<ChestRewardCard>& cards,
                                   std::shared_ptr<IssueRewardAnimationData> data) {
    const auto count = static_cast<int32_t>(cards.size());
    IIssueRewardAnimationStepController* first = nullptr;
    IIssueRewardAnimationStepController* last = nullptr;
    RewardGridAnimationStepInfo grid;
    // Starts the chain with the first step and hangs later ones on the end, because there is no
    // fixed opening step here.
    const auto append = [&](IIssueRewardAnimationStepController& step) {
        if (!first)
            first = &step;
        else
            last->SetNext(&step);
        last = &step;
    };
    for (int32_t i = 0; i < count; ++i) {
        IssueCardAnimationStepInfo info;
        info.Card = cards[static_cast<size_t>(i)];
        info.isLastCard = i >= count - 1;
        append(Make<IssueCardRewardAnimationStepControllerUI>(data, info));
        if (info.Card.View) grid.AddItemGrid(&info.Card.View->transform(), data->cardsRootTransform, "ResetCard");
    }
    append(Make<RewardGridAnimationStepControllerUI>(data, std::move(grid)));
    Start(*data, count, first);
}

void IssueOneCardAnimatorUI::Play(int32_t, const std::vector<RuneReward>&, const std::vector<EmojiReward>&, const std::vector<AccessMap>&,
                                  Engine::GameObject*, const std::vector<ChestRewardCard>& cards,
                                  std::shared_ptr<IssueRewardAnimationData> data) {
    IssueCardAnimationStepInfo info;
    if (!cards.empty()) info.Card = cards.front();
    // A single card stays in view after its tap; with two or more given, the first is hidden
    // again. The counter still receives the full number.
    info.isLastCard = cards.size() < 2;
    PlayFirst<IssueCardRewardAnimationStepControllerUI>(data, static_cast<int32_t>(cards.size()), !cards.empty(), info);
}

void IssueOneEmojiAnimatorUI::Play(int32_t, const std::vector<RuneReward>&, const std::vector<EmojiReward>& emojis,
                                   const std::vector<AccessMap>&, Engine::GameObject*, const std::vector<ChestRewardCard>&,
                                   std::shared_ptr<IssueRewardAnimationData> data) {
    IssueEmojiAnimationStepInfo info;
    // With an empty list the info stays at its defaults and is not used: PlayFirst then makes no
    // step and the sequence ends at once.
    if (!emojis.empty()) info.Emoji = emojis.front();
    info.isLastCard = emojis.size() < 2;
    PlayFirst<IssueEmojiRewardAnimationStepControllerUI>(data, static_cast<int32_t>(emojis.size()), !emojis.empty(), info);
}

void IssueRuneAnimatorUI::Play(int32_t, const std::vector<RuneReward>& runes, const std::vector<EmojiReward>&, const std::vector<AccessMap>&,
                               Engine::GameObject*, const std::vector<ChestRewardCard>&, std::shared_ptr<IssueRewardAnimationData> data) {
    IssueRuneAnimationStepInfo info;
    if (!runes.empty()) info.RuneReward = runes.front();
    info.isLastCard = runes.size() < 2;
    PlayFirst<IssueRuneRewardAnimationStepControllerUI>(data, static_cast<int32_t>(runes.size()), !runes.empty(), info);
}

void IssueAccessMapAnimatorUI::Play(int32_t, const std::vector<RuneReward>&, const std::vector<EmojiReward>&,
                                    const std::vector<AccessMap>& maps, Engine::GameObject*, const std::vector<ChestRewardCard>&,
                                    std::shared_ptr<IssueRewardAnimationData> data) {
    IssueAccessMapAnimationStepInfo info;
    if (!maps.empty()) info.AccessMap = maps.front();
    // Decides whether the map stays in view, as isLastCard does for the other single-item
    // sequences.
    info.isLastMap = maps.size() < 2;
    PlayFirst<IssueAccessMapAnimationStepControllerUI>(data, static_cast<int32_t>(maps.size()), !maps.empty(), info);
}

void IssueAccessToQuestsAnimatorUI::Play(int32_t, const std::vector<RuneReward>&, const std::vector<EmojiReward>&,
                                         const std::vector<AccessMap>&, Engine::GameObject* accessToQuests,
                                         const std::vector<ChestRewardCard>&, std::shared_ptr<IssueRewardAnimationData> data) {
    IssueAccessToQuestsAnimationStepInfo info;
    info.AccessToQuests = accessToQuests;
    info.isLast = true;
    // There is no list to count, so the counter is always 1 and the step is always made.
    PlayFirst<IssueAccessToQuestsAnimationStepControllerUI>(data, 1, true, info);
}

}  // namespace Halvrek::Client::Shop
