// The built-in content: everything loads and resolves; damaged content is refused whole.
#include <cstdlib>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "sim/ai/nodes/BattleAiNodes.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimNavMesh.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/MetaSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "tests/sim/rules/RulesFixture.h"

namespace Halvrek::Systems::Test {
namespace {

// The environment variable wins over the path compiled in, so the tests can run against a source
// tree that has moved since the build.
std::filesystem::path ContentDir() {
    const char* root = std::getenv("HALVREK_SOURCE_DIR");
    return std::filesystem::path(root != nullptr ? root : HALVREK_SOURCE_ROOT) / "content";
}

// A checked downcast that uses the assets' own class descriptors. Null gives null, and IsA also
// accepts derived classes, so asking for BaseSpellCardSettings matches each concrete spell.
template <class T>
const T* As(const SimKit::SimAsset* asset) {
    return asset != nullptr && asset->Class().IsA(T::StaticClass()) ? static_cast<const T*>(asset) : nullptr;
}

// Fails the test (not silently passes) when a reference does not resolve to its class.
class Resolver {
public:
    explicit Resolver(const SimKit::AssetDatabase& db) : db_(db) {}
    // The target class is named by the caller and the reference only has to offer an Id. The
    // expectation records a failure without ending the test, so the result can still be null.
    template <class T, class Ref>
    const T* Get(Ref ref) {
        const T* asset = db_.Find<T>(ref.Id);
        EXPECT_NE(asset, nullptr) << "id " << ref.Id.Value << " is not a " << T::ClassName;
        return asset;
    }

private:
    // Held by reference, so the database has to outlive the resolver.
    const SimKit::AssetDatabase& db_;
};

// Starts from the fixed ids in DefaultContent (cards, battle settings, map, meta) and follows the
// references from there, so an asset that none of these roots lead to is not looked at here.
TEST(BattleContent, DefaultContentLoadsAndEveryReferenceResolves) {
    std::string error;
    auto db = BattleContent::LoadDefault(BattleAiNodes::Registry(), error);
    ASSERT_NE(db, nullptr) << error;
    Resolver r(*db);

    const auto* group = db->Find<CardsGroupAsset>(DefaultContent::Cards);
    ASSERT_NE(group, nullptr);
    std::set<std::string> codes;
    std::set<std::string_view> kinds;
    int squads = 0, spells = 0;
    // Shared by squads and commanders. The list must hold at least one attack, while the melee and
    // range references are optional: id 0 means there is none. A reference that is set must also
    // be of the right sort, so a ranged attack in the melee place fails.
    auto attacks = [&](const std::vector<AssetRefAttackSettings>& list, AssetRefAttackSettings melee, AssetRefAttackSettings range) {
        EXPECT_FALSE(list.empty());
        for (auto ref : list) r.Get<AttackSettings>(ref);
        if (melee.Id.Value != 0) {
            EXPECT_FALSE(r.Get<AttackSettings>(melee)->IsRanged());
        }
        if (range.Id.Value != 0) {
            EXPECT_TRUE(r.Get<AttackSettings>(range)->IsRanged());
        }
    };
    for (auto ref : group->Cards) {
        const CardSettings* card = r.Get<CardSettings>(ref);
        ASSERT_NE(card, nullptr);
        // insert reports false in second when the code was there already. Codes have to be unique
        // because the card tables find their card by code alone.
        EXPECT_TRUE(codes.insert(card->Code).second) << "code " << card->Code << " twice";
        kinds.insert(card->Class().Name);
        // The branches are tried in turn and a card takes the first that fits. A portal card fits
        // none of them, so it gets only the checks made above for every card.
        if (const auto* squad = As<SquadCardSettings>(card); squad != nullptr) {
            ++squads;
            EXPECT_FALSE(squad->FormationPositions.empty()) << squad->Code;
            EXPECT_GT(squad->Health.RawValue, 0) << squad->Code;
            attacks(squad->Attacks, squad->MeleeAttack, squad->RangeAttack);
        } else if (const auto* commander = As<CommanderCardSettings>(card); commander != nullptr) {
            attacks(commander->Attacks, commander->MeleeAttack, commander->RangeAttack);
        } else if (const auto* tower = As<TowerCardSettings>(card); tower != nullptr) {
            r.Get<AttackSettings>(tower->Attack);
        } else if (const auto* spell = As<BaseSpellCardSettings>(card); spell != nullptr) {
            ++spells;
            EXPECT_EQ(spell->CardType, CardType::Spell);
            // The extra time is part of the duration, so the total can never be shorter than it.
            EXPECT_GE(spell->DurationCombatUse(), spell->additionalTimeForCombatUse);
        }
    }
    for (auto ref : group->TutorialCards) r.Get<CardSettings>(ref);
    EXPECT_GE(squads, 3);
    // An exact count, unlike the squads' lower bound: adding or removing a spell in the card group
    // means changing this number too.
    EXPECT_EQ(spells, 8);
    EXPECT_TRUE(codes.contains("portal") && codes.contains("tower"));
    // Every concrete card class has to appear at least once in the group, so each one is read from
    // real content by this test. The names are compared with Class().Name, which makes renaming a
    // class a change here as well.
    for (std::string_view kind : {"SquadCardSettings", "CommanderCardSettings", "TowerCardSettings", "PortalCardSettings",
                                  "BerserkSpellCardSettings", "ChainLightningSpellCardSettings", "FearSpellCardSettings",
                                  "FireballSpellCardSettings", "LightningSpellCardSettings", "MeteorShowerSpellCardSettings",
                                  "PoisonSpellCardSettings", "TrapDamageSpellCardSettings"}) {
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    }

    // Runs over the numeric values of BattleMode, so a mode added after 5 is not covered until the
    // bound is raised. Comparing the asset's own mode with the requested one catches a mapping
    // that hands out another mode's settings.
    for (int m = 0; m <= 5; ++m) {
        const auto mode = static_cast<BattleMode>(m);
        const auto* battle = db->Find<BattleSettings>(DefaultContent::BattleSettingsFor(mode));
        ASSERT_NE(battle, nullptr) << m;
        EXPECT_EQ(battle->BattleMode, mode);
        EXPECT_GT(battle->Main().Time, 0);
        EXPECT_GT(battle->Hand().MaxMana, 0);
    }
    const auto* endless = db->Find<BattleSettings>(DefaultContent::BattleSettingsFor(BattleMode::EndlessDeck));
    EXPECT_FALSE(endless->EndlessDeck().PortalHealthPerLevel->empty());
    EXPECT_EQ(endless->Hand().HandSystemType, HandSystemType::Endless);

    const auto* map = db->Find<MapSettings>(DefaultContent::MapSettings);
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->NavMeshesPerRadius.empty());
    // There is one mesh per agent radius, and every point is tested against each of them, since a
    // place that is walkable for a small agent can lie outside the mesh of a larger one.
    for (const auto& nav : map->NavMeshesPerRadius) {
        const auto* mesh = r.Get<SimKit::SimNavMesh>(nav.NavMesh);
        ASSERT_NE(mesh, nullptr);
        EXPECT_GT(mesh->PolygonCount(), 0);
        // Every place of the map lies on its mesh.
        for (const auto* team : {&map->_team0, &map->_team1}) {
            // FindPolygon gives an index from zero up, so a negative result means the point is on
            // no polygon.
            EXPECT_GE(mesh->FindPolygon(team->CommanderPoint._position), 0);
            for (const auto& p : team->StaticSpawnPoints) EXPECT_GE(mesh->FindPolygon(p._position), 0);
        }
        for (const auto& flag : map->Flags) EXPECT_GE(mesh->FindPolygon(flag.Point._position), 0);
        r.Get<SimKit::SimNavAgentConfig>(nav.NavMeshAgentConfigForSquad);
        r.Get<SimKit::SimNavAgentConfig>(nav.NavMeshAgentConfigForUnit);
    }
    EXPECT_EQ(map->Flags.size(), 3u);
    // Both teams must have the same number of towers; their positions are not compared.
    EXPECT_EQ(map->_team0.Towers.size(), map->_team1.Towers.size());

