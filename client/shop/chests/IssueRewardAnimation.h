#pragma once
// The issue sequences of the chest opening screen: an animator owns a singly linked chain of steps,
// exactly one of which is current and gets the screen's taps; a step ends by itself or at a tap, and
// its end starts the next. Steps drive the chest's skeleton (track 0), the named clips of the chest and
// of each reward view, and at the end of a chest the glide of all rewards into one row. The steps'
// routines run on the frame loop and belong to the animator: they end with it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "client/services/Card.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shop/chests/ChestViewsUI.h"
#include "platform/engine/Animation.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {
class ChestEmojiUI;
}

namespace Halvrek::Client::Shop {

// The chest's skeletal animation graphic as plain state: its skeleton data and material, and one
// animation entry per track that runs on game time for the length its skeleton data gives it.
class ChestSkeletonGraphic final : public Engine::Behaviour<ChestSkeletonGraphic> {
public:
    struct TrackEntry {
        std::string animation;  // empty: the empty animation
        bool loop = false;
        float duration = 0;
        float time = 0;
        [[nodiscard]] bool IsComplete() const { return time >= duration; }
    };
    std::string skeletonDataAsset;
    std::string material;
    // The skeleton data's animations and their lengths in seconds.
    std::map<std::string, float> animationLengths;

    [[nodiscard]] bool Initialized() const { return initialized_; }
    // A graphic already initialised is left unchanged.
    void Initialize();
    [[nodiscard]] bool HasAnimationState() const { return initialized_; }
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
    void SetEmptyAnimation(int track, float mixDuration);
    [[nodiscard]] std::shared_ptr<TrackEntry> Current(int track) const;
    void Update() override;

private:
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
        std::map<int, std::shared_ptr<TrackEntry>> tracks;
    };
    bool initialized_ = false;
    State state_;
};

// The sound requests of a sequence.
enum class ItemSound : int32_t { Gold = 0, Gem = 1, Card = 2, NewCard = 3, OpenChest = 4, Emoji = 5, AccessMap = 6, AccessToQuests = 7 };

// The screen's tap hint.
class INotificationView {
public:
    virtual ~INotificationView() = default;
    virtual void ShowNotification() = 0;
    virtual void HideNotification() = 0;
};

// A new card's background, one per rarity.
struct BackgroundEffect {
    Rarity _backgroundRarity = Rarity::Common;
    Engine::GameObject* _backgroundGO = nullptr;
};

// The reward records of one opening, one per reward view.
struct ChestRewardCard {
    int32_t Amount = 0;
    Cards::Card* Card = nullptr;
    ChestCardUI* View = nullptr;
};
struct RuneReward {
    ChestRuneUI* RuneView = nullptr;
};
struct EmojiReward {
    std::string EmojiCode;
    Social::ChestEmojiUI* EmojiView = nullptr;
};
struct AccessMap {
    ChestAccessMapUI* AccessMapView = nullptr;
};

// What a sequence works on, filled by the screen when it starts; shared by all its steps.
struct IssueRewardAnimationData {
    Halvrek::UI::Text* CountRevards = nullptr;
    Halvrek::UI::Text* Header = nullptr;
    Engine::GameObject* RootChestGO = nullptr;
    ChestSkeletonGraphic* ChestSkeleton = nullptr;
    Engine::Animation* ChestAnimation = nullptr;
    Engine::GameObject* GoldItemTransform = nullptr;
    std::vector<ChestViewSO::AnimationReference> AnimationReference;
    std::vector<BackgroundEffect> BackgroundEffects;
    Engine::Animation* BackgroundEffectAnimation = nullptr;
    int32_t notShowRewardCont = 0;
    Engine::Transform* cardsRootTransform = nullptr;
    INotificationView* OnTapNotificationView = nullptr;
    Engine::GameObject* NewCardEffect = nullptr;
    // The screen's object: the routines stop touching anything once it is destroyed.
    std::weak_ptr<const bool> screenLife;
    // Draws an integer uniformly from [0, bound).
    std::function<int32_t(int32_t bound)> random;

    [[nodiscard]] const ChestViewSO::AnimationReference* ReferenceOf(Rarity rarity) const;
    [[nodiscard]] bool ScreenGone() const;
};

// One item of the closing grid.
struct GridItem {
    Engine::Transform* _transform = nullptr;
    Mathf::Vector3 _targetPosition{};
    Mathf::Vector3 _currentSmoothVelocity{};
    std::string ResetAnimationName;
    std::function<void()> ResetAction;
};

