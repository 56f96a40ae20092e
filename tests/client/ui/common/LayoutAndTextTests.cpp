/*
 * Checks the text helpers, the player plate and several layout components against small tables of
 * inputs and results. The text tests fill a shared localization table, which the fixture empties
 * around each of them, and read back what the helpers build from its keys. The component tests
 * create objects in a loop rig, bind references by hand and step frames where a component works
 * over time, then read the state left on the objects around it.
 */
#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "client/ui/common/LayoutHelpers.h"
#include "client/ui/common/LocalizationHelper.h"
#include "client/ui/common/PlayerDataUI.h"
#include "platform/ui/UITweens.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Localization::LocalizationHelper;

// LocalizationTable::Current() is shared state, so it is emptied on both sides of a test: before,
// because leftover texts would replace the raw keys expected here, and after, so that nothing set
// here leaks out.
struct TextsFixture : ::testing::Test {
    void SetUp() override { LocalizationTable::Current().Clear(); }
    void TearDown() override { LocalizationTable::Current().Clear(); }
    static void Text(const std::string& key, const std::string& text) { LocalizationTable::Current().SetText(key, text); }
};

TEST_F(TextsFixture, TimeTextsShowTheTwoLargestUnits) {
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and the text stops after the hour. A
    // unit that is zero is left out, so 86400 gives 1D alone, but 0 still gives 0S.
    const struct {
        int64_t seconds;
        const char* text;
    } untranslated[] = {{90061, "1D 1H"}, {86400, "1D"}, {3600, "1H"}, {61, "1M 1S"}, {0, "0S"}, {59, "59S"}, {3599, "59M 59S"}, {3660, "1H 1M"}};
    for (const auto& c : untranslated) EXPECT_EQ(LocalizationHelper::GetTime(c.seconds), c.text) << c.seconds;
    Text("D", "d");
    Text("S", "s");
    // The letters are looked up one by one, and a letter without a text stands for itself: D has
    // become d, while H is still H.
    EXPECT_EQ(LocalizationHelper::GetTime(86400 + 5 * 3600), "1d 5H");
    EXPECT_EQ(LocalizationHelper::GetTime(7), "7s");

    // Minutes are not carried into hours: 3725 = 62 * 60 + 5 gives 62:05. Seconds are padded to
    // two digits, minutes are not.
    const struct {
        int64_t seconds;
        const char* text;
    } clock[] = {{0, "0:00"}, {5, "0:05"}, {9, "0:09"}, {10, "0:10"}, {42, "0:42"}, {125, "2:05"}, {600, "10:00"}, {3725, "62:05"}};
    for (const auto& c : clock) EXPECT_EQ(LocalizationHelper::GetBattleTime(c.seconds), c.text) << c.seconds;
}

TEST_F(TextsFixture, KeysOfBattleModesMapsFeedbackAndResults) {
    Text("BattleMode/WinPoints/Name", "Points");
    Text("BattleMode/AutoBattle/Description", "It plays itself");
    Text("MainMap/meadow", "The Meadow");
    EXPECT_EQ(LocalizationHelper::GetBattleModeNameLocalization(Systems::BattleMode::WinPoints), "Points");
    EXPECT_EQ(LocalizationHelper::GetBattleModeNameLocalization(LocalizationHelper::MetaBattleMode::WinPoints), "Points");
    EXPECT_EQ(LocalizationHelper::GetBattleModeNameLocalization(Systems::BattleMode::FlagCapture), std::nullopt); // none, not the key
    EXPECT_EQ(LocalizationHelper::GetBattleModeDescriptionLocalization(Systems::BattleMode::AutoBattle), "It plays itself");
    EXPECT_EQ(LocalizationHelper::GetMapNameLocalization("meadow"), "The Meadow");

    Text("Collection/Message/FailMaxCost", "Cost above {0}! ({0})");
    Text("Collection/Message/FailMaxCopies", "At most {0} copies");
    Text("Collection/Message/SuccessAddCopy", "Added {0}");
    LocalizationHelper::DeckBuildingSettings rules;
    rules.MaxCost = 30;
    rules.CopiesInSlot = 3;
    using R = LocalizationHelper::AddCardResultType;
    // MaxCost fills both placeholders of its text and CopiesInSlot the one of FailMaxCopies, while
    // SuccessAddCopy comes back with its placeholder as it stands. FailNoSlots has no text in the
    // table, which makes the call return false.
    const struct {
        R result;
        bool found;
        const char* message;
    } cases[] = {{R::FailMaxCost, true, "Cost above 30! (30)"}, {R::FailMaxCopies, true, "At most 3 copies"},
                 {R::SuccessAddCopy, true, "Added {0}"}, {R::FailNoSlots, false, ""}};
    for (const auto& c : cases) {
        // Starts with a leftover value so that the false case has to clear it.
        std::string message = "stale";
        EXPECT_EQ(LocalizationHelper::TryGetCollectionAddCardFeedbackMessage(c.result, rules, message), c.found);
        EXPECT_EQ(message, c.message);
    }
    Text("Victory", "You won");
    EXPECT_EQ(LocalizationHelper::GetBattleResult(Lobby::BattleHistoryItemViewUI::BattleResult::Victory), "You won");
    // No text is set for Draw, and here the key itself comes back, unlike the mode names above,
    // which give nullopt.
    EXPECT_EQ(LocalizationHelper::GetBattleResult(Lobby::BattleHistoryItemViewUI::BattleResult::Draw), "Draw");
}

