// The parameter details' video and still picture over a real content catalog in a test folder.
#include "client/collection/CardParametersUI.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "tests/client/collection/CardKindsDoubles.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Testing {
namespace {

// The flag is read on each call, so a test can lower the quality between two openings of the same
// panel.
class ScriptedQuality final : public Col::IUIEffectsQuality {
public:
    bool DisableAdditionalUIEffects() const override { return low; }
    bool low = false;
};

// Opens and closes one details panel for three cards: one with a video, one with a still picture
// and one with neither. Loading goes through the real catalog and asset provider, so it needs
// frames to finish, while the player becomes ready only when a test sets its flag.
class CardParametersDetailsTest : public ::testing::Test, public CardWorld {
protected:
    CardParametersDetailsTest()
        : world(loop), scenes(world),
          folder({{"Video/archer", "archer.mp4", {}, "clip"}, {"Details/knight", "knight.png", {}, "png"}}),
          catalog(loop, folder.root), assets(loop, catalog, scenes), tweens(loop) {
        // The catalog has to be initialized before a panel asks for a clip. EXPECT is used because
        // googletest's fatal assertions can't be used in a constructor.
        EXPECT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
        Engine::GameObject& root = world.CreateUIObject("details");
        details = &root.AddComponent<Col::CardParametersDetails>();
        details->SetServices(assets, quality, tweens);
        details->_lobbySquadParametersUI = &Child<Col::LobbySquadParametersUI>(root, "squad");
        details->_lobbySquadParametersUI->SetKinds(kinds);
        details->_lobbySpellParametersUI = &Child<Col::LobbySpellParametersUI>(root, "spell");
        details->_lobbySpellParametersUI->SetKinds(kinds);
        details->_squadDetailsImage = &Child<UI::Image>(root, "still");
        details->_detailsVideoPlayer = &Child<Col::VideoPlayer>(root, "player");
        videoImage = &Child<UI::Image>(root, "video");
        // The video image starts transparent and inactive, so the tests can tell that opening the
        // panel is what shows it and fades it in.
        videoImage->color.a = 0;
        details->_detailsVideoAvatarRawImageGO = &videoImage->gameObject();
        details->_detailsVideoAvatarRawImageGO->SetActive(false);
        details->_detailsVideoSystemGO = &Child<UI::Image>(root, "system").gameObject();
        details->_detailsLoadingGO = &Child<UI::Image>(root, "loading").gameObject();
        kinds.AddSquad("archer");
        kinds.AddSpell("knight");
        Cards::CardViewSO withVideo;
        // This address must equal the key given to the content folder above, or the clip can't be
        // found; the same holds for the knight's picture.
        withVideo._detailsVideoClipAdress = "Video/archer";
        archer = MakeCard(*this, "archer", Cards::CardPrototypeType::Squad, withVideo);
        Cards::CardViewSO withPicture;
        withPicture._detailsSpriteKey = "Details/knight";
        knight = MakeCard(*this, "knight", Cards::CardPrototypeType::Spell, withPicture);
        // No squad is scripted for "horse", so looking up this card's squad gives null, and its
        // default view names neither video nor picture.
        bare = MakeCard(*this, "horse", Cards::CardPrototypeType::Squad);
    }
    template <class T>
    T& Child(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o.AddComponent<T>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(0.05f);
    }

