#pragma once
// One filled record of every meta-model type, each next to its expected wire value written from the
// record's key table (key names, order and value forms). Values are chosen to land on different
// integer forms, and arrays hold a null element where the table allows one, so a wrong form, a
// swapped key or a dropped member shows in the bytes. Records of other subsystems inside the model
// (random state, quests, catalogue products, purchases, rewards) are taken as our writer gives them.
#include <cstdint>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/progression/warpass/RepeatableReward.h"
#include "tests/wire/meta_model/Expect.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

namespace E = ::Halvrek::Wire::Testing::Expect;
using ::Halvrek::Wire::DateTime;
using ::Halvrek::Wire::DateTimeKind;

// 2023-05-01 00:00:00 UTC and 2024-05-06 07:08:09 UTC.
DateTime May2023();
E::V May2023Bytes();
DateTime May2024();
E::V May2024Bytes();

template <class T>
E::V Theirs(const T& value) {
    return E::Raw(Wire::MessagePackSerializer::Serialize(value));
}

// --- resources ---------------------------------------------------------------------------------
ResourceModel::BaseResourceModel Resource(int32_t v);
E::V ResourceBytes(int32_t v);

ResourceModel::GameResources Resources();
E::V ResourcesBytes();

// --- progression -------------------------------------------------------------------------------
namespace WP = GameProgressionModel::WarPassModel;

WP::WarPassModel WarPass();
E::V WarPassBytes();

GameProgressionModel::TrophyRoadModel TrophyRoad();
E::V TrophyRoadBytes();

GameProgression Progression();
E::V ProgressionBytes();

// --- cards and decks ---------------------------------------------------------------------------
CardsModel::CollectionModel::CollectionModel Collection();
E::V CollectionBytes();

Cards::Decks::DeckSetsModel DeckSets();
E::V DeckSetsBytes();

// --- nations and battle --------------------------------------------------------------------------
Nations::NationsModel NationsSample();
E::V NationsBytes();

Battle::BattleLocationsModel Locations();
E::V LocationsBytes();

Battle::BattleVariantsModel Variants();
E::V VariantsBytes();

// --- statistics ----------------------------------------------------------------------------------
GameStatisticsModel::GameStatistics Statistics();
E::V SeasonStatisticsBytes(int32_t season, int32_t fromBattles, int32_t doubled, int32_t skipped);
E::V StatisticsBytes();

// --- tutorials, emojis, daily login -----------------------------------------------------------
Tutorials::TutorialsModel TutorialsSample();
E::V TutorialsBytes();

Emoji::EmojiCollectionModel Emojis();
E::V EmojisBytes();

Emoji::EmojiDeckSetModel EmojiDecks();
E::V EmojiDecksBytes();

DailyLogins::DailyLoginModel DailyLogin();
E::V DailyLoginBytes();

// --- shop ----------------------------------------------------------------------------------------
::Halvrek::SharedLogic::Shop::PurchasableProduct Product();
::Halvrek::SharedLogic::Shop::PurchasedProduct Purchase();
MetaModels::Shop::GeneratedDailyProduct Daily(const char* id, int32_t price, int32_t amount);
E::V DailyBytes(const char* id, int32_t price, int32_t amount);
MetaModels::Shop::ShopModel ShopSample();
E::V ShopBytes();

// --- chests and ads --------------------------------------------------------------------------------
Chests::ChestsModel ChestsSample();
E::V FineBytes(int32_t type, int32_t value);
E::V ChestsBytes();

Ads::AdsModel AdsSample();
E::V AdsBytes();

// --- triggers, change log, auto battle -------------------------------------------------------------
Common::MetaGameTriggers Triggers();
E::V TriggersBytes();

Common::ChangeLogModel ChangeLog();
E::V ChangeLogBytes();

AutoBattle::AutoBattleModel AutoBattleSample();
E::V AutoBattleBytes();

// --- the root ------------------------------------------------------------------------------------
MetaModel Model();
E::V ModelBytes(const MetaModel& m);

}  // namespace Halvrek::SharedLogic::MetaModels::WireSamples
