/*
 * Checks how the provider loads its database as a task and how it pairs effect holders with their
 * views to form the squad effects. A load stays pending until the rig finishes it; on success the
 * loaded flag is set, the effects are rebuilt and one signal is sent. A load that fails leaves the
 * flag, the effects and the signal count as they were and shows up as a faulted task. The last
 * test calls the static aura and perk loaders directly on hand-made holders, so the filtering can
 * be seen without any content or task.
 */
#include <gtest/gtest.h>

#include "platform/log/EngineLog.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/rules/settings/PerkSettings.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"

namespace Halvrek::Client {
namespace {

using Testing::ProviderRig;

TEST(SettingsProvider, LoadDatabaseBuildsSquadEffectsAurasFirstAndSignalsEachLoad) {
    ProviderRig rig;
    SettingsProvider& p = rig.Make();
    auto task = p.LoadDatabase();
    EXPECT_FALSE(task.IsCompleted()); // the content loads on the frame loop
    EXPECT_FALSE(p.ClientSettingsLoaded());
    // Starting the load must change nothing that others can observe: the flag and the signal wait
    // for the task to be finished.
    EXPECT_EQ(rig.clientSettingsSignals, 0);
    rig.Finish(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(p.ClientSettingsLoaded());
    EXPECT_EQ(rig.clientSettingsSignals, 1);

    std::vector<std::string> codes;
    // Code and kind are joined into one string, as in "heal/aura", so a wrong kind, a wrong code
    // and a wrong position all fail the same comparison.
    for (const auto& e : p.SquadEffects()) codes.push_back(e->Code() + (e->Type() == EffectType::Aura ? "/aura" : "/perk"));
    // Every aura kind with a view, then every perk kind with one: the content's effects and the catalogue's.
    const std::vector<std::string> expected{
        "battlecry/aura", "criticalhit/aura", "fear/aura", "hawkeye/aura", "heal/aura", "hiding/aura", "poison/aura",
        "acceleratedretreat/perk", "accelerationaftertakedamage/perk", "accelerationatstart/perk",
        "armorboostwhenauraactive/perk", "armorpiercing/perk", "arrowproof/perk", "arrowproofdefensemode/perk",
        "attackspeedafterdeathally/perk", "auraspawn/perk", "blank/perk", "charge/perk", "chargefirststrike/perk",
        "collision/perk", "damagegrowth/perk", "damageincreaseafterdeathunit/perk",
        "damageincreaseafterdestructionenemy/perk", "dodgingarrows/perk", "doubleshot/perk",
        "firsthitkillaftercharge/perk", "firststrike/perk", "firststrikeaftercharge/perk", "flagspeed/perk",
        "hitspeed/perk", "hitspeedafterbreakingshield/perk", "ignoremagicdamage/perk", "ignoreslowdown/perk",
        "immunitytomagic/perk", "increaseddamageeachnextattack/perk", "instantrecharge/perk", "invisibility/perk",
        "laststrike/perk", "limitedshells/perk", "matryoshka/perk", "reinforcedarmor/perk", "roshambo/perk",
        "sectormeleeattack/perk", "shield/perk", "shieldbreaker/perk", "shootingatdistancediscomfort/perk",
        "shotthrough/perk", "slowdownprojectile/perk", "stun/perk", "stunfirststrike/perk", "tagforcollision/perk"};
    // The comparison is exact and ordered: auras come before perks, and each group is in
    // alphabetical order of code. A new effect that has a view therefore needs its entry above, at
    // its sorted place.
    EXPECT_EQ(codes, expected);
    // These are the assets the database brings in. The assertion guards the dereferences that
    // follow.
    ASSERT_TRUE(p.UIAudioSO() && p.SquadAudioSO() && p.BackgroundAudioSO() && p.EffectsAudioSO() && p.EmojiView() && p.DebugColorsSo());
    EXPECT_EQ(p.BackgroundAudioSO()->_battleBackgroundSounds.at(0)._sceneName, "meadow");
    EXPECT_EQ(p.DebugColorsSo()->SquadRadiusColor(), (Mathf::Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(p.Chests().size(), 2u);

    // Keeping the first list across the reload gives the second one something to be compared with:
    // the count must match while the entries must be different objects.
    const auto first = p.SquadEffects();
    auto again = p.LoadDatabase();
    rig.Finish(again);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    // The signal counts loads, not the first arrival of the settings, so a listener has to cope
    // with being called again.
    EXPECT_EQ(rig.clientSettingsSignals, 2);
    ASSERT_EQ(p.SquadEffects().size(), first.size());
    EXPECT_NE(p.SquadEffects()[0], first[0]); // rebuilt as new entries
}

// Each case breaks the load at a different depth: the key is absent, then the JSON has no
// "database" member, then "chests" is an object with a code where a list belongs. All three must
// end in the same state.
TEST(SettingsProvider, AFailedDatabaseLoadFiresNothingAndFailsTheTask) {
    struct Case {
        const char* name;
        std::optional<std::string> database; // none: the key is not in the content
    };
    for (const Case& c : {Case{"missing key", std::nullopt}, Case{"not a database", std::string(R"({"chests": []})")},
                          Case{"wrong member form", std::string(R"({"database": {"chests": {"_code": 1}}})")}}) {
        SCOPED_TRACE(c.name);
        ProviderRig rig;
        // The catalogue is written again over the one the rig made. An empty optional becomes a
        // null pointer, which leaves the key out, while a filled one passes its text on as the
        // content.
        rig.WriteCatalog(c.database ? &*c.database : nullptr);
        rig.catalog = std::make_unique<Engine::ContentCatalog>(rig.loop, rig.root);
        // The catalogue itself must initialize without error even for broken database text, so
        // that the fault seen below comes from the load and not from the setup.
        ASSERT_EQ(rig.catalog->Initialize().kind, Engine::CatalogErrorKind::None);
        SettingsProvider& p = rig.Make();
        auto task = p.LoadDatabase();
        rig.Finish(task);
        // The failure is reported through the task. No exception leaves LoadDatabase or Finish
        // here, so a caller learns of it only by looking at the task.
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_FALSE(p.ClientSettingsLoaded());
        EXPECT_EQ(rig.clientSettingsSignals, 0);
        EXPECT_TRUE(p.SquadEffects().empty());
    }
}

// Hand-made holders: two aura views and three perk views that all match, plus holders to be left out.
TEST(SettingsProvider, SquadEffectsKeepKnownKindsWithViews) {
    Engine::Resources r;
    // Registers one holder. The kind name and the settings object are passed separately, so a
    // holder can carry a kind that does not belong to its folder, or no settings at all.
    auto effect = [&](const std::string& folder, const std::string& name, const std::string& kind,
                      std::shared_ptr<Systems::EffectSettings> settings, const std::string& code) {
        auto holder = std::make_shared<EffectSettingsAsset>(kind);
        if (settings) settings->Code = code;
        holder->Settings = settings;
        r.Register<EffectSettingsAsset>(folder + "/" + name, holder);
    };
    const std::string auras(SimResourcePaths::Auras), perks(SimResourcePaths::Perks);
    effect(auras, "a1", "HealAuraSettingsAsset", std::make_shared<Systems::HealAuraSettings>(), "heal");
    effect(auras, "a2", "PoisonAuraSettingsAsset", std::make_shared<Systems::PoisonAuraSettings>(), "poison");
    // The kind is a proper aura, but no view below has the code "no-view", and that alone keeps it
    // out.
    effect(auras, "a3", "HidingAuraSettingsAsset", std::make_shared<Systems::HidingAuraSettings>(), "no-view");
    // Its code "heal" does match an aura view, so only the kind can exclude it. Without the kind
    // check the result would hold three auras.
    effect(auras, "a4", "ShieldPerkSettingsAsset", std::make_shared<Systems::ShieldPerkSettings>(), "heal"); // a perk among auras
    // A holder without settings has no code to match, so the loader has to skip it before reading
    // one.
    effect(auras, "a5", "HealAuraSettingsAsset", nullptr, "");
    effect(perks, "p1", "ShieldPerkSettingsAsset", std::make_shared<Systems::ShieldPerkSettings>(), "shield");
    effect(perks, "p2", "StunPerkSettingsAsset", std::make_shared<Systems::StunPerkSettings>(), "stun");
    // The perk shares the code "heal" with an aura. Both are kept, because each loader matches
    // against its own list of views.
    effect(perks, "p3", "BlankPerkSettingsAsset", std::make_shared<Systems::BlankPerkSettings>(), "heal");

    ClientSettingsDatabase db;
    for (const char* code : {"heal", "poison"}) {
        auto v = std::make_shared<AuraViewSO>();
        v->_code = code;
        db.auraViews.push_back(v);
    }
    for (const char* code : {"shield", "stun", "heal"}) {
        auto v = std::make_shared<PerkViewSO>();
        v->_code = code;
        db.perkViews.push_back(v);
    }
    // The capture has to exist before the loaders run, since their log lines are what is checked
    // at the end.
    Log::ScopedLogCapture log;
    const auto a = SettingsProvider::LoadAuras(r, db);
    const auto pk = SettingsProvider::LoadPerks(r, db);
    // Of the five aura holders only a1 and a2 remain, in the order of their names.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]->Code(), "heal");
    EXPECT_EQ(a[1]->Code(), "poison");
    ASSERT_EQ(pk.size(), 3u);
    EXPECT_EQ(pk[2]->Code(), "heal");
    // Only the perk holder in the aura folder is reported; the aura without a view is left out silently.
    const auto entries = log.Entries();
    // Three aura holders were dropped but only a4 left a line, so the holder without settings is
    // skipped silently too.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, Log::LogLevel::Info);
    EXPECT_NE(entries[0].text.find("Unknown aura type!"), std::string::npos);
}

} // namespace
} // namespace Halvrek::Client