    const auto* meta = db->Find<MetaSettings>(DefaultContent::Meta);
    ASSERT_NE(meta, nullptr);
    EXPECT_GT(meta->GetMaxIdGrade(), 8);
    EXPECT_GT(meta->MaxPlayerLevelIndex, 0);

    // Through a battle frame too, as the rules will reach it.
    RuntimeConfig config;
    // The frame finds the card group through the config, so without this id the lookups below
    // would have no group to start from.
    config.Cards = DefaultContent::Cards;
    SimKit::Frame frame = MakeFrame(db, config);
    const SquadCardSettings* knight = nullptr;
    // The lookup goes by code and hands the card back through its last argument, while the return
    // value tells whether it was found.
    EXPECT_TRUE(group->TryGetSquadCardSpec(frame, "knight", knight));
    EXPECT_NE(group->GetPortalCardSpec(frame), nullptr);
    EXPECT_NE(group->GetTowerCardSpec(frame), nullptr);
}

// Compares the files compiled into the program with those on disk, text by text. It fails when a
// content file was edited, added or removed and the program was not built again.
TEST(BattleContent, BuiltInContentIsTheContentDirectory) {
    std::vector<ContentFile> files;
    std::string error;
    ASSERT_TRUE(BattleContent::ReadDirectory(ContentDir(), files, error)) << error;
    const auto& embedded = BattleContent::EmbeddedFiles();
    // This has to stop the test, since the loop uses one index for both lists. It also means that
    // both sources must give their files in the same order.
    ASSERT_EQ(files.size(), embedded.size());
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].Path, embedded[i].Path);
        EXPECT_EQ(files[i].Text, embedded[i].Text) << files[i].Path << " changed since the build";
    }
    auto db = BattleContent(&BattleAiNodes::Registry()).LoadDirectory(ContentDir(), error);
    ASSERT_NE(db, nullptr) << error;
    // Loading from the directory and from the embedded copy must also give the same number of
    // assets, not just the same text.
    EXPECT_EQ(db->Count(), BattleContent::LoadDefault(BattleAiNodes::Registry(), error)->Count());
}