    // Members are constructed in the order declared here, whatever the initializer list says. The
    // catalog reads the folder's root, and the assets take the catalog and scenes, so those must
    // stay above them.
    Engine::World world;
    Engine::SceneManager scenes;
    Client::Testing::ContentFolder folder;
    Engine::ContentCatalog catalog;
    Client::RemoteAssetProvider assets;
    Engine::TweenManager tweens;
    ScriptedQuality quality;
    ScriptedKinds kinds;
    Col::CardParametersDetails* details = nullptr;
    UI::Image* videoImage = nullptr;
    std::unique_ptr<Cards::Card> archer, knight, bare;
};

// Follows one clip through its stages: requested, loaded, waiting for the player, playing, closed
// and opened again.
TEST_F(CardParametersDetailsTest, OpeningTwiceWhileLoadingLoadsOnceAndPlaysOnce) {
    details->ShowParametersDetails(archer.get(), true, false);
    details->ShowParametersDetails(archer.get(), true, false);
    EXPECT_EQ(details->ClipHandles().size(), 1u);
    EXPECT_TRUE(details->_lobbySquadParametersUI->gameObject().activeSelf());
    EXPECT_FALSE(details->_lobbySpellParametersUI->gameObject().activeSelf());
    Frames(5);
    ASSERT_TRUE(details->ClipHandles().at("Video/archer").IsDone());
    // A start is counted as soon as the clip is loaded and the routine begins. Playback comes
    // later: the loading sign is still up, and isPlaying stays false until the player is prepared.
    EXPECT_EQ(details->VideoStarts(), 1);
    EXPECT_TRUE(details->_detailsLoadingGO->activeSelf());
    EXPECT_TRUE(details->_detailsVideoSystemGO->activeSelf());
    EXPECT_EQ(details->_detailsVideoPlayer->clip, "Video/archer");
    EXPECT_FALSE(details->_squadDetailsImage->gameObject().activeSelf());
    Frames(2);
    EXPECT_FALSE(details->_detailsVideoPlayer->isPlaying) << "waits for the player to be prepared";

    // Preparation is signalled by hand, which lets the test hold the routine in its waiting stage
    // for as long as it needs. One frame is enough for the routine to notice.
    details->_detailsVideoPlayer->isPrepared = true;
    Frames(1);
    EXPECT_FALSE(details->_detailsLoadingGO->activeSelf());
    EXPECT_TRUE(details->_detailsVideoAvatarRawImageGO->activeSelf());
    EXPECT_TRUE(details->_detailsVideoPlayer->isPlaying);
    // 22 frames of 0.05 s make 1.1 s, enough for the fade to reach full opacity.
    Frames(22);
    EXPECT_FLOAT_EQ(videoImage->color.a, 1);

    // Closing must also undo the fade and end the routine; otherwise the next opening would begin
    // with an opaque image.
    details->ShowParametersDetails(archer.get(), false, false);
    EXPECT_FALSE(details->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(videoImage->color.a, 0);
    EXPECT_FALSE(details->_detailsVideoPlayer->isPlaying);
    EXPECT_FALSE(details->IsVideoRoutineRunning());

    // No frame runs between this call and the count, so the second start has to happen inside the
    // call itself, from the handle kept since the first opening.
    details->ShowParametersDetails(archer.get(), true, false);
    EXPECT_EQ(details->VideoStarts(), 2) << "a cached clip starts at once";
    EXPECT_EQ(details->ClipHandles().size(), 1u);
}

// Both calls come before any frame runs, so the panel is already closed when the load completes.
// The completion must check that the panel is still open rather than start the video.
TEST_F(CardParametersDetailsTest, AClipLoadedAfterClosingDoesNotStart) {
    details->ShowParametersDetails(archer.get(), true, false);
    details->ShowParametersDetails(archer.get(), false, false);
    Frames(5);
    EXPECT_EQ(details->VideoStarts(), 0);
    EXPECT_FALSE(details->IsVideoRoutineRunning());
}

TEST_F(CardParametersDetailsTest, LowQualityOrNoVideoShowsTheStillPictureOrNothing) {
    details->ShowParametersDetails(knight.get(), true, false);
    EXPECT_TRUE(details->_lobbySpellParametersUI->gameObject().activeSelf());
    EXPECT_TRUE(details->_squadDetailsImage->gameObject().activeSelf());
    // Checked without running a frame: the sprite is assigned during the call, under the card's
    // own picture address.
    EXPECT_EQ(details->_squadDetailsImage->sprite, "Details/knight");
    details->ShowParametersDetails(knight.get(), false, false);
    EXPECT_FALSE(details->_squadDetailsImage->gameObject().activeSelf());

    // The archer has a video address but no picture, so at low quality nothing is left to show.
    // The handle map was empty before, because the knight never asked for a clip.
    quality.low = true;
    details->ShowParametersDetails(archer.get(), true, false);
    EXPECT_TRUE(details->ClipHandles().empty()) << "never a video at low quality";
    EXPECT_FALSE(details->_squadDetailsImage->gameObject().activeSelf()) << "no picture either";
    // The archer's panel is left open here, so this also covers switching to another card without
    // closing first.
    details->ShowParametersDetails(bare.get(), true, false);
    Frames(3);
    EXPECT_EQ(details->VideoStarts(), 0);
    EXPECT_FALSE(details->_squadDetailsImage->gameObject().activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing
