// The advice carousels over a localization table holding keys 0, 1 and 3 (not 2); frames of 0.1 s.
#include "client/quests/ui/AdvicesCarouselUI.h"

#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "platform/engine/World.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Tutorial;

// Checks how advice texts are collected from the localization table and how the two carousels show
// them over time. The fixture fills the shared table, and Watch steps the frame loop by hand and
// records what the label shows. The matchmaking carousel cycles until hidden, both when wired by
// hand and when cloned within a screen, while the battle carousel plays its list once with scale
// and fade effects. Time moves only through Watch, so the expected texts follow from the frame
// count.
class AdvicesCarouselTest : public ::testing::Test {
protected:
    AdvicesCarouselTest() {
        auto& table = Client::LocalizationTable::Current();
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"Lobby/Advice/0", "a"}, {"Lobby/Advice/1", "b"}, {"Lobby/Advice/3", "d"},
                 {"BattleTutorialAdvice/0", "x"}, {"BattleTutorialAdvice/1", "y"}})
            table.SetText(key, text);
        text = &world.CreateUIObject("Advice").AddComponent<::Halvrek::UI::Text>();
    }
    // The table is reached through a static accessor and outlives the fixture, so it is cleared to
    // keep these keys out of later tests.
    ~AdvicesCarouselTest() override { Client::LocalizationTable::Current().Clear(); }
    // The text shown at each frame change.
    std::vector<std::string> Watch(double seconds) {
        // The list opens with the text already on show before any frame runs, so a result of one
        // entry means that nothing changed.
        std::vector<std::string> shown{text->text};
        // Adding 0.1 ten times gives slightly less than 1.0, so without the small margin
        // Watch(1.0) would run an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            loop.RunFrame(0.1);
            if (shown.back() != text->text) shown.push_back(text->text);
        }
        return shown;
    }
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::TweenManager tweens{loop};
    ::Halvrek::UI::Text* text = nullptr;
};

