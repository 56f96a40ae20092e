/*
 * Checks which clip each sound table yields for a key, unit, reward or card result, and that
 * missing data stays silent. The controllers play through a real AudioDirector, and the world
 * records the clips. Random choices are replaced by Pick, which answers with the fixture's
 * nextPick, so a test sets the index and then makes the call. Played returns the recorded clips in
 * order and empties the record, which keeps each expectation separate from the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "client/shell/audio/AudioControllers.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client {
namespace {

Sound Clip(const char* clip) {
    Sound s;
    s._clip = clip;
    s._clipLength = 1;
    return s;
}

class SoundTablesTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    std::unique_ptr<AudioDirector> director;
    int32_t nextPick = 0; // the index every random choice answers

    void SetUp() override {
        std::random_device rd;
        // The random suffix gives each run its own directory, so runs at the same time do not
        // share a preference file.
        dir = std::filesystem::temp_directory_path() / ("halvrek-sound-tables-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        PlayerPrefsHelper::SetStore(store.get());
        // With the roll fixed at 0 the chance check does not make the results vary, so silence in
        // these tests comes from the tables.
        director = std::make_unique<AudioDirector>(world, AudioSettingsSO{}, [] { return 0.0f; });
    }
    void TearDown() override {
        director.reset();
        PlayerPrefsHelper::SetStore(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::function<int32_t(int32_t)> Pick() {
        // The list size is ignored, so an index of 1 is also the answer for a list with one sound.
        // The lambda reads the field when it is called, not when it is created.
        return [this](int32_t) { return nextPick; };
    }
    // The clips played since the last call.
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const auto& p : world.audio().played()) clips.push_back(p.clip);
        world.audio().ClearPlayed();
        return clips;
    }
};

using Clips = std::vector<std::string>;

TEST_F(SoundTablesTest, KeyedLookupTakesTheFirstEntryAndOneOfItsSounds) {
    // The key "death" appears twice. The chooser must be given 2, the size of the first entry
    // alone, and "later" must stay out of reach.
    const std::vector<KeyValueSounds> table{{"death", {Clip("death-a"), Clip("death-b")}}, {"death", {Clip("later")}}, {"empty", {}}};
    for (int32_t pick : {0, 1}) {
        const Sound* s = FindSoundByKey(table, "death", [pick](int32_t count) {
            EXPECT_EQ(count, 2);
            return pick;
        });
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->_clip, pick == 0 ? "death-a" : "death-b");
    }
    auto first = [](int32_t) { return 0; };
    EXPECT_EQ(FindSoundByKey(table, "Death", first), nullptr); // case-sensitive
    // The key exists but its list is empty, so index 0 would point at nothing; the lookup has to
    // return null instead.
    EXPECT_EQ(FindSoundByKey(table, "empty", first), nullptr);
    EXPECT_EQ(FindSoundByKey(table, "missing", first), nullptr);
}

TEST_F(SoundTablesTest, BattleHitsPickSwordOrElephantThenACry) {
    auto data = std::make_shared<SquadAudioDataSO>();
    data->_squadSwordSound = {Clip("sword-1"), Clip("sword-2")};
    data->_squadMeleeElephantSound = {Clip("elephant-melee")};
    data->_squadCrySound = {Clip("cry")};
    data->_squadSpawnReserveSound = Clip("reserve");
    data->_horseMovementSound = {Clip("hooves")};
    data->_squadSounds = {{"death", {Clip("death")}}};
    BattleAudioController battle(*director, data, Pick());

    struct Case {
        const char* unit;
        bool melee;
        int32_t pick;
        Clips expected;
    };
    // The upper-case unit name still selects the elephant list. For the knight, index 1 gives
    // "sword-2", while the cry list with its single sound still gives "cry". A ranged hit plays
    // the cry alone, even for the elephant.
    for (const Case& c : {Case{"AFRO-ELEPHANT", true, 0, {"elephant-melee", "cry"}}, Case{"knight", true, 1, {"sword-2", "cry"}},
                          Case{"afro-elephant", false, 0, {"cry"}}}) {
        nextPick = c.pick;
        if (c.melee)
            battle.PlayHitUnitMelee(c.unit, {1, 0, 2});
        else
            battle.PlayHitUnitRanged(c.unit, {1, 0, 2});
        EXPECT_EQ(Played(), c.expected) << c.unit;
    }
    nextPick = 0;
    battle.PlaySquadSpawnReserveSound({});
    battle.PlaySquadHorseSound({}); // empty: nothing
    battle.PlaySoundByKey("death", {});
    battle.PlaySoundByKey("", {});
    battle.PlaySoundByKey("missing", {});
    // Five calls leave two clips: the empty horse list, the empty key and the unknown key each add
    // nothing and do not fail.
    EXPECT_EQ(Played(), (Clips{"reserve", "death"}));

    const Sound* movement = nullptr;
    EXPECT_TRUE(battle.TryGetUnitMovementSound(true, movement));
    EXPECT_EQ(movement->_clip, "hooves");
    EXPECT_FALSE(battle.TryGetUnitMovementSound(false, movement));
    // The pointer still held "hooves" from the call before. A failed lookup resets it, so a caller
    // that overlooks the result does not go on with an old sound.
    EXPECT_EQ(movement, nullptr);

    Engine::GameObject& unit = world.CreateGameObject("unit");
    // A null transform is refused even though the key exists, and an unknown key is refused even
    // though the transform is valid. Neither may start a clip, which the single "death" below
    // confirms.
    EXPECT_EQ(battle.PlayAttachedSoundByKey("death", nullptr, true), nullptr);
    EXPECT_EQ(battle.PlayAttachedSoundByKey("missing", &unit.transform(), true), nullptr);
    AttachedSound* attached = battle.PlayAttachedSoundByKey("death", &unit.transform(), true);
    ASSERT_NE(attached, nullptr);
    // The last argument of the call ends up as the loop flag of the source.
    EXPECT_TRUE(attached->pooledSound()->audioSource().loop);
    EXPECT_EQ(Played(), (Clips{"death"}));

    // A controller built with a null table must accept calls and stay silent.
    BattleAudioController withoutTable(*director, nullptr, Pick());
    withoutTable.PlayHitUnitMelee("knight", {});
    withoutTable.PlaySoundByKey("death", {});
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundTablesTest, EffectSoundsWaitForTheirTable) {
    EffectsAudioController effects(*director, Pick());
    Engine::GameObject& projectile = world.CreateGameObject("projectile");
    // Both calls come before the table is loaded. They are dropped, not queued: after loading,
    // "boom" is heard twice, once for each valid request made later.
    effects.PlayEffectSoundByKey("fireball", {});
    effects.PlayAttachedSoundByKey("fireball", &projectile.transform(), false);
    EXPECT_TRUE(Played().empty());

    auto data = std::make_shared<EffectsAudioDataSO>();
    data->EffectSounds = {{"fireball", {Clip("boom")}}};
    effects.OnClientSettingsLoad(data);
    effects.PlayEffectSoundByKey("fireball", {3, 0, 3});
    effects.PlayAttachedSoundByKey("fireball", &projectile.transform(), false);
    effects.PlayAttachedSoundByKey("fireball", nullptr, false);
    effects.PlayEffectSoundByKey("", {});
    EXPECT_EQ(Played(), (Clips{"boom", "boom"}));
    // Only the attached request with a real transform leaves an entry; the positional sound and
    // the null transform do not.
    EXPECT_EQ(director->AttachedCount(), 1u);
}

TEST_F(SoundTablesTest, InterfaceSoundsByOperation) {
    using Reward = UIAudioController::RewardType;
    using Add = UIAudioController::AddCardResultType;
    UIAudioDataSO data;
    data._commonSounds._goldRewardSound = Clip("gold");
    // Gem is listed twice and the first entry wins. Gold has no entry, so a click on it is silent
    // although the separate gold reward sound is set.
    data._commonSounds._clickRewardSounds = {{Reward::Gem, Clip("gem-first")}, {Reward::Gem, Clip("gem-second")}};
    // Filled by position, so the order of the clips must match the order of the fields in the
    // struct.
    data._collectionSounds = {Clip("click"), Clip("drag"), Clip("put"), Clip("copies"), Clip("mana"), Clip("fail")};
    data._openChestSounds._newCardItemSound = Clip("new-card");
    data._shopSounds._purchaseForFreeSound = Clip("free");
    data._battlePassSounds._clickReceivedSound = Clip("received");
    data._uiManaFullSound = Clip("mana-full");
    data._doubleManaSound = Clip("double-mana");
    UIAudioController ui(*director);
    ui.PlayGoldReward(); // before the table: nothing
    EXPECT_TRUE(Played().empty());
    ui.OnClientSettingsLoad(data);

    ui.PlayGoldReward();
    ui.PlayClickRewardSound(Reward::Gem);
    ui.PlayClickRewardSound(Reward::Gold); // no entry
    ui.PlayOpenChestNewCardItem();
    ui.PlayShopPurchaseForFree();
    ui.PlayBattlePassClickReceived();
    ui.PlayUIManaFullSound();
    ui.PlayUIDoubleManaSound();
    // The table is loaded but this field was left without a clip, so the call must add nothing to
    // the list below.
    ui.PlayCardInfoUpgrade(); // no clip
    EXPECT_EQ(Played(), (Clips{"gold", "gem-first", "new-card", "free", "received", "mana-full", "double-mana"}));

    struct Case {
        Add result;
        Clips expected;
    };
    // All three successes share "put" and both cost failures share "mana". Empty and FailOther
    // must play nothing, so they are listed with an empty expectation.
    for (const Case& c : {Case{Add::SuccessAddCopy, {"put"}}, Case{Add::SuccessFreeSlot, {"put"}}, Case{Add::SuccessReplace, {"put"}},
                          Case{Add::FailMaxCost, {"mana"}}, Case{Add::FailExceedCost, {"mana"}}, Case{Add::FailMaxCopies, {"copies"}},
                          Case{Add::FailNoSlots, {"fail"}}, Case{Add::Empty, {}}, Case{Add::FailOther, {}}}) {
        ui.PlayCollectionAddCardFeedback(c.result);
        // Reading the record also clears it, so a clip from one case cannot leak into the next.
        // The number printed on failure identifies the result value.
        EXPECT_EQ(Played(), c.expected) << static_cast<int>(c.result);
    }
}

} // namespace
} // namespace Halvrek::Client