// The default content with one file replaced or added.
std::vector<ContentFile> With(const std::string& path, const std::string& text) {
    // Takes a copy, so the embedded list stays as it is and each case starts from the undamaged
    // content.
    std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
    bool replaced = false;
    for (auto& f : files) {
        if (f.Path == path) {
            f.Text = text;
            replaced = true;
        }
    }
    // A path that is not built in goes to the end, after all the built-in files. This is why a
    // test file that claims id 1001 is the one reported for taking it.
    if (!replaced) files.push_back({path, text});
    return files;
}

TEST(BattleContent, DamagedContentIsRefusedWithWhereAndWhy) {
    struct Case {
        const char* name;
        std::string path;
        std::string text;
        // Compared as a prefix of the real error, so a case can leave out a tail whose wording
        // belongs to another component, as the nav mesh case does.
        std::string message;
    };
    // Deliberately unfinished JSON: it stops right after the data key. Each case adds the data
    // object and then }]} to close the asset, the list and the root.
    const std::string card = R"({"assets": [{"id": 1900, "class": "SquadCardSettings", "path": "cards/test", "data": )";
    // The messages show two stages. Faults found while a file is being read name the asset by
    // position, as in "asset #0 (id 1900, ...)"; faults in references, found afterwards, name it
    // by id, as in "asset 1900 (...)". The quoted path appears only if the asset has one. The
    // scene name is exactly 32 units long, one more than the limit, so it tests the boundary
    // itself.
    const Case cases[] = {
        {"broken JSON", "extra/broken.json", R"({"assets": [{"id": 1900, )", "extra/broken.json: not valid JSON"},
        {"wrong type", "extra/card.json", card + R"({"Code": "test", "Mana": "three"}}]})",
         "extra/card.json: asset #0 (id 1900, SquadCardSettings 'cards/test'): Mana: expected an integer"},
        {"wrong type deep", "extra/card.json", card + R"({"FormationPositions": [[0, 0], [1, "x"]]}}]})",
         "extra/card.json: asset #0 (id 1900, SquadCardSettings 'cards/test'): FormationPositions: expected a number"},
        {"unknown reference", "extra/card.json", card + R"({"Code": "test", "Attacks": [2001, 2404]}}]})",
         "extra/card.json: asset 1900 (SquadCardSettings 'cards/test'): Attacks[1]: id 2404 names no asset (a "
         "AttackSettings is expected)"},
        {"reference of another class", "extra/card.json", card + R"({"Code": "test", "MeleeAttack": 1001}}]})",
         "extra/card.json: asset 1900 (SquadCardSettings 'cards/test'): MeleeAttack: id 1001 names a SquadCardSettings, "
         "not a AttackSettings"},
        {"nested reference", "extra/map.json",
         R"({"assets": [{"id": 5900, "class": "MapSettings", "data": {"NavMeshesPerRadius": [{"NavMesh": 5101, "NavMeshAgentConfigForUnit": 5101}]}}]})",
         "extra/map.json: asset 5900 (MapSettings): NavMeshesPerRadius[0].NavMeshAgentConfigForUnit: id 5101 names a "
         "SimNavMesh, not a SimNavAgentConfig"},
        {"id taken", "extra/card.json", R"({"assets": [{"id": 1001, "class": "PortalCardSettings"}]})",
         "extra/card.json: asset #0 (id 1001, PortalCardSettings): id already taken"},
        {"unknown class", "extra/card.json", R"({"assets": [{"id": 1900, "class": "CardSetting"}]})",
         "extra/card.json: asset #0 (id 1900, CardSetting): unknown class"},
        {"scene name too long", "extra/map.json",
         R"({"assets": [{"id": 5900, "class": "MapSettings", "data": {"SceneName": "a-scene-name-of-thirty-two-units"}}]})",
         "extra/map.json: asset #0 (id 5900, MapSettings): SceneName: \"a-scene-name-of-thirty-two-units\" is longer than "
         "31 UTF-16 units"},
        {"bad nav mesh", "extra/nav.json",
         R"({"assets": [{"id": 5900, "class": "SimNavMesh", "data": {"format": "simkit-navmesh", "version": 1, "vertices": [[0, 0, 0]], "polygons": [{"vertices": [0, 1, 2]}]}}]})",
         "extra/nav.json: asset #0 (id 5900, SimNavMesh): "},
    };
    for (const Case& c : cases) {
        std::string error;
        // One bad file among good ones must give no database at all. A null result is what callers
        // have to test for, with the reason in error.
        EXPECT_EQ(BattleContent(&BattleAiNodes::Registry()).Load(With(c.path, c.text), error), nullptr) << c.name;
        EXPECT_TRUE(error.starts_with(c.message)) << c.name << ": " << error;
    }
    // A damaged built-in file is named by its own path.
    std::string error;
    // Here With replaces a built-in file, where the cases above add a new one.
    EXPECT_EQ(BattleContent(&BattleAiNodes::Registry()).Load(With("cards/spells.json", "{"), error), nullptr);
    EXPECT_EQ(error, "cards/spells.json: not valid JSON");
}

