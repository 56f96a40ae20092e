#pragma once
// A small player world for the card services: the card catalogue of the rules tests, the real
// command executor bound to the hub, a scripted meta-model director and scripted trophy road. The
// executor, the command table, its fake hub and stores live in the world's .cpp; the model and the
// settings are only named here, so a test file that reads them includes their headers itself.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/meta/SignalsCommandsBinder.h"
#include "client/services/CardsDirector.h"
#include "client/services/MetaSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModelForward.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/rules/settings/GameSettingsForward.h"
#include "platform/tasks/FrameLoop.h"
#include "tests/client/meta/ManualClock.h"
#include "tests/client/services/ScriptedMetaModelHolder.h"

namespace Halvrek::Meta {
class SignalCommandsExecutioner;
}

namespace Halvrek::Testing {

namespace Cards = Client::Cards;

// The model, generator and settings the executor works on (it reaches them through an adapter of the
// world's .cpp).
class WorldModels final {
public:
    // The card catalogue of the rules tests.
    WorldModels();
    explicit WorldModels(SharedLogic::GameSettingsModels::GameSettings s);
    ~WorldModels();
    WorldModels(const WorldModels&) = delete;
    WorldModels& operator=(const WorldModels&) = delete;
    SharedLogic::MetaModels::MetaModel& MetaModel() { return *model; }
    SharedLogic::MetaRandom& Random() { return random; }
    SharedLogic::GameSettingsModels::GameSettings* GameSettings() { return &settings; }

private:
    std::unique_ptr<SharedLogic::GameSettingsModels::GameSettings> ownedSettings_;

public:
    SharedLogic::GameSettingsModels::GameSettings& settings;
    std::unique_ptr<SharedLogic::MetaModels::MetaModel> model;
    SharedLogic::MetaRandom random;
};

class ModelResources final : public Cards::IPlayerResourceChecks {
public:
    explicit ModelResources(WorldModels& m) : models(m) {}
    bool CanSpendGold(int32_t amount) const override;
    bool CanSpendRunes(int32_t amount, Cards::Rarity, Cards::Nation) const override { return amount <= runes; }
    WorldModels& models;
    int32_t runes = 0;
};

class ScriptedTrophyRoad final : public Cards::ITrophyRoadCards {
public:
    int32_t GetArenaIdForCard(const std::string& code) const override {
        for (const auto& [level, codes] : arenas)
            for (const auto& c : codes)
                if (c == code) return level;
        return 0;
    }
    std::vector<std::string> GetAvailableCards() const override { return GetAvailableCardsByArenaLevel(reached); }
    int32_t GetMaximumAchievedArenaLevel() const override { return reached; }
    std::vector<std::string> GetAvailableCardsByArenaLevel(int32_t level) const override {
        std::vector<std::string> out;
        for (const auto& [l, codes] : arenas)
            if (l <= level) out.insert(out.end(), codes.begin(), codes.end());
        return out;
    }
    std::map<int32_t, std::vector<std::string>> arenas;
    int32_t reached = 0;
};

inline Cards::CardSettingsGroup Group(std::string code, Cards::CardPrototypeType type, bool hidden = false,
                                      std::vector<bool> notUpgradable = {}) {
    Cards::CardSettingsGroup g;
    g.View._code = std::move(code);
    g.View._isHidden = hidden;
    g.PrototypeType = type;
    g.EffectSlotsNotUpgradable = std::move(notUpgradable);
    return g;
}

// archer (Common, owned, grade 1, perk 0 upgradable), knight (Rare), horse (Common, hidden) have
// views; the commander caesar has none, so it gets no card object.
class CardWorld {
public:
    CardWorld();
    ~CardWorld();
    CardWorld(const CardWorld&) = delete;
    CardWorld& operator=(const CardWorld&) = delete;
    [[nodiscard]] std::vector<std::string> Fired() const { return log_; }
    [[nodiscard]] size_t Transactions() const;

    Tasks::FrameLoop loop;
    Signals::SignalHub hub;
    Meta::SignalsCommandsBinder binder;
    WorldModels models;
    ModelResources resources;
    ManualClock clock;
    // The executor's model access, fake hub, connection events, store, timers and log.
    struct ExecutorParts;
    std::unique_ptr<ExecutorParts> executorParts;
    Meta::SignalCommandsExecutioner& executor;
    ScriptedMetaModelHolder director;
    Cards::CardsFactory factory;
    ScriptedTrophyRoad road;
    std::vector<Cards::CardSettingsGroup> groups;
    std::vector<std::string> log_;
};

}  // namespace Halvrek::Testing
