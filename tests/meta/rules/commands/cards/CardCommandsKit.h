#pragma once
// The card command tests' names, run and notice log: a run whose collection has been checked
// against the catalogue, and every notification of one card.
#include <stdexcept>
#include <string>
#include <vector>

#include "meta/rules/commands/battle/PlayerBattleResult.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "tests/meta/rules/commands/cards/CardSettingsFixture.h"

namespace Halvrek::SharedLogic::Testing {

using Commands::Battle::PlayerBattleResult;
using MetaModels::CommandArgs;
using MetaModels::UntaggedValue;
using MetaModels::CardsModel::CollectionModel::CardModel;
using MetaModels::ResourceModel::RuneType;
using MetaModels::ResourceModel::TypeRuneModel;
using PlayerData::CardsData::BattleMode;
using Source::MetaModel::Commands::Cards::CheckStateCardsCommand;

// A run whose collection has been checked against the catalogue: archer owned at grade 1,
// caesar at grade 2, knight and horse locked.
struct CardRun : RulesCommandRun {
    CardRun() : RulesCommandRun(CardGameSettings()) { Run<CheckStateCardsCommand>(); }

    CardModel& CardOf(const std::string& code) {
        for (auto& c : *model.collection->Cards)
            if (c->Code == code) return *c;
        throw std::logic_error("no card " + code);
    }
    void SetRunes(RuneType type, int32_t amount) {
        model.gameResources->Runes->emplace_back(TypeRuneModel(static_cast<int32_t>(type), amount));
    }
    std::vector<int32_t> Slots(const std::string& code) { return *CardOf(code).PerkSlots; }
};

// Every notification of one card, in the order delivered.
struct CardLog {
    std::vector<std::string> lines;
    void Watch(CardModel& card) {
        card.OnUnlocked.Subscribe([this](const NullableString& c) { lines.push_back("unlocked " + *c); });
        card.OnCopiesUpdated.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("copies " + std::to_string(v)); });
        card.OnGradeIncreased.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("grade " + std::to_string(v)); });
        card.OnExperienceUpdated.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("experience " + std::to_string(v)); });
        card.OnGloryUpdated.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("glory " + std::to_string(v)); });
        card.OnPerkSlotUnlocked.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("slot " + std::to_string(v)); });
        card.OnPerkSlotGradeIncreased.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("perk " + std::to_string(v)); });
    }
};

}  // namespace Halvrek::SharedLogic::Testing