TEST_F(AdvicesCarouselTest, AdvicesStopAtTheFirstMissingKey) {
    // Key 2 is absent, so collecting ends after "a" and "b" and the text at key 3 is not reached.
    EXPECT_EQ(CollectAdvices("Lobby/Advice/"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(CollectAdvices("None/").empty());
}

TEST_F(AdvicesCarouselTest, TheMatchmakingCarouselRepeatsUntilHidden) {
    auto& carousel = world.CreateUIObject("Carousel").AddComponent<AdvicesCarouselUI>();
    carousel.loop = &loop;
    carousel._text = text;
    carousel._localizationKey = "Lobby/Advice/";
    carousel._changeDeltaTime = 1;
    carousel.Show();
    carousel.Show();  // a second show leaves one routine
    // 4.05 s runs 41 frames, one past the 4 s mark, so the change due there is not lost to
    // rounding. With a change each second, that is four changes after the first "a".
    EXPECT_EQ(Watch(4.05), (std::vector<std::string>{"a", "b", "a", "b", "a"}));
    carousel.Hide();
    EXPECT_FALSE(carousel.IsRunning());
    EXPECT_FALSE(text->gameObject().activeSelf());
    // Hiding leaves the last text in the label, and three more seconds bring no change.
    EXPECT_EQ(Watch(3), std::vector<std::string>{"a"});
}

// The matchmaking screen's view finds a carousel cloned from its template under "_advicesCarousel": it
// runs on the world's loop with its own text while the screen shows its advices, and stops with them.
TEST_F(AdvicesCarouselTest, TheMatchmakingScreenHostsACarouselClonedFromItsTemplate) {
    auto& model = world.CreateUIObject("NetworkLobbyPanel");
    // The template stays inactive; only the clone is switched on below.
    model.SetActive(false);
    auto& host = world.CreateUIObject("_advicesCarousel");
    host.transform().SetParent(&model.transform());
    auto& label = world.CreateUIObject("Label");
    label.transform().SetParent(&host.transform());
    label.AddComponent<::Halvrek::UI::Text>();
    // No loop or text is assigned here, unlike in the other tests, so the clone has to get both
    // without the test's help.
    auto& authored = host.AddComponent<AdvicesCarouselUI>();
    authored._localizationKey = "Lobby/Advice/";
    authored._changeDeltaTime = 1;
    model.AddComponent<Client::Lobby::NetworkLobbyPanelViewUI>();

    auto& screen = world.Instantiate(model, nullptr);
    screen.SetActive(true);
    auto* view = screen.GetComponent<Client::Lobby::NetworkLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    view->Bind();
    auto* carousel = dynamic_cast<AdvicesCarouselUI*>(view->_advicesCarousel);
    ASSERT_NE(carousel, nullptr);
    // The view must hold the clone's carousel, and that carousel must write to the clone's label.
    // A reference still pointing into the template would change the wrong object.
    ASSERT_NE(carousel, &authored);
    ASSERT_NE(carousel->_text, nullptr);
    EXPECT_NE(&carousel->_text->gameObject(), &label);
    view->ShowAdvices(true);
    EXPECT_TRUE(carousel->IsRunning());
    // Watch reads the fixture's text pointer, so it is aimed at the clone's label first.
    text = carousel->_text;
    EXPECT_EQ(Watch(2.05), (std::vector<std::string>{"a", "b", "a"}));
    view->ShowAdvices(false);
    EXPECT_FALSE(carousel->IsRunning());
    EXPECT_FALSE(authored.IsRunning());
}

TEST_F(AdvicesCarouselTest, TheBattleCarouselPlaysOnceWithAZoomAndAPulse) {
    auto& carousel = world.CreateUIObject("Battle").AddComponent<BattleTutorialAdvicesCarouselUI>();
    carousel.loop = &loop;
    carousel.tweens = &tweens;
    carousel._text = text;
    carousel._rect = &text->transform();
    carousel._changeDeltaTime = 2;
    carousel.Show();
    EXPECT_EQ(text->text, "x");
    // Show sets the first text and the doubled scale at once, before any frame has run.
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 2);
    Watch(1.0);
    EXPECT_GT(text->transform().localScale().x, 1.0f);  // pulsing above 1 after the zoom
    EXPECT_TRUE(carousel.IsAnimating());
    // This watch covers 1 s to 3 s after Show, so it sees the single change at about 2 s. The
    // second advice then ends at about 4 s, inside the next watch.
    EXPECT_EQ(Watch(2.0), (std::vector<std::string>{"x", "y"}));
    EXPECT_FLOAT_EQ(text->color.a, 1);
    Watch(2.5);
    EXPECT_FALSE(carousel.IsRunning());
    EXPECT_FALSE(carousel.IsAnimating());
    EXPECT_FLOAT_EQ(text->color.a, 0);  // stays hidden after the last advice
}

TEST_F(AdvicesCarouselTest, HidingTheBattleCarouselStopsTheAdvanceAndThePulse) {
    auto& carousel = world.CreateUIObject("Battle").AddComponent<BattleTutorialAdvicesCarouselUI>();
    carousel.loop = &loop;
    carousel.tweens = &tweens;
    carousel._text = text;
    carousel._rect = &text->transform();
    carousel._changeDeltaTime = 2;
    carousel.Show();
    Watch(1.0);
    carousel.Hide();
    EXPECT_FALSE(carousel.IsAnimating());
    // The scale is read after Hide because the pulse may stop at any size; what matters is that it
    // no longer moves.
    const float scale = text->transform().localScale().x;
    // The change to "y" was due 2 s after Show, within this watch, so a lone "x" shows that the
    // advance was cancelled.
    EXPECT_EQ(Watch(3), std::vector<std::string>{"x"});
    EXPECT_FLOAT_EQ(text->transform().localScale().x, scale);
}

}  // namespace
}  // namespace Halvrek::Testing
