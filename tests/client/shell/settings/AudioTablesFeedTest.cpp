/*
 * Wires settings, content catalog, audio world and controllers together and checks which clips get
 * played. The database sits in a catalog on disk; before LoadDatabase finishes, the connected
 * controllers have no tables and stay silent, and afterwards the feed supplies them. A controller
 * connected later, and a battle audio made later, get the tables without another load. One list of
 * played clips then checks the calls in order.
 */
#include <gtest/gtest.h>

#include "client/shell/settings/AudioTablesFeed.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PrefsStore.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"

namespace Halvrek::Client {
namespace {

// The controllers take the built-in database's tables through the feed, before and after it loads.
TEST(AudioTablesFeed, ControllersTakeTheDatabaseTablesAsTheyAreAnnounced) {
    Testing::SettingsRig rig;
    Prefs::PrefsStore store(rig.root / "prefs.db");
    // The helper is given a plain pointer to this local store, so it is cleared at the end, before
    // the store is destroyed.
    PlayerPrefsHelper::SetStore(&store);
    Engine::Resources resources;
    std::string error;
    ASSERT_TRUE(RegisterDefaultBuiltInResources(resources, error)) << error;
    const std::string db = Testing::EmbeddedFile("client/downloadable/ClientSettingsDatabase.json");
    rig.WriteCatalog(&db);
    Engine::ContentCatalog catalog(rig.loop, rig.root);
    ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
    SettingsProvider provider(rig.hub, resources, catalog, rig.loop);

    Engine::World world(rig.loop);
    Engine::SceneManager scenes(world, 1);
    for (const char* name : {"StartScene", "Lobby", "meadow"}) scenes.Install(name, [](Engine::World&, Engine::Scene&) {});
    {
        // Scoped so that the director and the controllers are gone before the store is taken away
        // from PlayerPrefsHelper.
        AudioDirector director(world, *provider.AudioSettingsSO(), [] { return 0.0f; });
        BackgroundAudioController background(director, world, scenes);
        UIAudioController ui(director);
        EffectsAudioController effects(director, [](int32_t) { return 0; });
        AudioTablesFeed feed(rig.hub, provider);
        feed.Connect(background);
        feed.Connect(ui);
        feed.Connect(effects);

        scenes.LoadSceneAsync("Lobby");
        for (int i = 0; i < 3; ++i) rig.loop.RunFrame(0.1);
        ASSERT_EQ(world.activeScene().name(), "Lobby");
        EXPECT_EQ(background.currentTrack(), nullptr); // waits for the database
        // Without tables both calls return quietly and add nothing to the played list.
        ui.PlayButtonStandard();
        effects.PlayEffectSoundByKey("fireball", {});
        EXPECT_TRUE(world.audio().played().empty());

        auto load = provider.LoadDatabase();
        rig.Finish(load);
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        ASSERT_NE(background.currentTrack(), nullptr);
        EXPECT_EQ(background.currentTrack()->audioSource().clip, "music/lobby");
        // Whatever the load itself started to play is dropped, so the list holds just the sounds
        // asked for below.
        world.audio().ClearPlayed();
        ui.PlayButtonStandard();
        effects.PlayEffectSoundByKey("fireball", {});
        ui.PlayClickRewardSound(UIAudioController::RewardType::Gold);

        // Made after the load: the tables at once.
        UIAudioController lateUi(director);
        feed.Connect(lateUi);
        lateUi.PlayCollectionAddCardFeedback(UIAudioController::AddCardResultType::FailExceedCost);
        // The index function returns 1, which picks the second sword clip, squad/sword-2.
        auto battle = AudioTablesFeed::MakeBattleAudio(director, provider, [](int32_t) { return 1; });
        battle->PlaySquadSwordSound({});
        battle->PlaySoundByKey("death", {});

        std::vector<std::string> clips;
        for (const auto& p : world.audio().played()) clips.push_back(p.clip);
        EXPECT_EQ(clips, (std::vector<std::string>{"ui/click", "fx/fireball", "ui/reward-gold", "ui/mana-limit", "squad/sword-2",
                                                    "squad/death"}));
    }
    PlayerPrefsHelper::SetStore(nullptr);
}

} // namespace
} // namespace Halvrek::Client