TEST(BattleContent, AReferenceToALaterFileResolves) {
    // References are checked once everything is read, so file order does not matter.
    std::vector<ContentFile> files{
        {"a.json", R"({"assets": [{"id": 1, "class": "TowerCardSettings", "data": {"Code": "tower", "Attack": 2}}]})"},
        {"b.json", R"({"assets": [{"id": 2, "class": "RangeAttackSettings", "data": {"Container": {"Damage": 1.5}}}]})"}};
    std::string error;
    // Only these two files are loaded, without the built-in content, so their low ids cannot clash
    // with anything.
    auto db = BattleContent(&BattleAiNodes::Registry()).Load(files, error);
    ASSERT_NE(db, nullptr) << error;
    // The asset is a RangeAttackSettings found through its base class, and 1.5 × 65536 = 98304.
    EXPECT_EQ(db->Find<AttackSettings>(SimKit::SimAssetId{2})->GetSettings().Damage.RawValue, 98304);
}

}  // namespace
}  // namespace Halvrek::Systems::Test

namespace Halvrek::Systems::Test {
namespace {

// Each kind of table finds its target in its own way: cards by Code, attacks by Id, battle
// settings by BattleMode. A row changes only the members it names and leaves the rest of the asset
// as it was.
TEST(BattleContent, BalanceTablesApplyToTheirAssets) {
    auto files = With("tables/balance.json", R"({"table": "cards", "rows": [
        {"Code": "knight", "Mana": 4, "Rarity": 1, "CardType": 0, "Health": 130.5, "FormationPositions": [{"X": 0, "Y": 0}]},
        {"Code": "fireball", "Mana": 5, "CardType": 8, "Area": 3, "Parameters": {"Damage": 0.1, "ProjectileVelocity": 25}}]})");
    files.push_back({"tables/attacks.json", R"({"table": "attacks", "rows": [{"Id": 2007, "Damage": 90, "AttackLength": 1.0}]})"});
    files.push_back({"tables/battle.json", R"({"table": "battle", "data": {"ContainerSettingsAdapters": [
        {"BattleMode": 3, "Main": {"Countdown": 9, "Time": 300}, "EndlessDeck": {"PortalHealthPerLevel": [1.5, 2]}}]}})"});
    std::string error;
    auto db = BattleContent(&BattleAiNodes::Registry()).Load(files, error);
    ASSERT_NE(db, nullptr) << error;
    const auto* knight = db->Find<SquadCardSettings>(SimKit::SimAssetId{1001});
    EXPECT_EQ(knight->Mana, 4);
    // 130.5 × 65536 = 8552448, so the half survives exactly.
    EXPECT_EQ(knight->Health.RawValue, 8552448);
    // The list is replaced by the row's single position and not appended to.
    EXPECT_EQ(knight->FormationPositions.size(), 1u);
    EXPECT_EQ(knight->Attacks.size(), 1u);  // authored data stays
    const auto* fireball = db->Find<BaseSpellCardSettings>(SimKit::SimAssetId{1304});
    // The damage sits in the row's nested Parameters object and is read back through the spell's
    // common Damage(). 0.1 is cut to 6553 here as well.
    EXPECT_EQ(fireball->Damage().RawValue, 6553);
    EXPECT_EQ(fireball->Mana, 5);
    const auto* cleave = db->Find<AttackSettings>(SimKit::SimAssetId{2007});
    // The row sets a total damage of 90 and says nothing about hits, so the asset keeps its own
    // three and GetDamage gives 90 / 3 = 30 for each.
    EXPECT_EQ(cleave->GetSettings().GetDamage().RawValue, 90 * 65536 / 3);
    const auto* endless = db->Find<BattleSettings>(DefaultContent::BattleSettingsFor(BattleMode::EndlessDeck));
    EXPECT_EQ(endless->Main().Time, 300);
    EXPECT_EQ((*endless->EndlessDeck().PortalHealthPerLevel)[0].RawValue, 98304);
    // The table has an entry for mode 3 only, so the settings of another mode must keep their
    // time.
    EXPECT_EQ(db->Find<BattleSettings>(DefaultContent::BattleSettingsFor(BattleMode::WinPoints))->Main().Time, 180);
}

