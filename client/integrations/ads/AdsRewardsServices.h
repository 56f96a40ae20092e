#pragma once
// What the ad reward rules use of the war pass, the quests and auto battle: only the operations they
// call, so each real service can implement or adapt them.
#include <cstdint>

#include "client/services/AutoBattleDirector.h"

namespace Halvrek::Client::Integrations::Ads {

// The war pass's battle token pool.
class IWarPassSystem {
public:
    virtual ~IWarPassSystem() = default;
    [[nodiscard]] virtual int32_t TokenPool() const = 0;
    [[nodiscard]] virtual int32_t MaxTokenPool() const = 0;
};

class IQuestDirector {
public:
    virtual ~IQuestDirector() = default;
    // Generates today's daily quests again; with `considerTime` false regardless of the time of day.
    virtual void UpdateDailyQuest(bool considerTime) = 0;
};

class IAutoBattleTokens {
public:
    virtual ~IAutoBattleTokens() = default;
    [[nodiscard]] virtual int32_t Tokens() const = 0;
};

// The auto-battle tokens as the auto-battle director counts them.
class AutoBattleTokens final : public IAutoBattleTokens {
public:
    explicit AutoBattleTokens(const Services::AutoBattleDirector& director) : director_(director) {}
    [[nodiscard]] int32_t Tokens() const override { return director_.Tokens(); }

private:
    const Services::AutoBattleDirector& director_;
};

}  // namespace Halvrek::Client::Integrations::Ads