// The initializers run in declaration order and depend on it: uiData reads from the assets of rig,
// and plate is added to plateObject. Child may use plateObject although it is declared later,
// because it is first called from SetUp, when the members exist.
struct PlateFixture : TextsFixture {
    WidgetRig rig{{{Common::UIDataProvider::AvatarSpritesSOAddress, "avatars.json", {}, R"({"_sprites": ["a0", "a1", "a2"]})"}}};
    std::shared_ptr<Common::UIDataProvider> uiData = std::make_shared<Common::UIDataProvider>(rig.assets);
    Engine::GameObject& Child(const std::string& name) {
        auto& child = rig.rig.world.CreateUIObject(name);
        child.transform().SetParent(&plateObject.transform());
        return child;
    }
    Engine::GameObject& plateObject = rig.rig.world.CreateUIObject("Plate");
    Halvrek::UI::PlayerDataUI& plate = plateObject.AddComponent<Halvrek::UI::PlayerDataUI>();
    void SetUp() override {
        TextsFixture::SetUp();
        plate.SetUIDataProvider(uiData);
        plate._ratingText.Set(plate, &Child("Rating").AddComponent<Halvrek::UI::Text>());
        plate._nicknameText.Set(plate, &Child("Name").AddComponent<Halvrek::UI::Text>());
        plate._rankNameText.Set(plate, &Child("Rank").AddComponent<Halvrek::UI::Text>());
        plate._rankValueText.Set(plate, &Child("Level").AddComponent<Halvrek::UI::Text>());
        plate._avatarImage.Set(plate, &Child("Avatar").AddComponent<Halvrek::UI::Image>());
        plate._trophyRoot.Set(plate, &Child("Trophies"));
        // Sits on the nickname's own object and is reached through _nicknameText, so that
        // reference must be bound before this one.
        plate._nicknameCanvasGroup.Set(plate, &plate._nicknameText.Get(plate)->gameObject().AddComponent<Halvrek::UI::CanvasGroup>());
        plate._invitationSentRoot.Set(plate, &Child("Sent"));
        plate._successActionImage.Set(plate, &Child("Success"));
        plate._unsuccessActionImage.Set(plate, &Child("Failure"));
        plate._inviteErrorText.Set(plate, &Child("Error").AddComponent<Halvrek::UI::Text>());
        plate._teamImage.Set(plate, &Child("Team").AddComponent<Halvrek::UI::Image>());
        plate._teamSprites = {"blue", "red"};
        plate._winnerGO.Set(plate, &Child("Winner"));
    }
    std::string TextOf(const char* name) { return plateObject.transform().Find(name)->gameObject().GetComponent<Halvrek::UI::Text>()->text; }
};