struct BaseIssueRewardAnimationInfo {
    virtual ~BaseIssueRewardAnimationInfo() = default;
};
struct NoIssueRewardAnimationInfo final : BaseIssueRewardAnimationInfo {};
struct IssueGoldAnimationStepInfo final : BaseIssueRewardAnimationInfo {
    int32_t GoldValue = 0;
};
struct IssueRuneAnimationStepInfo final : BaseIssueRewardAnimationInfo {
    Shop::RuneReward RuneReward;
    bool isLastCard = false;
    bool isShowChest = false;
};
struct IssueCardAnimationStepInfo final : BaseIssueRewardAnimationInfo {
    ChestRewardCard Card;
    bool isLastCard = false;
    bool isShowChest = false;
    bool isNextCardNew = false;
};
struct IssueEmojiAnimationStepInfo final : BaseIssueRewardAnimationInfo {
    EmojiReward Emoji;
    bool isLastCard = false;
    bool isShowChest = false;
};
struct IssueAccessMapAnimationStepInfo final : BaseIssueRewardAnimationInfo {
    Shop::AccessMap AccessMap;
    bool isLastMap = false;
};
struct IssueAccessToQuestsAnimationStepInfo final : BaseIssueRewardAnimationInfo {
    Engine::GameObject* AccessToQuests = nullptr;
    bool isLast = false;
};
struct RewardGridAnimationStepInfo final : BaseIssueRewardAnimationInfo {
    std::vector<GridItem> GridItems;
    // Appends the item and recomputes every item's place in the row centred on the reward root.
    void AddItemGrid(Engine::Transform* itemTransform, Engine::Transform* cardsRoot, std::string resetAnimName,
                     std::function<void()> onReset = {});
};

class IIssueRewardAnimationStepController {
public:
    virtual ~IIssueRewardAnimationStepController() = default;
    // Returns the step, so that a chain reads first.SetNext(second).SetNext(third).
    virtual IIssueRewardAnimationStepController* SetNext(IIssueRewardAnimationStepController* step) = 0;
    virtual void Play() = 0;
    virtual void OnTap() = 0;
};

class IIssueRewardAnimationStepCallBack {
public:
    virtual ~IIssueRewardAnimationStepCallBack() = default;
    virtual void PlayNextAnimationStep(IIssueRewardAnimationStepController* step) = 0;
    virtual void PlaySound(ItemSound sound) = 0;
};

class IIssueRewardAnimatorUI {
public:
    virtual ~IIssueRewardAnimatorUI() = default;
    virtual void Play(int32_t gold, const std::vector<RuneReward>& runeRewards, const std::vector<EmojiReward>& emojiReward,
                      const std::vector<AccessMap>& accessMap, Engine::GameObject* accessToQuests,
                      const std::vector<ChestRewardCard>& cards, std::shared_ptr<IssueRewardAnimationData> data) = 0;
    virtual void Tap() = 0;
    virtual void SubscribeToOnEndEvent(std::function<void()> handler) = 0;
    virtual void SubscribeToOnPlaySoundEvent(std::function<void(ItemSound)> handler) = 0;
};

// ---- steps ----

class IssueRewardAnimationStepControllerBase : public IIssueRewardAnimationStepController {
public:
    static constexpr int showNotificationDeley = 4000;

    IssueRewardAnimationStepControllerBase(std::shared_ptr<IssueRewardAnimationData> data, IIssueRewardAnimationStepCallBack& callBacks,
                                           Tasks::StepRoutines& routines)
        : data(std::move(data)), stepCallBacks(callBacks), routines_(routines) {}

