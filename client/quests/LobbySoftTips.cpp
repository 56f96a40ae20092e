/*
 * Turns the tip records and views of a lobby screen into processors and lets the first eligible
 * one show its view. The controller's constructor filters the records and sorts the processors by
 * priority; the factory picks a class and a start condition from the record's type. Update stops
 * all processors, then starts one whose stage and condition fit. A click signal leads to Complete,
 * which hides the view and may save a preference key; tips that read this key in CanStart then
 * stay away.
 */
#include "client/quests/LobbySoftTips.h"

#include <algorithm>

#include "client/lobby/conductor/LobbySignals.h"
#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Client::Tutorial {

// Appends subscriptions without looking for earlier ones, so a second Start needs a Stop in
// between; Update keeps to this by stopping everything first.
void BaseLobbySoftTipProcessor::Start() {
    SetActiveView(true);
    SubscribeCompleteActions();
    HighlightItem(true);
}

void BaseLobbySoftTipProcessor::Complete() {
    UnsubscribeCompleteActions();
    SetActiveView(false);
    HighlightItem(false);
    // Only an endpoint tip leaves a key. With _showAlways nothing is written, so following the tip
    // once does not keep it from coming back.
    if (settings._isEndpoint && !settings._showAlways) SaveComplete();
}

// Undoes Start without saving, so a tip that was merely replaced may start again. It must also
// work on a tip that never started, as the controller calls it on all of them.
void BaseLobbySoftTipProcessor::Stop() {
    UnsubscribeCompleteActions();
    SetActiveView(false);
    HighlightItem(false);
}

