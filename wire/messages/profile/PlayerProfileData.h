/*
 * Combines a player's identity and presence fields with statistics, arenas, deck sets and cards
 * taken from the meta model classes. The model types are embedded directly, so a change to one of
 * them also changes what a profile holds. MessagePackKeys names the members and the defaulted
 * equality compares them all, including the time last played.
 */
#pragma once
// A player's public profile as the server sends it (hub call LoadProfile; also inside friend records).
#include <cstdint>

#include "meta/model/Box.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/cards/CardModel.h"
#include "meta/model/cards/DeckSetModel.h"
#include "meta/model/progression/ArenaModel.h"
#include "meta/model/statistics/GameStatistics.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/account/PlayerGameStatus.h"

namespace Halvrek::SharedLogic::Messages {

// The aliases shorten the deeply nested model namespaces and are also reachable from outside, as
// in PlayerProfileData::CardModel.
class PlayerProfileData {
public:
    using GameStatistics = MetaModels::GameStatisticsModel::GameStatistics;
    using ArenaModel = MetaModels::GameProgressionModel::ArenaModel;
    using DeckSetModel = MetaModels::Cards::Decks::DeckSetModel;
    using CardModel = MetaModels::CardsModel::CollectionModel::CardModel;

    NullableString userId;
    bool isOnline = false;
    // Starts as InLobby while isOnline starts false, so a new record reads as an offline player in
    // the lobby; check isOnline before relying on this value.
    PlayerGameStatus gameStatus = PlayerGameStatus::InLobby;
    Wire::DateTime lastTimePlayed;
    int32_t trophyPoints = 0;
    int32_t maxTrophyPoints = 0;
    NullableString nickname;
    NullableString avatar;  // the avatar id as decimal text
    int32_t experience = 0;
    Box<GameStatistics> gameStatistics;
    RecordArray<ArenaModel> arenaModels;
    // A list, not a map by mode, so finding the set for a given mode means searching the elements.
    RecordArray<DeckSetModel> deckSets;  // one per battle mode
    RecordArray<CardModel> cards;

    // A new member needs its own entry here; equality picks it up without further work, but this
    // list does not.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"userId">(&PlayerProfileData::userId), Key<"isOnline">(&PlayerProfileData::isOnline),
                         Key<"gameStatus">(&PlayerProfileData::gameStatus),
                         Key<"lastTimePlayed">(&PlayerProfileData::lastTimePlayed),
                         Key<"trophyPoints">(&PlayerProfileData::trophyPoints),
                         Key<"maxTrophyPoints">(&PlayerProfileData::maxTrophyPoints),
                         Key<"nickname">(&PlayerProfileData::nickname), Key<"avatar">(&PlayerProfileData::avatar),
                         Key<"experience">(&PlayerProfileData::experience),
                         Key<"gameStatistics">(&PlayerProfileData::gameStatistics),
                         Key<"arenaModels">(&PlayerProfileData::arenaModels),
                         Key<"deckSets">(&PlayerProfileData::deckSets), Key<"cards">(&PlayerProfileData::cards));
    }

    friend bool operator==(const PlayerProfileData&, const PlayerProfileData&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
