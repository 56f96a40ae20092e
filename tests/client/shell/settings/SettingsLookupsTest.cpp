// The settings lookups over hand-written resources: tutorials, static decks and squad attacks.
#include <gtest/gtest.h>

#include "client/shell/settings/ClientSettingsJson.h"
#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "tests/client/shell/settings/SettingsLookupRig.h"

namespace Halvrek::Client {
namespace {

using Systems::BattleMode;
using Testing::LookupRig;

TEST(SettingsLookups, BattleTutorialTakesTheModeThenTheDefault) {
    LookupRig rig;
    // Both tutorials share a code, so only the mode and the default flag can tell them apart.
    rig.Tutorial("t1", "first", BattleMode::WinPoints, false);
    rig.Tutorial("t2", "first", BattleMode::FlagCapture, true);
    const SettingsProvider& p = rig.Make();
    struct Case {
        const char* code;
        BattleMode mode;
        const char* expected; // the path's tutorial, or none
    };
    const auto first = p.BattleTutorialSettings()[0], second = p.BattleTutorialSettings()[1];
    // WinPoints matches t1 by mode although t2 is the default. EndlessDeck matches neither mode
    // and falls back to t2. The code "other" finds nothing, because a default serves only its own
    // code.
    for (const Case& c : {Case{"first", BattleMode::WinPoints, "t1"}, Case{"first", BattleMode::EndlessDeck, "t2"},
                          Case{"first", BattleMode::FlagCapture, "t2"}, Case{"other", BattleMode::WinPoints, nullptr}}) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(static_cast<int>(c.mode)));
        SettingsProvider::Ptr<TutorialSettingsAsset> found = first; // must be reset before the search
        const bool ok = p.TryGetBattleTutorialSettingsAsset(c.code, c.mode, found);
        EXPECT_EQ(ok, c.expected != nullptr);
        EXPECT_EQ(found, c.expected == nullptr ? nullptr : std::string(c.expected) == "t1" ? first : second);
    }
}

TEST(SettingsLookups, StaticDeckIndexMatchesModeAndBattleCount) {
    LookupRig rig;
    auto decks = rig.Hold<BotStaticDecksSettingsAsset, Systems::BotStaticDecksSettings>(std::string(SimResourcePaths::BotStaticDecks));
    // The decks get the indices 0, 1 and 2 in this order, and the expected values below depend on
    // it.
    for (auto [mode, count] : {std::pair{BattleMode::FlagCapture, 1}, {BattleMode::FlagCapture, 2}, {BattleMode::WinPoints, 1}}) {
        Systems::BotStaticDecksSettings::Deck d;
        d.BattleMode = mode;
        d.BattleCount = count;
        decks->Container.Decks.push_back(d);
    }
    const SettingsProvider& p = rig.Make();
    struct Case {
        BattleMode mode;
        int32_t count;
        bool found;
        int32_t index;
    };
    // WinPoints with count 1 answers 2, the position in the whole list and not among the decks of
    // that mode. WinPoints with count 2 is a miss, although some deck has that mode and another
    // has that count.
    for (const Case& c : {Case{BattleMode::FlagCapture, 2, true, 1}, Case{BattleMode::WinPoints, 2, false, -1},
                          Case{BattleMode::WinPoints, 1, true, 2}, Case{BattleMode::FlagCapture, 0, false, -1}}) {
        // The index starts at 7, which is neither a valid position nor the answer for a miss, so a
        // lookup that forgot to write -1 would be noticed.
        int32_t index = 7;
        EXPECT_EQ(p.TryGetBotStaticDeckIndex(c.mode, c.count, index), c.found);
        EXPECT_EQ(index, c.index);
    }
}

TEST(SettingsLookups, SquadAttackWalksRegularThenTutorialAttacksAndRefusesForeignKinds) {
    LookupRig rig;
    // The attacks are registered in the reverse of the expected order: the tutorial attack first,
    // then "b" before "a". The ids 10, 20, 30 below therefore come from folder and name, not from
    // registration.
    rig.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::TutorialAttacks, "t", 30, "MeleeAttackSettingsAsset");
    rig.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::Attacks, "b", 20, "MeleeAttackSettingsAsset");
    rig.Attack<Systems::RangeAttackSettings>(SimResourcePaths::Attacks, "a", 10, "RangeAttackSettingsAsset");
    const SettingsProvider& p = rig.Make();
    std::vector<int64_t> ids;
    for (const auto& h : p.SquadAttackAssets()) ids.push_back(h->Settings->Id.Value);
    EXPECT_EQ(ids, (std::vector<int64_t>{10, 20, 30}));
    ASSERT_NE(p.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{30}}), nullptr);
    EXPECT_EQ(p.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{30}})->Id.Value, 30);
    // When the walk passes only known kinds and reaches the end, an unknown id gives null and not
    // an exception.
    EXPECT_EQ(p.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{99}}), nullptr);

    // A foreign holder before the match stops the walk; the match before it is still found.
    LookupRig foreign;
    foreign.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::Attacks, "a", 10, "MeleeAttackSettingsAsset");
    // The settings inside are ordinary melee settings and only the holder's kind name is foreign,
    // so it is the name that makes the walk refuse it.
    foreign.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::Attacks, "b", 20, "SpellAttackSettingsAsset");
    foreign.Attack<Systems::MeleeAttackSettings>(SimResourcePaths::Attacks, "c", 30, "MeleeAttackSettingsAsset");
    const SettingsProvider& q = foreign.Make();
    // Id 10 sits in "a", so the walk returns before it ever reaches the foreign holder in "b".
    EXPECT_NE(q.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{10}}), nullptr);
    try {
        (void)q.GetSquadAttackSettings(Systems::AssetRefAttackSettings{SimKit::SimAssetId{30}});
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        // Only the argument name in quotes is checked, so the rest of the message can change
        // freely.
        EXPECT_NE(std::string(e.what()).find("'asset'"), std::string::npos);
    }
}

} // namespace
} // namespace Halvrek::Client