    IIssueRewardAnimationStepController* SetNext(IIssueRewardAnimationStepController* step) override {
        nextAnimationStep = step;
        return step;
    }
    void OnTap() override {}
    virtual void OnEnd();
    [[nodiscard]] bool StepIsEnd() const { return stepIsEnd; }

protected:
    // Starts the hint wait: after the delay, shows the hint unless the step has ended. A wait already
    // running stands for a new one (a still chest asks every frame).
    void ShowNotification();
    Tasks::Task<void> WaitAndShowNotification();
    bool notificationWaiting = false;
    void Start(Tasks::Task<void> routine) { routines_.Start(std::move(routine)); }
    [[nodiscard]] Tasks::FrameLoop& Loop() const { return routines_.Loop(); }
    // One test per rendered frame, resuming at the end of the frame.
    Tasks::Task<void> EachFrameUntil(std::function<bool()> condition);
    // Plays the clip once; ends at a tap, or when the component is gone (when checked) or stops, then
    // puts the clip at its last frame and uses the tap up.
    Tasks::Task<void> PlayItemClip(Engine::Animation* clips, std::string clip, bool checkComponent);
    // The rarity's drop on track 0, then its idle loop unless the step has ended meanwhile.
    Tasks::Task<void> ChestDrop(Rarity rarity);
    // The shown item of an item step: show clip, sound, hint, wait for a tap, end, hide unless it stays.
    struct ItemParts {
        Engine::GameObject* object = nullptr;
        std::string name;
        std::optional<bool> chestRoot;  // the chest root's state while the item shows; none: unchanged
        ItemSound sound = ItemSound::Card;
        bool stays = false;
        bool checkComponent = true;
        Engine::GameObject* background = nullptr;  // a new card's background
        std::function<void()> shown;               // once the item's show clip has played
    };
    Tasks::Task<void> RunItem(ItemParts parts);

    std::shared_ptr<IssueRewardAnimationData> data;
    IIssueRewardAnimationStepCallBack& stepCallBacks;
    IIssueRewardAnimationStepController* nextAnimationStep = nullptr;
    bool stepIsEnd = false;
    bool skeep = false;  // a tap was received

private:
    Tasks::StepRoutines& routines_;
};

template <class TInfo>
class IssueRewardAnimationStepControllerUI : public IssueRewardAnimationStepControllerBase {
public:
    IssueRewardAnimationStepControllerUI(std::shared_ptr<IssueRewardAnimationData> data, TInfo info,
                                         IIssueRewardAnimationStepCallBack& callBacks, Tasks::StepRoutines& routines)
        : IssueRewardAnimationStepControllerBase(std::move(data), callBacks, routines), info(std::move(info)) {}
    TInfo info;
};

class SpawnChestAnimationStepControllerUi final : public IssueRewardAnimationStepControllerUI<NoIssueRewardAnimationInfo> {
public:
    using IssueRewardAnimationStepControllerUI::IssueRewardAnimationStepControllerUI;
    void Play() override;
    void OnTap() override;

private:
    Tasks::Task<void> Arrive();
    Tasks::Task<void> AwakeLoop();
    bool arrived_ = false;
};

class OpenChestAnimationStepControllerUI final : public IssueRewardAnimationStepControllerUI<NoIssueRewardAnimationInfo> {
public:
    using IssueRewardAnimationStepControllerUI::IssueRewardAnimationStepControllerUI;
    void Play() override;
    void OnTap() override { OnEnd(); }

private:
    Tasks::Task<void> WaitForClip();
};

class IssueGoldAnimationStepControllerUI final : public IssueRewardAnimationStepControllerUI<IssueGoldAnimationStepInfo>{
public:
    using IssueRewardAnimationStepControllerUI::IssueRewardAnimationStepControllerUI;
    void Play() override;
    void OnTap() override { skeep = true; }
};

class IssueRuneRewardAnimationStepControllerUI final : public IssueRewardAnimationStepControllerUI<IssueRuneAnimationStepInfo>{
public:
    using IssueRewardAnimationStepControllerUI::IssueRewardAnimationStepControllerUI;
    void Play() override;
    void OnTap() override { skeep = true; }
};

class IssueCardRewardAnimationStepControllerUI final : public IssueRewardAnimationStepControllerUI<IssueCardAnimationStepInfo>{
public:
    using IssueRewardAnimationStepControllerUI::IssueRewardAnimationStepControllerUI;
    void Play() override;
    void OnTap() override { skeep = true; }
};

class IssueEmojiRewardAnimationStepControllerUI final : public IssueRewardAnimationStepControllerUI<IssueEmojiAnimationStepInfo>{
public:
    using IssueRewardAnimationStepControllerUI::IssueRewardAnimationStepControllerUI;
    void Play() override;
    void OnTap() override { skeep = true; }
};

class IssueAccessMapAnimationStepControllerUI final : public IssueRewardAnimationStepControllerUI<IssueAccessMapAnimationStepInfo>{
public:
    using IssueRewardAnimationStepControllerUI::IssueRewardAnimationStepControllerUI;
    void Play() override;
    void OnTap() override { skeep = true; }
};

