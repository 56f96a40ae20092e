#pragma once
// The quest services' ports over the application scope's services: the battle facts of the game
// director, the special events of the settings, the card types of the cards, the battle variants'
// event timer and the quest kinds' progress signals.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/quests/QuestServices.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client {

namespace Services {
class BattleVariantsDirector;
class IGameSettingsSource;
class ISpecialEventsManager;
}
namespace Integrations::Analytics {
class AnalyticsDirector;
class UserInfoDirector;
}

// The battle being played, read from the game director on every question.
class QuestGameDirector final : public Quests::IQuestGameDirector {
public:
    QuestGameDirector(std::function<Services::GameType()> gameType, std::function<std::string()> battleLocation)
        : gameType_(std::move(gameType)), battleLocation_(std::move(battleLocation)) {}
    [[nodiscard]] Services::GameType CurrentGameType() const override { return gameType_(); }
    [[nodiscard]] std::string CurrentBattleLocationCode() const override { return battleLocation_(); }

private:
    std::function<Services::GameType()> gameType_;
    std::function<std::string()> battleLocation_;
};

// A special event of the current settings as the quests see it at the client clock.
class QuestSpecialEvents final : public Quests::IQuestSpecialEvents {
public:
    explicit QuestSpecialEvents(Services::ISpecialEventsManager& events) : events_(&events) {}
    bool TryGetSpecialEventInfo(const std::string& code, Quests::SpecialEventInfo& info) const override;

private:
    Services::ISpecialEventsManager* events_;
};

// The card type of a card, from the lookup given (none: no card of that code).
// The card type the game settings' card catalogue gives the code; none for a code it does not list.
[[nodiscard]] std::optional<Quests::CardType> CatalogueCardType(const Services::IGameSettingsSource& settings, const std::string& code);

class QuestCardTypes final : public Quests::IQuestCardTypes {
public:
    using Lookup = std::function<std::optional<Quests::CardType>(const std::string&)>;
    explicit QuestCardTypes(Lookup lookup) : lookup_(std::move(lookup)) {}
    bool TryGetCardType(const std::string& cardCode, Quests::CardType& type) const override;

private:
    Lookup lookup_;
};

// The seconds to the next special event's opening, from the battle variants.
class QuestEventTimer final : public Quests::IQuestEventTimer {
public:
    explicit QuestEventTimer(const Services::BattleVariantsDirector& variants) : variants_(&variants) {}
    bool TryGetNearestSpecialEventActivationTime(int32_t& seconds) const override;

private:
    const Services::BattleVariantsDirector* variants_;
};

// The quest kinds' progress signals by name (each rebuilt from its arguments and fired on the hub, where
// its command runs); every other name goes to the application's port.
class QuestMetaSignals final : public Services::IMetaSignalPort {
public:
    QuestMetaSignals(Signals::SignalHub& hub, Services::IMetaSignalPort& others);
    void FireMetaSignal(std::string_view signalName, SharedLogic::MetaModels::CommandArgs args) override;
    [[nodiscard]] bool Knows(std::string_view signalName) const { return fires_.contains(signalName); }

private:
    using Fire = std::function<void(Signals::SignalHub&, const SharedLogic::MetaModels::CommandArgs&)>;
    Signals::SignalHub* hub_;
    Services::IMetaSignalPort* others_;
    std::map<std::string_view, Fire, std::less<>> fires_;
};

// A claimed quest's report to the analytics front end: the tokens it gave count towards the user info's
// quest tokens, then the "QuestComplete" event goes out with the quest's code, season, type, war-pass
// mark and reward.
class QuestAnalytics final : public Quests::IQuestAnalytics {
public:
    QuestAnalytics(Integrations::Analytics::AnalyticsDirector& analytics, Integrations::Analytics::UserInfoDirector& userInfo)
        : analytics_(&analytics), userInfo_(&userInfo) {}
    void CompleteQuest(const SharedLogic::GameSettingsModels::Quest::BaseQuestSettings& settings, const SharedLogic::Quests::BaseQuestState& state,
                       const std::string& seasonCode, int32_t reward) override;

private:
    Integrations::Analytics::AnalyticsDirector* analytics_;
    Integrations::Analytics::UserInfoDirector* userInfo_;
};

} // namespace Halvrek::Client
