#pragma once
// Settings and a model for the quest rules: a catalogue built in code, cards, battle variants,
// locations and one repeating event, and a generator whose draws are scripted and recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/quests/QuestStates.h"
#include "meta/rules/quests/IQuestRandom.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/quests/QuestsSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/common/DateSettings.h"
#include "meta/rules/settings/common/TimeSpanSettings.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::QuestTesting {

namespace Q = GameSettingsModels::Quest;
namespace QS = Source::GameSettings::QuestsSettings;
using Quests::GeneratedQuest;
using Quests::GeneratedQuestRef;
using Quests::QuestPoolType;
using Quests::QuestSquadType;
using Quests::QuestType;
using BattleMode = PlayerData::CardsData::BattleMode;
using CardType = Source::CardData::CardType;
using Wire::DateTime;
using Wire::DateTimeKind;

inline DateTime Utc(int32_t y, int32_t mo, int32_t d, int32_t h = 0) {
    return DateTime(y, mo, d, h, 0, 0, DateTimeKind::Utc);
}

// Returns the queued values in order and records every call's bounds; an unscripted call fails.
class ScriptedRandom final : public Quests::IQuestRandom {
public:
    explicit ScriptedRandom(std::vector<int32_t> values = {});
    int32_t Next(int32_t minValue, int32_t maxValue) override;
    [[nodiscard]] size_t Left() const { return values_.size(); }
    std::vector<std::pair<int32_t, int32_t>> calls;

private:
    std::deque<int32_t> values_;
};

template <class Kind>
Q::QuestSettingsRef Entry(std::string code, QuestType type = QuestType::Daily, int32_t pool = 0,
                          bool canBeWarpass = false) {
    Kind k;
    k.Code = std::move(code);
    k.QuestType = type;
    k.PoolType = pool;
    k.CanBeWarpass = canBeWarpass;
    k.Count = 1;
    return Q::QuestSettingsRef(std::move(k));
}

inline GeneratedQuestRef Gq(std::string code, bool warpass = false) {
    return std::make_shared<const GeneratedQuest>(std::move(code), warpass);
}

// Settings with: cards "sword" (Swordsman), "harcher" (HorseArcher), "spell" (Spell), "cmd"
// (Commander); variants FlagCapture (default), WinPoints (default), KingOfTheHill and EndlessDeck
// (special events "koth" and "endless"); the events "koth" (first start 2024-01-01, waits one day,
// runs one day) and "endless" (first start 2024-01-01 12:00, same rhythm).
class QuestWorld {
public:
    GameSettingsModels::GameSettings settings;
    MetaModels::MetaModel model;

    // Out of line: the settings' and model's members are made, moved and destroyed in QuestFixture.cpp
    // only, not in every test file.
    QuestWorld();
    QuestWorld(const QuestWorld&);
    QuestWorld(QuestWorld&&);
    QuestWorld& operator=(const QuestWorld&);
    QuestWorld& operator=(QuestWorld&&);
    ~QuestWorld();

    std::vector<Q::QuestSettingsRef>& Catalogue() { return *settings.QuestsSettings->Quests; }

    void AddCard(std::string code, int32_t grade);
    void OpenMode(BattleMode mode, bool unlocked = true, bool rewardReceived = true);
    void AddLocation(std::string code, bool unlocked);
    // Both pool records, as the start-up command makes them.
    void AddPoolRecords();
    Quests::QuestPlannerModel::QuestPoolData& Pool(QuestPoolType type);

private:
    static void AddVariant(std::vector<Box<GameSettingsModels::BattleVariantSettings>>& list, BattleMode mode,
                           GameSettingsModels::BattleVariantType type, std::optional<std::string> event);
    static SpecialEvents::RepeatableSpecialEventSettings Event(std::string code, int32_t startHour);
};

}  // namespace Halvrek::SharedLogic::QuestTesting
