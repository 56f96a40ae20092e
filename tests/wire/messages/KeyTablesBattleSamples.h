#pragma once
// The battle card and player samples, which the battle results embed.
#include "tests/wire/messages/KeyTables.h"
#include "wire/messages/profile/CardBattleInfo.h"
#include "wire/messages/profile/PlayerBattleData.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

template <>
struct Spec<CardBattleInfo> {
    static std::vector<std::string> Keys() { return {"cardCode", "cardSlotAmount", "grade"}; }
    static CardBattleInfo Sample() { return CardBattleInfo{std::string("archers"), 2, 5}; }
};

template <>
struct Spec<PlayerBattleData> {
    static std::vector<std::string> Keys() {
        return {"teamId", "userId", "nickname", "avatar", "experience", "trophy", "trophyGained", "armyCost",
                "armyCostAvg", "selectedCards"};
    }
    static PlayerBattleData Sample() {
        PlayerBattleData p;
        p.teamId = 1;
        p.userId = "u3";
        p.nickname = "Cy";
        p.avatar = "4";
        p.experience = 70;
        p.trophy = 900;
        p.trophyGained = -5;
        p.armyCost = 1.5f;
        p.armyCostAvg = 3.25f;
        p.selectedCards = ListOf({Spec<CardBattleInfo>::Sample()});
        return p;
    }
};

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
