#pragma once
// The player decks fixture: the card world with three owned cards and decks of three slots for
// three modes, the cards director and the player decks service over them. Its set-up is compiled
// once, in PlayerDecksRig.cpp, for the decks' test files.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/services/PlayerDecks.h"
#include "tests/client/services/CardWorld.h"

namespace Halvrek::Testing::PlayerDecksCases {

using Client::AddCardResultType;
using Client::BattleMode;

class FixedRandom final : public Client::IPresetRandom {
public:
    int32_t Range(int32_t min, int32_t) override { return min; }
    float RangeF(float min, float) override { return min; }
    float PerlinNoise(float x, float) override { return x; }
};

class Modes final : public Client::IBattleVariantModes {
public:
    BattleMode CurrentSimulationBattleMode() const override { return current; }
    bool IsBattleModeAvailable(BattleMode mode) const override {
        return std::find(available.begin(), available.end(), mode) != available.end();
    }
    BattleMode current = BattleMode::FlagCapture;
    std::vector<BattleMode> available{BattleMode::FlagCapture, BattleMode::EndlessDeck};
};

// archer (cost 3), knight (5) and horse (4) owned; FlagCapture and KingOfTheHill decks of 3 slots
// (3 copies, cost 20), an EndlessDeck deck of 3 slots (cost 30).
class PlayerDecksTest : public ::testing::Test, public CardWorld {
protected:
    PlayerDecksTest();
    ~PlayerDecksTest() override;
    [[nodiscard]] std::string LastCommand() const;

    Modes modes;
    FixedRandom random;
    bool canChangeDeck = true;
    std::vector<std::string> logged;
    std::vector<std::pair<AddCardResultType, std::string>> results;
    std::unique_ptr<Cards::CardsDirector> cards;
    std::unique_ptr<Client::PlayerDecks> decks;
};

}  // namespace Halvrek::Testing::PlayerDecksCases
