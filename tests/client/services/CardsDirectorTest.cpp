// The card objects and their director over a model changed only through the real commands.
#include <gtest/gtest.h>

#include "platform/log/EngineLog.h"
#include "tests/client/services/CardWorld.h"
#include "tests/meta/rules/commands/cards/CardSettingsFixture.h"

namespace Halvrek::Testing {
namespace {

namespace S = Client::SharedMetaModel::Signals;

// Drives the cards director and its card objects through model updates and signals, then compares
// what they report with the model. A director starts empty and makes its cards when a model is
// installed, so the tests build it first and call Install second. Upgrades and added copies go out
// as signals, real commands change the model, and the same card objects then show the new state.
// The last two tests need no world: they check the static functions that pair settings holders
// with views and map holder classes to prototype types.
std::vector<std::string> Codes(const std::vector<Cards::Card*>& cards) {
    std::vector<std::string> out;
    for (const auto* c : cards) out.push_back(c->Code());
    return out;
}

class CardsDirectorTest : public ::testing::Test, public CardWorld {
protected:
    // Build it before Install, since the cards are made in response to the model update. The
    // second callback answers 0 for every range, which makes random picks repeatable.
    std::unique_ptr<Cards::CardsDirector> Director(bool introduction = false) {
        return std::make_unique<Cards::CardsDirector>(
            factory, road, hub, director, groups, [introduction] { return introduction; },
            [](int32_t, int32_t) { return 0; });
    }
};

TEST_F(CardsDirectorTest, ModelUpdateBuildsCardsForCodesWithViewsAndRestartDropsThem) {
    auto cards = Director();
    EXPECT_TRUE(cards->Cards().empty());
    director.Install(*models.model);  // the check-state command it fires fills the collection
    EXPECT_EQ(Transactions(), 1u);
    // The commander caesar is in the catalogue but has no view, so no object is made for it. The
    // hidden horse does get one and drops out only in the visible list below.
    EXPECT_EQ(Codes(cards->Cards()), (std::vector<std::string>{"archer", "knight", "horse"}));
    EXPECT_EQ(Codes(cards->VisibleCards()), (std::vector<std::string>{"archer", "knight"}));
    EXPECT_EQ(Codes(cards->AvailableCards()), (std::vector<std::string>{"archer"}));
    // One owned card out of two visible ones; the hidden horse is not part of the total.
    EXPECT_EQ(cards->GetFoundedAndAllCardsCount(), std::make_pair(1, 2));
    EXPECT_EQ(cards->GetObtainedCardsCount(), 1);
    EXPECT_EQ(cards->GetCard("caesar"), nullptr);

    // Kept to compare addresses: a second update must reuse the object, so that pointers and
    // subscriptions held by callers stay valid. After the restart below this pointer is not used
    // again.
    Cards::Card* archer = cards->GetCard("archer");
    director.Install(*models.model);
    EXPECT_EQ(cards->GetCard("archer"), archer) << "existing objects stay";
    EXPECT_EQ(Transactions(), 2u) << "the collection is checked after every update";

    hub.Fire(Client::GameRestartedSignal{});
    EXPECT_TRUE(cards->Cards().empty());
    EXPECT_EQ(cards->GetCard("archer"), nullptr);
    director.Install(*models.model);
    EXPECT_EQ(Codes(cards->Cards()), (std::vector<std::string>{"archer", "knight", "horse"}));
}

TEST_F(CardsDirectorTest, OwnedAndUnownedCardsReadTheirGradesFromTheModel) {
    auto cards = Director();
    director.Install(*models.model);
    const Cards::Card& archer = *cards->GetCard("archer");
    EXPECT_TRUE(archer.CanUse());
    EXPECT_EQ(archer.Grade(), 1);
    EXPECT_TRUE(archer.IsFirstGrade());
    EXPECT_EQ(archer.IdNextGrade(), 2);
    EXPECT_EQ(archer.NextGradeCards(), 2);
    EXPECT_EQ(archer.NextGradePrice(), 20);
    EXPECT_EQ(archer.LocalizationKeyPrefix(), "Squad/archer/");
    EXPECT_EQ(archer.Mana(), 3);

    const Cards::Card& knight = *cards->GetCard("knight");  // Rare: grades 0..2, not owned
    EXPECT_FALSE(knight.CanUse());
    // An unowned card reports -1, but its next grade is counted from the clamped grade: 0 + 1 = 1,
    // not -1 + 1 = 0. The first-grade check also holds for it.
    EXPECT_EQ(knight.Grade(), -1);
    EXPECT_EQ(knight.IdNextGrade(), 1);
    EXPECT_EQ(knight.NextGradeCards(), 3);
    EXPECT_EQ(knight.ClampedIdGrade(), 0);
    EXPECT_TRUE(knight.IsFirstGrade());
    EXPECT_FALSE(knight.CanBuyGrade());
}

TEST_F(CardsDirectorTest, CopiesAndGradeUpgradesAreRequestedThroughSignals) {
    auto cards = Director();
    director.Install(*models.model);
    Cards::Card& archer = *cards->GetCard("archer");
    // The three listeners write to one list, so the test sees the order of the signals as well as
    // their contents. The upgrade listener also reads the grade at that moment, which shows
    // whether the model has changed yet.
    std::vector<std::string> fired;
    auto a = hub.Subscribe<Client::CardAddCopiesSignal>(std::function<void(const Client::CardAddCopiesSignal&)>(
        [&](const auto& s) { fired.push_back("copies " + s.Code + " " + std::to_string(s.Count)); }));
    auto b = hub.Subscribe<Client::CardUpgradeAnalyticSignal>(
        std::function<void(const Client::CardUpgradeAnalyticSignal&)>([&](const auto& s) {
            fired.push_back("analytics " + s.cardCode + " " + std::to_string(s.cardLevel));
        }));
    auto c = hub.Subscribe<Client::CardUpgradeSignal>(std::function<void(const Client::CardUpgradeSignal&)>(
        [&](const auto& s) { fired.push_back("upgrade " + s.CardCode + " at " + std::to_string(archer.Grade())); }));

    archer.AddCopies(3);
    EXPECT_EQ(archer.Copies(), 3);
    // Three copies cover the two needed for grade 2, which is enough for IsUpgradable; CanBuyGrade
    // also asks for the gold.
    EXPECT_TRUE(archer.IsUpgradable());
    EXPECT_FALSE(archer.CanBuyGrade()) << "no gold yet";
    // Taken after the copies were added, so later counts cover just the gold and upgrade commands.
    const size_t before = Transactions();
    archer.BuyGrade();
    EXPECT_EQ(Transactions(), before) << "a refused request fires nothing";

    hub.Fire(S::AddGoldSignal(50, S::RewardSource::Shop));
    archer.BuyGrade();
    EXPECT_EQ(archer.Grade(), 2);
    // The upgrade uses 2 of the 3 copies and 20 of the 50 gold, leaving 1 and 30.
    EXPECT_EQ(archer.Copies(), 1);
    EXPECT_EQ(models.model->gameResources->Gold->Value, 30);
    // Analytics goes out before the upgrade request, and both carry grade 1: listeners run while
    // the card still has its old grade. The refused first attempt left no entry.
    EXPECT_EQ(fired, (std::vector<std::string>{"copies archer 3", "analytics archer 1", "upgrade archer at 1"}));

    archer.SetViewed();  // not marked new: nothing to send
    // The two transactions are the gold and the upgrade; SetViewed adds none.
    EXPECT_EQ(Transactions(), before + 2);
}

TEST_F(CardsDirectorTest, PerkSlotsFollowTheCardGradeAndTheEffectMarks) {
    auto cards = Director();
    director.Install(*models.model);
    Cards::Card& archer = *cards->GetCard("archer");
    std::vector<int32_t> unlocked;
    archer.OnUnlockPerkSlot.Subscribe([&](int32_t slot) { unlocked.push_back(slot); });
    // -1 stands for a locked slot; once the card reaches grade 3 the slot reads 0, its first perk
    // grade.
    EXPECT_EQ(archer.GetPerkGrade(0), -1);
    EXPECT_FALSE(archer.IsPerkUnlocked(0));
    EXPECT_FALSE(archer.CanBuyPerkGrade(0));
    EXPECT_EQ(archer.GetCardGradeForPerkAvailability(0), 3);

    // Enough for two upgrades: the first takes 2 copies and 20 gold, which leaves 4 copies and 40
    // gold for the second.
    archer.AddCopies(6);
    hub.Fire(S::AddGoldSignal(60, S::RewardSource::Shop));
    archer.BuyGrade();
    archer.BuyGrade();
    ASSERT_EQ(archer.Grade(), 3);
    // One entry after two upgrades: the event is raised on reaching grade 3 and not on reaching
    // grade 2.
    EXPECT_EQ(unlocked, std::vector<int32_t>{0});
    EXPECT_EQ(archer.GetPerkGrade(0), 0);
    EXPECT_FALSE(archer.IsLastPerkGrade(0));
    EXPECT_EQ(archer.GetRunesForPerkUpgrade(0), 10);
    EXPECT_EQ(archer.GetExperienceForPerkUpgrade(0), 100);
    // The 10 runes match the price exactly, so runes cannot be the cause of the refusal below; the
    // 100 experience points are.
    resources.runes = 10;
    EXPECT_FALSE(archer.CanBuyPerkGrade(0)) << "the card lacks experience";
    // A slot index past the end of the card's perks is answered like a locked one instead of
    // failing.
    EXPECT_EQ(archer.GetPerkGrade(5), -1);
    EXPECT_TRUE(archer.IsEffectNotUpgradable(1));
    // Slot 7 has no mark in the list and counts as not upgradable, the same as slot 1.
    EXPECT_TRUE(archer.IsEffectNotUpgradable(7));
    EXPECT_FALSE(archer.IsEffectNotUpgradable(0));
}

TEST_F(CardsDirectorTest, BotCardsAddArenaCardsAboveTheReachedLevelButNoLegendary) {
    models.settings.CardsSettings->Cards->push_back(SharedLogic::Testing::Card(
        "titan", Cards::Rarity::Legendary, 7, Cards::Nation::Greek));
    // Both groups and the catalogue entry must be added before a director is built. With a view of
    // its own, caesar now gets a card object.
    groups.push_back(Group("titan", Cards::CardPrototypeType::Squad));
    groups.push_back(Group("caesar", Cards::CardPrototypeType::Commander));
    // The reached level stays 0, so knight and horse come from levels above it. The owned archer
    // is in no arena and still leads the list, titan is left out as Legendary, and ghost has no
    // group.
    road.arenas = {{0, {"titan", "caesar"}}, {1, {"knight"}}, {2, {"horse"}}, {3, {"ghost"}}};
    for (const bool introduction : {false, true}) {
        SCOPED_TRACE(introduction);
        auto cards = Director(introduction);
        director.Install(*models.model);
        const std::vector<std::string> expected =
            introduction ? std::vector<std::string>{"archer", "caesar", "knight"}
                         : std::vector<std::string>{"archer", "caesar", "knight", "horse"};
        EXPECT_EQ(cards->GetAvailableForBotCards(), expected);
    }
}

TEST_F(CardsDirectorTest, RandomArenaCardOnlyAmongTheRarity) {
    road.arenas = {{0, {"archer", "knight"}}};
    auto cards = Director();
    director.Install(*models.model);
    // The knight is not owned, so a pick from the arena does not depend on ownership. With one
    // Rare card in the arena the result is fixed.
    const Cards::Card* rare = cards->TryGetRandomCardFromCurrentArena(Cards::Rarity::Rare);
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->Code(), "knight");
    EXPECT_EQ(cards->TryGetRandomCardFromCurrentArena(Cards::Rarity::Epic), nullptr);
    // The horse is Common too, but it is not owned and therefore not available.
    EXPECT_EQ(Codes(cards->GetAvailableCardsWithRarity(Cards::Rarity::Common)), std::vector<std::string>{"archer"});
}

// Holders pair with the first view of their code, in holder order; a holder of no card kind (or an
// empty entry) is logged and skipped, and a holder without a view is dropped without a line.
TEST(CardSettingsGroupsTest, HoldersOfKnownKindsPairWithTheFirstViewOfTheirCode) {
    auto view = [](std::string code, bool hidden) {
        Cards::CardViewSO v;
        v._code = std::move(code);
        v._isHidden = hidden;
        return v;
    };
    // The knight appears twice with different hidden flags, so the flag of the resulting group
    // tells which view was taken.
    const std::vector<Cards::CardViewSO> views{view("fireball", false), view("knight", true), view("knight", false),
                                               view("tower", false), view("mine", false)};
    // Six holders give three groups in this order, although the views start with fireball. The
    // mine has a view but no known kind, and the portal has a known kind but no view.
    const std::vector<Cards::CardSettingsHolderEntry> holders{
        {"TowerCardSettingsAsset", "tower"}, {"SquadCardSettingsAsset", "knight"},
        {"MineCardSettingsAsset", "mine"},   {"", "lost"},
        {"PortalCardSettingsAsset", "portal"}, {"FireballSpellCardSettingsAsset", "fireball"}};
    // Capturing has to start before the call, or its log lines would be missed.
    Log::ScopedLogCapture logs;
    const auto groups = Cards::CardsDirector::GetCardSettingsGroups(views, holders);
    struct Row {
        std::string code;
        Cards::CardPrototypeType type;
        bool hidden;
    };
    const std::vector<Row> expected{{"tower", Cards::CardPrototypeType::Tower, false},
                                    {"knight", Cards::CardPrototypeType::Squad, true},
                                    {"fireball", Cards::CardPrototypeType::Spell, false}};
    // Stops the test on a wrong size, because the loop indexes both lists.
    ASSERT_EQ(groups.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(groups[i].Code(), expected[i].code) << i;
        EXPECT_EQ(groups[i].PrototypeType, expected[i].type) << i;
        EXPECT_EQ(groups[i].View._isHidden, expected[i].hidden) << i;
    }
    size_t unknown = 0;
    for (const auto& e : logs.Entries()) unknown += e.text.find(Cards::CardsDirector::UnknownCardKindLine) != std::string::npos;
    // The mine and the empty entry; a line for the portal would make it three.
    EXPECT_EQ(unknown, 2u);
}

// Every card kind the battle content ships maps to its prototype; other classes map to none.
TEST(CardSettingsGroupsTest, HolderClassesMapToTheirPrototypeTypes) {
    using P = Cards::CardPrototypeType;
    // The last three rows resemble known classes: a spell ending alone is not enough, and neither
    // is a known name without its "Asset" ending.
    const std::vector<std::pair<std::string, std::optional<P>>> table{
        {"CommanderCardSettingsAsset", P::Commander}, {"SquadCardSettingsAsset", P::Squad},
        {"MeteorShowerSpellCardSettingsAsset", P::Spell}, {"LightningSpellCardSettingsAsset", P::Spell},
        {"BerserkSpellCardSettingsAsset", P::Spell}, {"PoisonSpellCardSettingsAsset", P::Spell},
        {"FearSpellCardSettingsAsset", P::Spell}, {"ChainLightningSpellCardSettingsAsset", P::Spell},
        {"TrapDamageSpellCardSettingsAsset", P::Spell}, {"PortalCardSettingsAsset", P::Portal},
        {"TowerCardSettingsAsset", P::Tower}, {"BaseSpellCardSettingsAsset", std::nullopt},
        {"SquadCardSettings", std::nullopt}, {"MeleeAttackSettingsAsset", std::nullopt}};
    for (const auto& [holder, type] : table) EXPECT_EQ(Cards::CardsDirector::PrototypeTypeOfHolder(holder), type) << holder;
}

}  // namespace
}  // namespace Halvrek::Testing