TEST_F(PlateFixture, PlateShowsThePlayerAndTheInvitationStates) {
    Text("Rank/Knight", "Knight");
    plate.Setup(120, std::nullopt, 1, 3, "Rank/Knight");
    EXPECT_EQ(TextOf("Rating"), ""); // no nickname: unchanged
    plate.Setup(120, std::string("Ada"), 1, 3, "Rank/Knight");
    EXPECT_EQ(TextOf("Rating"), "120");
    EXPECT_EQ(TextOf("Name"), "Ada");
    EXPECT_EQ(TextOf("Rank"), "Knight");
    EXPECT_EQ(TextOf("Level"), "3");
    EXPECT_EQ(plate._avatarImage.Get(plate)->sprite, "a1");
    // The provider is passed in this time. A rank key without a text is shown as the key, and
    // avatar 2 picks the last of the three sprites.
    plate.Setup(7, std::string("Bo"), 2, 1, "Rank/None", *uiData);
    EXPECT_EQ(TextOf("Rank"), "Rank/None");
    EXPECT_EQ(plate._avatarImage.Get(plate)->sprite, "a2");

    plate.SetLocalTeam(1);
    EXPECT_EQ(plate._teamImage.Get(plate)->sprite, "red");
    // Two team sprites give the valid indexes 0 and 1; with 2 the image keeps what it had.
    plate.SetLocalTeam(2);
    EXPECT_EQ(plate._teamImage.Get(plate)->sprite, "red");
    plate.SetupWinnerStatus(false);
    EXPECT_FALSE(plate._winnerGO.Get(plate)->activeSelf());

    // Walks through the invitation states. The start dims the name to 0.23, shows the sent mark
    // and hides the trophies. A failure swaps the mark for the reason and leaves the name dimmed.
    // Success sets the alpha back to 1 and brings the trophies back.
    plate.SetupStartFriendlyInvite();
    EXPECT_FLOAT_EQ(plate._nicknameCanvasGroup.Get(plate)->alpha, 0.23f);
    EXPECT_TRUE(plate._invitationSentRoot.Get(plate)->activeSelf());
    EXPECT_FALSE(plate._trophyRoot.Get(plate)->activeSelf());
    Text("Friends/ErrorFriendlyBattle/TimeOut", "No answer");
    plate.SetupUnsuccessFriendlyInvite(SharedLogic::Messages::CancelFriendlyBattleReason::TimeOut);
    EXPECT_EQ(TextOf("Error"), "No answer");
    EXPECT_FALSE(plate._invitationSentRoot.Get(plate)->activeSelf());
    EXPECT_TRUE(plate._unsuccessActionImage.Get(plate)->activeSelf());
    EXPECT_FLOAT_EQ(plate._nicknameCanvasGroup.Get(plate)->alpha, 0.23f);
    plate.SetupSuccessFriendlyInvite();
    EXPECT_FLOAT_EQ(plate._nicknameCanvasGroup.Get(plate)->alpha, 1);
    EXPECT_TRUE(plate._successActionImage.Get(plate)->activeSelf());
    EXPECT_TRUE(plate._trophyRoot.Get(plate)->activeSelf());
}

TEST(LayoutHelpers, SizeLimitersFollowTheContentUpToTheMaximum) {
    Client::Testing::LoopRig rig;
    auto& object = rig.world.CreateUIObject("Description");
    auto& element = object.AddComponent<Halvrek::UI::LayoutElement>();
    auto& fitter = object.AddComponent<Halvrek::UI::ContentSizeFitter>();
    auto& limiter = object.AddComponent<CommonItems::MaxHeightContentSizeFitter>();
    limiter._maxHeight = 300;
    auto& rect = *dynamic_cast<Engine::RectTransform*>(&object.transform());
    // Up to and including 300 the fitter stays on PreferredSize and the height follows the
    // content. From 301 on it has to be switched to Unconstrained, or the fitter would stretch the
    // rect past the maximum.
    const struct {
        float preferred;
        float height;
        Halvrek::UI::ContentSizeFitter::FitMode fit;
    } cases[] = {{120, 120, Halvrek::UI::ContentSizeFitter::FitMode::PreferredSize},
                 {300, 300, Halvrek::UI::ContentSizeFitter::FitMode::PreferredSize},
                 {301, 300, Halvrek::UI::ContentSizeFitter::FitMode::Unconstrained},
                 {800, 300, Halvrek::UI::ContentSizeFitter::FitMode::Unconstrained}};
    for (const auto& c : cases) {
        element.preferredHeight = c.preferred;
        rig.Frame();
        EXPECT_EQ(rect.sizeDelta.y, c.height) << c.preferred;
        EXPECT_EQ(fitter.verticalFit, c.fit) << c.preferred;
    }
    EXPECT_EQ(fitter.horizontalFit, Halvrek::UI::ContentSizeFitter::FitMode::Unconstrained);
}