namespace {
using Facts = ISoftTipFacts;

// A tip completed by a click signal; Saved is the clicked key.
template <class ClickSignal>
class ClickTip : public BaseLobbySoftTipProcessor {
public:
    using BaseLobbySoftTipProcessor::BaseLobbySoftTipProcessor;
    void SubscribeCompleteActions() override {
        completeSubscriptions.push_back(services.signalBus.Subscribe<ClickSignal>(std::function<void()>([this] { Complete(); })));
    }
    void UnsubscribeCompleteActions() override { completeSubscriptions.clear(); }
    void SaveComplete() override { Save(Key()); }
    [[nodiscard]] bool IsClicked() const { return IsSaved(Key()); }
};

// A tip that only reflects a state.
class StaticTip : public BaseLobbySoftTipProcessor {
public:
    using BaseLobbySoftTipProcessor::BaseLobbySoftTipProcessor;
    // No signal completes such a tip: it stays until the controller stops it, and it has nothing
    // to save.
    void SubscribeCompleteActions() override {}
    void UnsubscribeCompleteActions() override {}
    void SaveComplete() override {}
};

// A tip over a set of cards that saves one key per card.
class CardsTip final : public BaseLobbySoftTipProcessor {
public:
    CardsTip(SoftTipSettings s, SoftTipView v, const SoftTipServices& services, std::string suffix, bool upgradable)
        : BaseLobbySoftTipProcessor(std::move(s), v, services), suffix_(std::move(suffix)), upgradable_(upgradable) {}
    // One card without a key is enough, so a new card brings the tip back after older ones were
    // followed. An empty set gives false.
    [[nodiscard]] bool CanStart() const override {
        for (const auto& code : Cards())
            if (!IsSaved(Key(suffix_ + code))) return true;
        return false;
    }
    void SubscribeCompleteActions() override {
        completeSubscriptions.push_back(
            services.signalBus.Subscribe<OnClickOpenCollectionSignal>(std::function<void()>([this] { Complete(); })));
    }
    void UnsubscribeCompleteActions() override { completeSubscriptions.clear(); }
    // Asks for the cards again, so the keys go to the set as it stands at completion, not the one
    // CanStart saw. With _saveKey "deck", suffix "_card_viewed_" and card "c1" the key is
    // "soft-tip_deck_card_viewed_c1".
    void SaveComplete() override {
        for (const auto& code : Cards()) Save(Key(suffix_ + code));
    }

private:
    [[nodiscard]] std::vector<std::string> Cards() const {
        return upgradable_ ? services.facts.UpgradableCards() : services.facts.NotViewedCards();
    }
    std::string suffix_;
    bool upgradable_;
};

// Points at the play button in two ways: the plain tip stays away once its key is saved, the
// new-location tip ignores the key and follows the facts alone. Either needs a deck that can start
// a battle.
template <class Signal>
class PlayTip final : public ClickTip<Signal> {
public:
    PlayTip(SoftTipSettings s, SoftTipView v, const SoftTipServices& services, bool newLocation)
        : ClickTip<Signal>(std::move(s), v, services), newLocation_(newLocation) {}
    [[nodiscard]] bool CanStart() const override {
        if (!this->services.facts.PressPlayDeckCanStartBattle()) return false;
        return newLocation_ ? this->services.facts.CanStartFromNewLocation() : !this->IsClicked();
    }
    void SaveComplete() override {
        if (!newLocation_) ClickTip<Signal>::SaveComplete();
    }
    // Stop fires this with false even for a tip that never started. Since Update stops all tips
    // before it starts one, the true of the chosen tip comes last.
    void HighlightItem(bool status) override { this->services.signalBus.Fire(Lobby::PlayButtonAnimationSignal{status}); }

private:
    bool newLocation_;
};

template <class Signal>
class ConditionClickTip final : public ClickTip<Signal> {
public:
    ConditionClickTip(SoftTipSettings s, SoftTipView v, const SoftTipServices& services,
                      std::function<bool(const ConditionClickTip&)> condition)
        : ClickTip<Signal>(std::move(s), v, services), condition_(std::move(condition)) {}
    [[nodiscard]] bool CanStart() const override { return condition_(*this); }
    [[nodiscard]] bool ShowAlways() const { return this->settings._showAlways; }
    [[nodiscard]] bool Clicked() const { return this->IsClicked(); }
    [[nodiscard]] const SoftTipServices& Services() const { return this->services; }

private:
    std::function<bool(const ConditionClickTip&)> condition_;
};

class ConditionStaticTip final : public StaticTip {
public:
    ConditionStaticTip(SoftTipSettings s, SoftTipView v, const SoftTipServices& services, std::function<bool(const SoftTipServices&)> condition)
        : StaticTip(std::move(s), v, services), condition_(std::move(condition)) {}
    [[nodiscard]] bool CanStart() const override { return condition_(services); }

private:
    std::function<bool(const SoftTipServices&)> condition_;
};

// Overrides just the overload with a card code; through the base pointer the one without arguments
// still returns false, so this tip can start only when the code passed to Update has an upgradable
// perk.
class PerkSpecificCardTip final : public ClickTip<OnClickCardPerkSignal> {
public:
    using ClickTip::ClickTip;
    [[nodiscard]] bool CanStart(const std::string& cardCode) const override {
        return (settings._showAlways || !IsClicked()) && services.facts.PerkUpgradable(cardCode);
    }
};

class QuestsUnlockedTip final : public BaseLobbySoftTipProcessor {
public:
    using BaseLobbySoftTipProcessor::BaseLobbySoftTipProcessor;
    [[nodiscard]] bool CanStart() const override {
        return services.facts.QuestsUnlocked() && !IsSaved(Key("_viewed"));
    }
    void SubscribeCompleteActions() override {
        completeSubscriptions.push_back(
            services.signalBus.Subscribe<OnClickOpenBattlePassSignal>(std::function<void()>([this] { Complete(); })));
    }
    void UnsubscribeCompleteActions() override { completeSubscriptions.clear(); }
    void SaveComplete() override { Save(Key("_viewed")); }
};

// True if a card from outside the deck can go into an empty slot within the cost left. With a
// maximum of 20 and a cost of 17, 3 is left: a card of Mana 3 counts, one of 4 does not.
bool HasEmptySlot(const Facts& f) {
    const auto deck = f.CurrentDeck();
    const int32_t remaining = f.CurrentDeckMaxCost() - f.CurrentDeckCost();
    if (remaining <= 0) return false;
    if (std::none_of(deck.begin(), deck.end(), [](const auto& s) { return s.Code.empty(); })) return false;
    for (const auto& card : f.AvailableCards()) {
        const bool inDeck = std::any_of(deck.begin(), deck.end(), [&](const auto& s) { return s.Code == card.Code; });
        if (!inDeck && card.Mana <= remaining) return true;
    }
    return false;
}

// The same budget rule for a card already in the deck: with 3 left, a slot of Mana 3 that is not
// fully filled counts. Empty slots are skipped, as their default Mana of 0 would pass the cost
// test.
bool CanAddCopy(const Facts& f) {
    const auto deck = f.CurrentDeck();
    const int32_t remaining = f.CurrentDeckMaxCost() - f.CurrentDeckCost();
    if (remaining <= 0) return false;
    return std::any_of(deck.begin(), deck.end(),
                       [&](const auto& s) { return !s.Code.empty() && !s.IsFullyFilled && s.Mana <= remaining; });
}
}  // namespace

