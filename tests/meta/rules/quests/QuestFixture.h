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
    explicit ScriptedRandom(std::vector<int32_t> values = {}) : values_(values.begin(), values.end()) {}
    int32_t Next(int32_t minValue, int32_t maxValue) override {
        calls.emplace_back(minValue, maxValue);
        if (values_.empty()) {
            ADD_FAILURE() << "unscripted draw Next(" << minValue << ", " << maxValue << ")";
            return minValue;
        }
        const int32_t v = values_.front();
        values_.pop_front();
        EXPECT_TRUE(v >= minValue && v < (maxValue > minValue ? maxValue : minValue + 1))
            << "scripted " << v << " outside [" << minValue << ", " << maxValue << ")";
        return v;
    }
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

    QuestWorld() {
        settings.QuestsSettings.Emplace().Quests.emplace();
        auto& cards = settings.CardsSettings.Emplace().Cards.emplace();
        for (auto [code, type] : std::vector<std::pair<std::string, CardType>>{
                 {"sword", CardType::Swordsman}, {"harcher", CardType::HorseArcher},
                 {"spell", CardType::Spell}, {"cmd", CardType::Commander}}) {
            Source::GameSettings::CardsSettings::CardSettings c;
            c.Code = code;
            c.Type = type;
            cards.emplace_back(c);
        }
        auto& variants = settings.BattleVariants.Emplace().Variants.emplace();
        AddVariant(variants, BattleMode::FlagCapture, GameSettingsModels::BattleVariantType::Default, std::nullopt);
        AddVariant(variants, BattleMode::WinPoints, GameSettingsModels::BattleVariantType::Default, std::nullopt);
        AddVariant(variants, BattleMode::KingOfTheHill, GameSettingsModels::BattleVariantType::SpecialEvent, "koth");
        AddVariant(variants, BattleMode::EndlessDeck, GameSettingsModels::BattleVariantType::SpecialEvent, "endless");
        auto& events = settings.SpecialEvents.Emplace().Repeatable.emplace();
        events.emplace_back(Event("koth", 0));
        events.emplace_back(Event("endless", 12));

        model.collection.Emplace().Cards.emplace();
        model.battleVariants.Emplace().Variants.emplace();
        model.battleLocations.Emplace().Locations.emplace();
        model.questsModel.Emplace();
        model.questPlannerModel.Emplace();
    }

    std::vector<Q::QuestSettingsRef>& Catalogue() { return *settings.QuestsSettings->Quests; }

    void AddCard(std::string code, int32_t grade) {
        MetaModels::CardsModel::CollectionModel::CardModel c;
        c.Code = std::move(code);
        c.Grade = grade;
        model.collection->Cards->emplace_back(std::move(c));
    }
    void OpenMode(BattleMode mode, bool unlocked = true, bool rewardReceived = true) {
        MetaModels::Battle::BattleVariantModel v;
        v.BattleModeId = static_cast<int32_t>(mode);
        v.IsUnlocked = unlocked;
        v.IsRewardReceived = rewardReceived;
        model.battleVariants->Variants->emplace_back(std::move(v));
    }
    void AddLocation(std::string code, bool unlocked) {
        MetaModels::Battle::BattleLocationModel l;
        l.Code = std::move(code);
        l.IsUnlocked = unlocked;
        model.battleLocations->Locations->emplace_back(std::move(l));
    }
    // Both pool records, as the start-up command makes them.
    void AddPoolRecords() {
        auto& pools = *model.questPlannerModel->questPoolContainer->questPools;
        pools.emplace_back(Quests::QuestPlannerModel::QuestPoolData(QuestPoolType::Daily, QuestType::Daily));
        pools.emplace_back(Quests::QuestPlannerModel::QuestPoolData(QuestPoolType::Season, QuestType::Season));
    }
    Quests::QuestPlannerModel::QuestPoolData& Pool(QuestPoolType type) {
        return *model.questPlannerModel->questPoolContainer->GetQuestPoolOfType(type);
    }

private:
    static void AddVariant(std::vector<Box<GameSettingsModels::BattleVariantSettings>>& list, BattleMode mode,
                           GameSettingsModels::BattleVariantType type, std::optional<std::string> event) {
        GameSettingsModels::BattleVariantSettings v;
        v.BattleMode = mode;
        v.BattleVariantType = type;
        v.SpecialEventCode = std::move(event);
        list.emplace_back(std::move(v));
    }
    static SpecialEvents::RepeatableSpecialEventSettings Event(std::string code, int32_t startHour) {
        SpecialEvents::RepeatableSpecialEventSettings e;
        e.Code = std::move(code);
        Common::DateSettings first;
        first.Year = 2024;
        first.Month = 1;
        first.Day = 1;
        first.Hour = startHour;
        e.FirstStartDate = first;
        Common::TimeSpanSettings day;
        day.Day = 1;
        e.AwaitTime = day;
        e.Duration = day;
        return e;
    }
};

}  // namespace Halvrek::SharedLogic::QuestTesting
