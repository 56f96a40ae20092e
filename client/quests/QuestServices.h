#pragma once
// What the quest services use of services built elsewhere, kept to the operations they call: the game
// director's battle facts, the special events, the card types of cards, the analytics front end, and
// the worker that evaluates quest progress off the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "client/services/MetaServicePorts.h"
#include "meta/model/quests/BaseQuestState.h"
#include "meta/rules/quests/BaseQuestSettings.h"
#include "meta/rules/settings/cards/CardType.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::Client::Quests {

using CardType = SharedLogic::Source::CardData::CardType;

// The battle being played or last played (the game director).
class IQuestGameDirector {
public:
    virtual ~IQuestGameDirector() = default;
    [[nodiscard]] virtual Services::GameType CurrentGameType() const = 0;
    // Empty when no battle location is known.
    [[nodiscard]] virtual std::string CurrentBattleLocationCode() const = 0;
};

// A repeatable special event as seen at the client clock.
struct SpecialEventInfo {
    bool IsActive = false;
    Wire::DateTime StartDate;
    Wire::DateTime EndDate;
};
class IQuestSpecialEvents {
public:
    virtual ~IQuestSpecialEvents() = default;
    // False when the settings have no event of that code.
    virtual bool TryGetSpecialEventInfo(const std::string& code, SpecialEventInfo& info) const = 0;
};

// The card type that a card's view settings give; false for a code without a card.
class IQuestCardTypes {
public:
    virtual ~IQuestCardTypes() = default;
    virtual bool TryGetCardType(const std::string& cardCode, CardType& type) const = 0;
};

// The analytics front end's quest report.
class IQuestAnalytics {
public:
    virtual ~IQuestAnalytics() = default;
    virtual void CompleteQuest(const SharedLogic::GameSettingsModels::Quest::BaseQuestSettings& settings,
                               const SharedLogic::Quests::BaseQuestState& state, const std::string& seasonCode,
                               int32_t reward) = 0;
};

// The seconds to the nearest special-event activation (the battle-variants service).
class IQuestEventTimer {
public:
    virtual ~IQuestEventTimer() = default;
    virtual bool TryGetNearestSpecialEventActivationTime(int32_t& seconds) const = 0;
};

// Runs `work` away from the main thread and then `deliver` on the main thread at a later frame. The
// work reads only what it was given.
class IQuestWorker {
public:
    virtual ~IQuestWorker() = default;
    virtual void Run(std::function<void()> work, std::function<void()> deliver) = 0;
};

}  // namespace Halvrek::Client::Quests