class IssueAccessToQuestsAnimationStepControllerUI final
    : public IssueRewardAnimationStepControllerUI<IssueAccessToQuestsAnimationStepInfo>{
public:
    using IssueRewardAnimationStepControllerUI::IssueRewardAnimationStepControllerUI;
    void Play() override;
    void OnTap() override { skeep = true; }
};

class RewardGridAnimationStepControllerUI final : public IssueRewardAnimationStepControllerUI<RewardGridAnimationStepInfo> {
public:
    using IssueRewardAnimationStepControllerUI::IssueRewardAnimationStepControllerUI;
    void Play() override;
    void OnTap() override;
    [[nodiscard]] float VelocityMagnitude() const { return velocityMagnitude; }

private:
    Tasks::Task<void> Glide();
    float velocityMagnitude = 0;
};

// ---- animators ----

class IssueRewardAnimatorUI : public IIssueRewardAnimatorUI, public IIssueRewardAnimationStepCallBack {
public:
    explicit IssueRewardAnimatorUI(Tasks::FrameLoop& loop) : routines_(loop) {}

    void Tap() override {
        if (currentAnimationStep) currentAnimationStep->OnTap();
    }
    void SubscribeToOnEndEvent(std::function<void()> handler) override { onEnd_.push_back(std::move(handler)); }
    void SubscribeToOnPlaySoundEvent(std::function<void(ItemSound)> handler) override { onPlaySound_.push_back(std::move(handler)); }
    void PlayNextAnimationStep(IIssueRewardAnimationStepController* step) override;
    void PlaySound(ItemSound sound) override;
    [[nodiscard]] IIssueRewardAnimationStepController* CurrentStep() const { return currentAnimationStep; }

protected:
    template <class TStep, class TInfo>
    TStep& Make(const std::shared_ptr<IssueRewardAnimationData>& data, TInfo info) {
        steps_.push_back(std::make_unique<TStep>(data, std::move(info), *this, routines_));
        return static_cast<TStep&>(*steps_.back());
    }
    // Writes the counter and starts the chain.
    void Start(IssueRewardAnimationData& data, int32_t counter, IIssueRewardAnimationStepController* first);
    // The single-item chains: one step for the first item, last when fewer than two were given.
    template <class TStep, class TInfo>
    void PlayFirst(const std::shared_ptr<IssueRewardAnimationData>& data, int32_t counter, bool hasItem, TInfo info) {
        Start(*data, counter, hasItem ? &Make<TStep>(data, std::move(info)) : nullptr);
    }

    IIssueRewardAnimationStepController* currentAnimationStep = nullptr;

private:
    bool ended_ = false;
    std::vector<std::unique_ptr<IIssueRewardAnimationStepController>> steps_;
    Tasks::StepRoutines routines_;  // after the steps: destroyed first
    std::vector<std::function<void()>> onEnd_;
    std::vector<std::function<void(ItemSound)>> onPlaySound_;
};

#define HALVREK_ISSUE_ANIMATOR(Name)                                                                                          \
    class Name final : public IssueRewardAnimatorUI {                                                                          \
    public:                                                                                                                    \
        using IssueRewardAnimatorUI::IssueRewardAnimatorUI;                                                                    \
        void Play(int32_t gold, const std::vector<RuneReward>& runeRewards, const std::vector<EmojiReward>& emojiReward,       \
                  const std::vector<AccessMap>& accessMap, Engine::GameObject* accessToQuests,                                 \
                  const std::vector<ChestRewardCard>& cards, std::shared_ptr<IssueRewardAnimationData> data) override;         \
    };
HALVREK_ISSUE_ANIMATOR(OpenChestAnimatorUI)
HALVREK_ISSUE_ANIMATOR(IssueWildCardAnimatorUI)
HALVREK_ISSUE_ANIMATOR(IssueOneCardAnimatorUI)
HALVREK_ISSUE_ANIMATOR(IssueOneEmojiAnimatorUI)
HALVREK_ISSUE_ANIMATOR(IssueRuneAnimatorUI)
HALVREK_ISSUE_ANIMATOR(IssueAccessMapAnimatorUI)
HALVREK_ISSUE_ANIMATOR(IssueAccessToQuestsAnimatorUI)
#undef HALVREK_ISSUE_ANIMATOR

}  // namespace Halvrek::Client::Shop