bool LobbySoftTipsFactory::TryCreateProcessor(const SoftTipSettings& s, const SoftTipView& v,
                                              std::unique_ptr<BaseLobbySoftTipProcessor>& processor) const {
    const auto& sv = services_;
    using T = SoftTipType;
    switch (s._type) {
        case T::HasNewCard: processor = std::make_unique<CardsTip>(s, v, sv, "_card_viewed_", false); return true;
        case T::ReceivedUpgradeCard: processor = std::make_unique<CardsTip>(s, v, sv, "_card_upgrade_viewed_", true); return true;
        // This condition does not look at the click: the tip returns as long as the fact holds,
        // even with its key saved. ClickDailyRewards works the same way.
        case T::AutoLevelGraphics:
            processor = std::make_unique<ConditionClickTip<OnClickPathToOptionsSignal>>(
                s, v, sv, [](const auto& t) { return t.Services().facts.NeedShowCompensationChangingGraphics(); });
            return true;
        case T::ClickPlay: processor = std::make_unique<PlayTip<OnClickPlaySignal>>(s, v, sv, false); return true;
        case T::ClickProfile:
            processor = std::make_unique<ConditionClickTip<OnClickProfileSignal>>(
                s, v, sv, [](const auto& t) { return !t.Services().facts.NoticeChangeNameViewed() && !t.Clicked(); });
            return true;
        case T::BattlePassCanObtainReward:
            processor = std::make_unique<ConditionStaticTip>(s, v, sv, [](const SoftTipServices& x) {
                return x.warPassSystem.GetAvailableRewardCount(x.warPassSystem.CurrentSeasonId()) > 0;
            });
            return true;
        case T::TrophyRoadCanObtainReward:
            processor = std::make_unique<ConditionStaticTip>(s, v, sv, [](const SoftTipServices& x) { return x.facts.TrophyRoadHasRewards(); });
            return true;
        case T::HasDailyGift:
            processor = std::make_unique<ConditionStaticTip>(s, v, sv, [](const SoftTipServices& x) { return x.facts.IsFreeProductAvailable(); });
            return true;
        case T::QuestsUnlocked: processor = std::make_unique<QuestsUnlockedTip>(s, v, sv); return true;
        case T::ClickPlayNewLocation: processor = std::make_unique<PlayTip<OnClickPlaySignal>>(s, v, sv, true); return true;
        case T::HasEmptySlot:
            processor = std::make_unique<ConditionStaticTip>(s, v, sv, [](const SoftTipServices& x) { return HasEmptySlot(x.facts); });
            return true;
        case T::CanAddCopyInSlot:
            processor = std::make_unique<ConditionStaticTip>(s, v, sv, [](const SoftTipServices& x) { return CanAddCopy(x.facts); });
            return true;
        // _showAlways lets the tip ignore a key that was saved earlier, but some perk must still
        // be upgradable.
        case T::ReceivedUpgradePerk:
            processor = std::make_unique<ConditionClickTip<OnClickOpenCollectionSignal>>(
                s, v, sv, [](const auto& t) { return (t.ShowAlways() || !t.Clicked()) && t.Services().facts.AnyPerkUpgradable(); });
            return true;
        case T::ClickFriends:
            processor = std::make_unique<ConditionClickTip<OnClickOpenFriendsSignal>>(s, v, sv, [](const auto& t) { return !t.Clicked(); });
            return true;
        case T::ReceivedUpgradePerkSpecificCard: processor = std::make_unique<PerkSpecificCardTip>(s, v, sv); return true;
        case T::ClickDailyRewards:
            processor = std::make_unique<ConditionClickTip<OnClickDailyRewardSignal>>(
                s, v, sv, [](const auto& t) { return t.Services().facts.HasDailyRewardToClaim(); });
            return true;
    }
    processor.reset();
    return false;
}