TEST(LayoutHelpers, ScrollShadesFadeInAndOutAtTheEdges) {
    Client::Testing::LoopRig rig;
    Engine::TweenManager tweens(rig.loop);
    auto& root = rig.world.CreateUIObject("Description");
    auto& fader = root.AddComponent<CommonItems::ScrollRectFaderUI>();
    fader.SetTweenManager(tweens);
    auto add = [&](const char* name) -> Halvrek::UI::Image& {
        auto& o = rig.world.CreateUIObject(name);
        o.transform().SetParent(&root.transform());
        return o.AddComponent<Halvrek::UI::Image>();
    };
    auto& scrollObject = rig.world.CreateUIObject("Scroll");
    scrollObject.transform().SetParent(&root.transform());
    auto& scroll = scrollObject.AddComponent<Halvrek::UI::ScrollRect>();
    auto& top = add("Top");
    auto& bottom = add("Bottom");
    fader._descriptionScrollRect.Set(fader, &scroll);
    fader._topFadeImage.Set(fader, &top);
    fader._bottomFadeImage.Set(fader, &bottom);
    // The top shade starts hidden, so the scroll event has to switch its object on before a fade
    // can be seen. The bottom one starts visible.
    top.gameObject().SetActive(false);
    rig.Frame();
    scroll.onValueChanged.Invoke({0, 0.5f}); // the middle: both shades
    EXPECT_TRUE(top.gameObject().activeSelf());
    rig.Frames(3, 0.1);
    EXPECT_FLOAT_EQ(top.color.a, 1);
    const auto kept = fader.BottomFadeSequence();
    // The y value runs from 1 at the top to 0 at the bottom, with some tolerance: 0.01 already
    // counts as the bottom and 0.99 as the top.
    scroll.onValueChanged.Invoke({0, 0.01f}); // the bottom: no bottom shade
    EXPECT_EQ(fader.TopFadeSequence()->IsComplete(), true); // the shown shade is not faded again
    EXPECT_NE(fader.BottomFadeSequence(), kept);
    // The bottom object stays on while it fades: it is still on after 0.2 and goes off by 0.3,
    // once the fade has ended.
    rig.Frame(0.2);
    EXPECT_TRUE(bottom.gameObject().activeSelf());
    rig.Frame(0.1);
    EXPECT_FALSE(bottom.gameObject().activeSelf());
    EXPECT_TRUE(top.gameObject().activeSelf());
    fader.UpdateDescriptionView({0, 0.99f});
    EXPECT_TRUE(bottom.gameObject().activeSelf());
}

TEST(LayoutHelpers, OverlapTestsTheUpperLeftThenTheLowerRightCorner) {
    Client::Testing::LoopRig rig;
    auto& area = rig.world.CreateUIObject("Area");
    auto& areaRect = *dynamic_cast<Engine::RectTransform*>(&area.transform());
    areaRect.sizeDelta = {100, 100}; // x and y from -50 to 50
    auto& popup = rig.world.CreateUIObject("Popup");
    auto& popupRect = *dynamic_cast<Engine::RectTransform*>(&popup.transform());
    popupRect.sizeDelta = {40, 40};
    // The popup's corners lie 20 from its centre on each axis. At (65, -40) the upper left is (45,
    // -20), inside the area; at (75, -40) it is (55, -20), outside. At (60, 60) the two tested
    // corners are (40, 80) and (80, 40), so the answer is false although the lower-left corner is
    // inside. The factor divides the width: at (-61, 61) with 2 the lower right is (-51, 41), just
    // outside, where 1 would give (-41, 41).
    const struct {
        Engine::Vector3 at;
        float widthFactor;
        bool overlaps;
    } cases[] = {{{0, 0, 0}, 1, true},   {{60, 60, 0}, 1, false}, {{-60, -60, 0}, 1, false},
                 // only the lower-right corner inside
                 {{-60, 60, 0}, 1, true}, {{75, -40, 0}, 1, false}, {{65, -40, 0}, 1, true},
                 // the width factor shrinks the popup
                 {{75, -40, 0}, 2, false}, {{55, -40, 0}, 2, true}, {{-71, 71, 0}, 1, false}, {{-61, 61, 0}, 2, false}};
    for (const auto& c : cases) {
        popup.transform().SetLocalPosition(c.at);
        EXPECT_EQ(Extensions::OverlapСalculator::CalculationOverlap(areaRect, popupRect, c.widthFactor), c.overlaps) << c.at.x << "," << c.at.y;
    }
}

TEST(LayoutHelpers, ParticleSwitchRestartsAndClears) {
    Client::Testing::LoopRig rig;
    auto& root = rig.world.CreateGameObject("Fx");
    auto& controller = root.AddComponent<Common::ParticleSystemController>();
    auto& sparks = rig.world.CreateGameObject("Sparks");
    sparks.transform().SetParent(&root.transform());
    auto& system = sparks.AddComponent<Engine::ParticleSystem>();
    auto& child = rig.world.CreateGameObject("Glow");
    child.transform().SetParent(&sparks.transform());
    auto& glow = child.AddComponent<Engine::ParticleSystem>();
    // The outer system alone is registered; Glow below it has to be reached through the hierarchy.
    controller._particleSystems.emplace_back();
    controller._particleSystems.back().Set(controller, &system);
    // Moves the system's time on by 3 and gives the child a particle, so that playing has a time
    // to reset to 0 and old particles to clear.
    system.Simulate(3, false, false);
    glow.Emit();
    controller.PlayParticleSystem();
    EXPECT_TRUE(system.isPlaying());
    EXPECT_TRUE(glow.isPlaying());
    EXPECT_EQ(system.time(), 0);
    EXPECT_FALSE(glow.hasParticles());
    // Emitted again, because playing has cleared the first particles and stopping needs some to
    // remove.
    glow.Emit();
    controller.StopParticleSystem();
    EXPECT_FALSE(glow.isPlaying());
    EXPECT_FALSE(glow.hasParticles());
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
