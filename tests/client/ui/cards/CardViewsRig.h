#pragma once
// The card views tests' fixture: a widget rig with the screens' card templates, a shelf of two cards
// and the card factory. Its set-up, the template builders and the recording card views are compiled
// once in CardViewsRig.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/cards/GameResultCardUI.h"
#include "client/ui/cards/SmallCardUI.h"
#include "client/ui/cards/UICardFactory.h"
#include "platform/ui/Widgets.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {

// Every call the screens' card views receive, in order.
std::vector<std::string>& Calls();

struct ScriptedLevels final : ITrophyRoadLevels {
    int32_t GetCurrentArenaLevel() const override { return current; }
    int32_t GetArenaLevelByTrophies(int32_t trophies) const override { return trophies / 100; }
    int32_t current = 4;
};

struct ShelfLookup final : ICardsLookup {
    explicit ShelfLookup(CardShelf& shelf) : shelf(&shelf) {}
    bool TryGetCard(const std::string& code, Cards::Card*& card) override { return (card = shelf->Find(code)) != nullptr; }
    bool TryGetCardPrototype(const std::string& code, const Cards::CardPrototype*& prototype) override {
        return (prototype = shelf->Find(code)) != nullptr;
    }
    CardShelf* shelf;
};

struct CardViewsFixture : ::testing::Test {
    CardViewsFixture();
    ~CardViewsFixture() override;
    static void SetUpTestSuite();
    void SetUp() override;
    Halvrek::UI::SmallCardUI& NewSmallCard();

    WidgetRig rig;
    CardShelf shelf;
    std::shared_ptr<ShelfLookup> lookup;
    std::shared_ptr<Common::UIDataProvider> uiData;
    std::shared_ptr<ScriptedLevels> levels;
    std::shared_ptr<Halvrek::Lobby::LobbyPool> pool;
    Lobby::UICardFactory factory;
};

}  // namespace Halvrek::Client::UI::Testing