TEST(BattleContent, DamagedTablesAreRefusedWithFileRowAndMember) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Rows are counted from zero and followed by their key in brackets, which is left out when the
    // row has no key to show. The battle table has no rows, so its errors give the index in
    // ContainerSettingsAdapters instead. In the first case row 0 is fine, yet the whole load is
    // still refused. Id 1001 does exist but is a card, so for the attacks table it counts as not
    // found.
    const Case cases[] = {
        {R"({"table": "cards", "rows": [{"Code": "knight"}, {"Code": "archer", "Health": "many"}]})",
         "tables/t.json: row #1 (archer): Health: expected a number"},
        {R"({"table": "cards", "rows": [{"Code": "fireball", "Parameters": {"Damage": [1]}}]})",
         "tables/t.json: row #0 (fireball): Parameters: Damage: expected a number"},
        {R"({"table": "cards", "rows": [{"Code": "dragon"}]})", "tables/t.json: row #0 (dragon): no card has this code"},
        {R"({"table": "cards", "rows": [{"Mana": 1}]})", "tables/t.json: row #0: needs \"Code\""},
        {R"({"table": "attacks", "rows": [{"Id": 1001, "Damage": 1}]})", "tables/t.json: row #0 (id 1001): no attack has this id"},
        {R"({"table": "attacks", "rows": [{"Id": 2003, "CassetteSettingsAdapter": {"AwaitReload": 1}}]})",
         "tables/t.json: row #0 (id 2003): CassetteSettingsAdapter: AwaitReload: expected true or false"},
        {R"({"table": "battle", "data": {"ContainerSettingsAdapters": [{"Hand": {"ManaVelocity": "fast"}}]}})",
         "tables/t.json: ContainerSettingsAdapters[0]: Hand: ManaVelocity: expected a number"},
        {R"({"table": "perks", "rows": []})", "tables/t.json: \"table\" must be"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(BattleContent(&BattleAiNodes::Registry()).Load(With("tables/t.json", c.text), error), nullptr) << c.text;
        EXPECT_TRUE(error.starts_with(c.message)) << error;
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
