#pragma once
// Soft tips: small hints a lobby screen shows next to one of its elements, at most one at a time per
// screen (the first by priority whose stage is the current one and whose condition holds). A tip goes
// when the player does what it points at, or when the screen re-evaluates; some remember in the
// preferences that they were followed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/quests/LobbyTutorialManager.h"
#include "client/quests/WarPassSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client::Tutorial {

// The records of the soft-tips asset.
using SoftTipType = ::Halvrek::Client::SoftTipType;
using SoftTipSettings = ::Halvrek::Client::SoftTipSettings;

struct SoftTipView {
    std::string _code;
    Engine::GameObject* _rootTransform = nullptr;
};

// What the tips' conditions read of the client's services (cards, decks, graphics quality, profile,
// trophy road, shop, quests, locations and daily login).
class ISoftTipFacts {
public:
    struct DeckSlot {
        std::string Code;  // empty: an empty slot
        int32_t Mana = 0;
        bool IsFullyFilled = false;
    };
    struct Card {
        std::string Code;
        int32_t Mana = 0;
    };
    virtual ~ISoftTipFacts() = default;
    [[nodiscard]] virtual std::vector<std::string> NotViewedCards() const = 0;
    [[nodiscard]] virtual std::vector<std::string> UpgradableCards() const = 0;
    [[nodiscard]] virtual bool NeedShowCompensationChangingGraphics() const = 0;
    // The play button's deck against the current battle variant's minimum cards and cost.
    [[nodiscard]] virtual bool PressPlayDeckCanStartBattle() const = 0;
    [[nodiscard]] virtual bool NoticeChangeNameViewed() const = 0;
    [[nodiscard]] virtual bool TrophyRoadHasRewards() const = 0;
    [[nodiscard]] virtual bool IsFreeProductAvailable() const = 0;
    [[nodiscard]] virtual bool QuestsUnlocked() const = 0;
    [[nodiscard]] virtual bool CanStartFromNewLocation() const = 0;
    // The player's current deck, its cost and the MaxCost of its deck rules.
    [[nodiscard]] virtual std::vector<DeckSlot> CurrentDeck() const = 0;
    [[nodiscard]] virtual int32_t CurrentDeckCost() const = 0;
    [[nodiscard]] virtual int32_t CurrentDeckMaxCost() const = 0;
    [[nodiscard]] virtual std::vector<Card> AvailableCards() const = 0;
    // Some owned squad card (or the card of that code) can buy a grade of one of its perk slots.
    [[nodiscard]] virtual bool AnyPerkUpgradable() const = 0;
    [[nodiscard]] virtual bool PerkUpgradable(const std::string& cardCode) const = 0;
    // A daily login reward is ready to claim and the rewards may still be viewed today.
    [[nodiscard]] virtual bool HasDailyRewardToClaim() const = 0;
};

struct SoftTipServices {
    Signals::SignalHub& signalBus;
    Prefs::PrefsStore& prefs;  // a key counts as saved whatever its value
    const ISoftTipFacts& facts;
    const WarPass::WarPassSystem& warPassSystem;
};

class LobbySoftTipsFactory;

class BaseLobbySoftTipProcessor {
public:
    BaseLobbySoftTipProcessor(SoftTipSettings settings, SoftTipView view, const SoftTipServices& services)
        : settings(std::move(settings)), view(view), services(services) {}
    virtual ~BaseLobbySoftTipProcessor() = default;

    [[nodiscard]] virtual bool CanStart() const { return false; }
    [[nodiscard]] virtual bool CanStart(const std::string&) const { return false; }
    virtual void SubscribeCompleteActions() = 0;
    virtual void UnsubscribeCompleteActions() = 0;
    virtual void SaveComplete() = 0;
    virtual void HighlightItem(bool) {}

    [[nodiscard]] int32_t Priority() const { return settings._priority; }
    [[nodiscard]] LobbyGameStage GameStage() const { return settings._gameStage; }
    [[nodiscard]] const std::string& SaveKey() const { return settings._saveKey; }
    void Start();
    void Complete();
    void Stop();
    void Dispose() { Stop(); }
    void SetActiveView(bool value) {
        if (view._rootTransform) view._rootTransform->SetActive(value);
    }

protected:
    [[nodiscard]] std::string Key(const std::string& suffix = {}) const { return "soft-tip_" + settings._saveKey + suffix; }
    [[nodiscard]] bool IsSaved(const std::string& key) const { return services.prefs.HasKey(key); }
    // Saved for good: the store is flushed at once.
    void Save(const std::string& key) {
        services.prefs.SetInt(key, 1);
        services.prefs.Save();
    }
    SoftTipSettings settings;
    SoftTipView view;
    SoftTipServices services;
    std::vector<Signals::SignalSubscription> completeSubscriptions;
};

class LobbyPanelSoftTipsController {
public:
    LobbyPanelSoftTipsController(const std::vector<SoftTipSettings>& settingsSO, const LobbySoftTipsFactory& factory,
                                 const IUserInfo& userInfoDirector, const ILobbyTutorialStage& lobbyEntryDirector,
                                 const std::vector<SoftTipView>& views);
    ~LobbyPanelSoftTipsController() { Dispose(); }
    bool Update(const std::string& cardCode);
    void Stop();
    void Dispose();
    [[nodiscard]] size_t ProcessorCount() const { return processors_.size(); }

private:
    const ILobbyTutorialStage& lobbyEntryDirector_;
    std::vector<std::unique_ptr<BaseLobbySoftTipProcessor>> processors_;
};

class LobbySoftTipsFactory {
public:
    // settingsSO: the tip records of the "Tutorials/LobbySoftTips" asset.
    LobbySoftTipsFactory(const SoftTipServices& services, std::vector<SoftTipSettings> settingsSO, const IUserInfo& userInfoDirector,
                         const ILobbyTutorialStage& lobbyEntryDirector)
        : services_(services), settingsSO_(std::move(settingsSO)), userInfo_(userInfoDirector), lobbyEntry_(lobbyEntryDirector) {}
    // The controller of a screen's tip views.
    [[nodiscard]] std::unique_ptr<LobbyPanelSoftTipsController> CreateController(const std::vector<SoftTipView>& views) const;
    // False for a type outside the known kinds.
    bool TryCreateProcessor(const SoftTipSettings& settings, const SoftTipView& view,
                            std::unique_ptr<BaseLobbySoftTipProcessor>& processor) const;

private:
    SoftTipServices services_;
    std::vector<SoftTipSettings> settingsSO_;
    const IUserInfo& userInfo_;
    const ILobbyTutorialStage& lobbyEntry_;
};

}  // namespace Halvrek::Client::Tutorial