// The controller keeps a reference to lobbyEntry_ and its tips keep those in services_, so these
// objects must outlive it; the records are copied into the tips.
std::unique_ptr<LobbyPanelSoftTipsController> LobbySoftTipsFactory::CreateController(const std::vector<SoftTipView>& views) const {
    return std::make_unique<LobbyPanelSoftTipsController>(settingsSO_, *this, userInfo_, lobbyEntry_, views);
}

LobbyPanelSoftTipsController::LobbyPanelSoftTipsController(const std::vector<SoftTipSettings>& settingsSO,
                                                           const LobbySoftTipsFactory& factory, const IUserInfo& userInfoDirector,
                                                           const ILobbyTutorialStage& lobbyEntryDirector,
                                                           const std::vector<SoftTipView>& views)
    : lobbyEntryDirector_(lobbyEntryDirector) {
    // Read once, so the battle limits are not checked again while this controller lives.
    const int32_t battles = userInfoDirector.BattlesCount();
    for (const auto& view : views) {
        const auto it = std::find_if(settingsSO.begin(), settingsSO.end(), [&](const auto& s) { return s._code == view._code; });
        // A view without a record is dropped, as is one outside the limits, which are inclusive:
        // with 3 and 5, battle counts 3, 4 and 5 pass.
        if (it == settingsSO.end() || it->_disabled || battles < it->_minBattles || battles > it->_maxBattles) continue;
        std::unique_ptr<BaseLobbySoftTipProcessor> processor;
        if (factory.TryCreateProcessor(*it, view, processor)) processors_.push_back(std::move(processor));
    }
    // Highest priority first, since Update takes the first match; the stable sort leaves equal
    // priorities in the order of the views.
    std::stable_sort(processors_.begin(), processors_.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

// Returns true if a tip was started. Stopping comes before the tutorial check, so a running
// tutorial also clears the tip on screen.
bool LobbyPanelSoftTipsController::Update(const std::string& cardCode) {
    Stop();
    if (lobbyEntryDirector_.TutorialActiveOrWillStart()) return false;
    const LobbyGameStage stage = lobbyEntryDirector_.GetCurrentGameStage();
    for (auto& p : processors_) {
        if (p->GameStage() != stage) continue;
        // Tips implement one overload and inherit false from the other, so asking both covers
        // general tips and those bound to a card.
        if (!p->CanStart() && !p->CanStart(cardCode)) continue;
        p->Start();
        return true;
    }
    return false;
}

void LobbyPanelSoftTipsController::Stop() {
    for (auto& p : processors_) p->Stop();
}

// Emptying the list leaves nothing to do for a second call, such as the one from the destructor.
void LobbyPanelSoftTipsController::Dispose() {
    for (auto& p : processors_) p->Dispose();
    processors_.clear();
}

}  // namespace Halvrek::Client::Tutorial
