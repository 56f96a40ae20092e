#pragma once
// The player-profile sample, which the friend records embed.
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/ProfileFormatters.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

template <>
struct Spec<PlayerProfileData> {
    static std::vector<std::string> Keys() {
        return {"userId", "isOnline", "gameStatus", "lastTimePlayed", "trophyPoints", "maxTrophyPoints", "nickname",
                "avatar", "experience", "gameStatistics", "arenaModels", "deckSets", "cards"};
    }
    static PlayerProfileData Sample() {
        PlayerProfileData p;
        p.userId = "u2";
        p.isOnline = true;
        p.gameStatus = PlayerGameStatus::InBattle;
        p.lastTimePlayed = kLater;
        p.trophyPoints = 1200;
        p.maxTrophyPoints = 1500;
        p.nickname = "Bo";
        p.avatar = "12";
        p.experience = 300;
        p.gameStatistics = Boxed(PlayerProfileData::GameStatistics{});
        PlayerProfileData::ArenaModel arena;
        arena.Level = 3;
        arena.IsUnlocked = true;
        p.arenaModels = ListOf({arena});
        p.deckSets = ListOf({PlayerProfileData::DeckSetModel{}});
        p.cards = ListOf({PlayerProfileData::CardModel{}});
        return p;
    }
};

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
