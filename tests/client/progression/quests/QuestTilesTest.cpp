// Quest tiles and the card's quest list.
#include "client/progression/quests/QuestItemUI.h"
#include "client/progression/quests/SquadQuestsManagerUI.h"

#include "platform/engine/World.h"
#include "tests/client/services/CardWorld.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using State = QuestItemUI::QuestItemState;

// A timer that does not count: it records the spans it was started with and the number of stops.
// It is cloneable because it is part of the tile's template and has to be copied along with it.
struct Timer final : Engine::Cloneable<Timer, RichTextTimer> {
    void StartTimer(Wire::TimeSpan time, std::function<void()> end) override {
        started.push_back(time);
        // Kept so that a test can end the countdown at once by calling it, without running any
        // frames.
        onEnd = std::move(end);
    }
    void StopTimer() override { ++stops; }
    std::vector<Wire::TimeSpan> started;
    std::function<void()> onEnd;
    int stops = 0;
};

// Builds one complete tile by hand, with distinct names, colours and positions for each variant,
// so that an assertion on a widget shows which variant the tile chose.
class QuestTileTest : public ::testing::Test {
protected:
    QuestTileTest() {
        root = &world.CreateUIObject("Tile");
        tile = &root->AddComponent<QuestItemUI>();
        tile->_description = &Child<::Halvrek::UI::Text>("Description");
        tile->_tokenReward = &Child<::Halvrek::UI::Text>("Tokens");
        tile->_bgSprite = &Child<::Halvrek::UI::Image>("Bg");
        tile->_questIcon = &Child<::Halvrek::UI::Image>("Icon");
        tile->_progress = &Child<::Halvrek::UI::Text>("Progress");
        tile->_progressBar = &Child<::Halvrek::UI::Slider>("Bar");
        tile->_progressBarImage = &Child<::Halvrek::UI::Image>("BarImage");
        tile->_claimRewardText = &Child<::Halvrek::UI::Text>("Claim");
        tile->_timeText = &Child<::Halvrek::UI::Text>("Time");
        // These fields are all plain object pointers, so one loop can give each its own part;
        // sharing one object would make their active flags impossible to tell apart.
        for (auto** o : {&tile->_claimRewardRoot, &tile->_warPassRoot, &tile->_plannedWarPassRoot, &tile->_progressRoot,
                         &tile->_timerRoot, &tile->_unknownImageGO, &tile->_newQuestGO})
            *o = &Part("Part");
        tile->_timerText = &Child<Timer>("Timer");
        tile->defaultTimerPoint = &Part("DefaultPoint").transform();
        // The two timer points differ in both coordinates, so the timer's position tells which of
        // them it was moved to.
        tile->defaultTimerPoint->SetPosition({1, 2, 0});
        tile->lockedWarpassTimerPoint = &Part("LockedPoint").transform();
        tile->lockedWarpassTimerPoint->SetPosition({7, 8, 0});
        tile->_uiGrayscaleMaterial = "grey";
        tile->_normalBannerSprite = "banner";
        tile->_warPassBannerSprite = "passBanner";
        tile->_claimRewardBannerImage = &Child<::Halvrek::UI::Image>("ClaimBanner");
        tile->_timerBannerImage = &Child<::Halvrek::UI::Image>("TimerBanner");
        tile->_warPassTextColor = {1, 0.8f, 0, 1};
        tile->_claimRewardTextColor = {1, 1, 1, 1};
        tile->_normalProgressBarTextColor = {0.9f, 0.9f, 0.9f, 1};
        tile->_completeProgressTextColor = {0, 1, 0, 1};
        tile->_normalProgressBarSprite = "barNormal";
        tile->_completeProgressBarSprite = "barComplete";
        // One row for each state. The first flag goes with the claim root and the second with the
        // timer root, as the tests below see them switched. The greys differ from row to row, so
        // the description's colour also tells which row was applied.
        tile->_questStateView = {{State::Base, false, false, {0.2f, 0.2f, 0.2f, 1}, true, true},
                                 {State::ClaimReward, true, false, {0.3f, 0.3f, 0.3f, 1}, true, true},
                                 {State::Locked, false, true, {0.4f, 0.4f, 0.4f, 1}, false, true},
                                 {State::Planned, false, true, {0.5f, 0.5f, 0.5f, 1}, false, false}};
        // Done last, when the widgets are in place; a clone of the tile needs its own call.
        tile->Inject(tweens);
    }
    // The tile's widgets sit below it, as in its template.
    Engine::GameObject& Part(const std::string& name) {
        auto& part = world.CreateUIObject(name);
        // Being below the root is what makes a part travel with the tile when the root is
        // instantiated, so that the copy can point to its own widgets.
        part.transform().SetParent(&root->transform());
        return part;
    }
    template <class T>
    T& Child(const std::string& name) {
        return Part(name).AddComponent<T>();
    }
    // The tile holds the timer by its base type. The cast down is valid because the constructor
    // puts a Timer there and a clone copies that type.
    Timer& TheTimer() { return *static_cast<Timer*>(tile->_timerText); }

    // The loop comes before the world and the tweens, which are built from it.
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::TweenManager tweens{loop};
    Engine::GameObject* root = nullptr;
    QuestItemUI* tile = nullptr;
};

// An ordinary quest that is active and available. The planned, war pass and timer fields keep
// their defaults, and a test changes the ones it needs.
QuestItemUIInfo Info(float current, float max, bool complete) {
    QuestItemUIInfo info;
    info.Description = "Win battles";
    info.TokenReward = 40;
    info.BGSprite = "bgDaily";
    info.QuestIcon = "iconWin";
    info.CurrentProgress = current;
    info.MaxProgress = max;
    info.isComplete = complete;
    info.isActiveQuest = true;
    info.isAvailable = true;
    return info;
}

// The same tile goes from 3/5 to complete, so the second update must replace the text colour, bar
// sprite, state and new-quest mark left by the first. The bar takes the raw progress, 3, not the
// fraction 0.6.
TEST_F(QuestTileTest, ProgressTextsAndColours) {
    tile->UpdateView("q1", Info(3, 5, false), true, {});
    EXPECT_EQ(tile->_description->text, "Win battles");
    EXPECT_EQ(tile->_tokenReward->text, "<sprite=3> 40");
    EXPECT_EQ(tile->_progress->text, "3/5");
    EXPECT_EQ(tile->_progress->color, tile->_normalProgressBarTextColor);
    EXPECT_EQ(tile->_progressBarImage->sprite, "barNormal");
    EXPECT_FLOAT_EQ(tile->_progressBar->value(), 3);
    EXPECT_EQ(tile->State(), State::Base);
    EXPECT_FALSE(tile->Bounces());
    EXPECT_TRUE(tile->_newQuestGO->activeSelf());

    tile->UpdateView("q1", Info(5, 5, true), true, {});
    EXPECT_EQ(tile->_progress->text, "5/5");
    EXPECT_EQ(tile->_progress->color, tile->_completeProgressTextColor);
    EXPECT_EQ(tile->_progressBarImage->sprite, "barComplete");
    EXPECT_EQ(tile->State(), State::ClaimReward);
    EXPECT_TRUE(tile->_claimRewardRoot->activeSelf());
    EXPECT_TRUE(tile->Bounces());
    EXPECT_FALSE(tile->_newQuestGO->activeSelf());
    // Whole numbers print without decimals, as in 3/5 above, while a fraction is kept.
    EXPECT_EQ(GeneralNumber(2.5f), "2.5");
}

// A tile cloned from the template writes its own texts, bar and timer; the template's keep theirs.
TEST_F(QuestTileTest, AClonedTileWritesItsOwnTexts) {
    auto& copy = world.Instantiate(*root);
    auto* clone = copy.GetComponent<QuestItemUI>();
    ASSERT_NE(clone, nullptr);
    clone->Inject(tweens);
    // A planned quest that asks for its timer makes the clone use the timer as well as the texts
    // and the bar.
    auto planned = Info(2, 6, false);
    planned.isPlanned = true;
    planned.IsNeedStartTimer = true;
    planned.UnlockTimeSpan = Wire::TimeSpan::FromMinutes(5);
    clone->UpdateView("q2", planned, true, {});
    // Checks the clone's pointers themselves: a clone still pointing at the template's widgets
    // would show the right texts too, but in the wrong tile.
    for (const Engine::Component* part : std::initializer_list<const Engine::Component*>{
             clone->_description, clone->_tokenReward, clone->_progress, clone->_progressBar, clone->_timerText})
        ASSERT_TRUE(part && part->transform().parent() == &copy.transform());
    EXPECT_EQ(clone->_description->text, "Win battles");
    EXPECT_EQ(clone->_tokenReward->text, "<sprite=3> 40");
    EXPECT_EQ(clone->_progress->text, "2/6");
    EXPECT_FLOAT_EQ(clone->_progressBar->value(), 2);
    EXPECT_EQ(static_cast<Timer*>(clone->_timerText)->started, std::vector<Wire::TimeSpan>{Wire::TimeSpan::FromMinutes(5)});
    // The template was never updated, so anything found in it here would have been written through
    // the clone.
    EXPECT_EQ(tile->_description->text, "");
    EXPECT_EQ(tile->_tokenReward->text, "");
    EXPECT_EQ(tile->_progress->text, "");
    EXPECT_FLOAT_EQ(tile->_progressBar->value(), 0);
    EXPECT_TRUE(TheTimer().started.empty());
}

// Without the pass a finished quest still reaches the claim state, but it shows the war pass root,
// turns its icon grey and does not bounce. A planned one shows the planned war pass root in place
// of the timer root.
TEST_F(QuestTileTest, WarPassQuestsWithoutThePremiumPass) {
    struct Case {
        const char* what;
        bool planned, complete, passActive;
        State state;
        bool warPassRoot, plannedRoot, timerRoot, unknown;
        std::string material;
    };
    const Case cases[] = {
        {"complete, pass inactive", false, true, false, State::ClaimReward, true, false, false, false, "grey"},
        {"planned, pass inactive", true, false, false, State::Planned, false, true, false, true, ""},
        {"complete, pass active", false, true, true, State::ClaimReward, false, false, false, false, ""},
        {"planned, pass active", true, false, true, State::Planned, false, false, true, true, ""},
    };
    // One tile runs through all the cases, so each update also has to undo the one before: the
    // grey material of the first case must be empty again in the second.
    for (const auto& c : cases) {
        auto info = Info(5, 5, c.complete);
        info.isWarPassQuest = true;
        info.isPlanned = c.planned;
        // Availability follows the pass here, as the quest belongs to it.
        info.isAvailable = c.passActive;
        tile->UpdateView("wp", info, c.passActive, {});
        EXPECT_EQ(tile->State(), c.state) << c.what;
        EXPECT_EQ(tile->_warPassRoot->activeSelf(), c.warPassRoot) << c.what;
        EXPECT_EQ(tile->_plannedWarPassRoot->activeSelf(), c.plannedRoot) << c.what;
        EXPECT_EQ(tile->_timerRoot->activeSelf(), c.timerRoot) << c.what;
        EXPECT_EQ(tile->_unknownImageGO->activeSelf(), c.unknown) << c.what;
        EXPECT_EQ(tile->questIconMaterial, c.material) << c.what;
        EXPECT_EQ(tile->Bounces(), c.complete && c.passActive) << c.what;
        EXPECT_EQ(tile->_claimRewardBannerImage->sprite, "passBanner") << c.what;
        EXPECT_EQ(tile->_claimRewardText->color, tile->_warPassTextColor) << c.what;
        // With the pass the timer sits at the default point, without it at the locked one.
        EXPECT_EQ(TheTimer().transform().position(), c.passActive ? (Engine::Vector3{1, 2, 0}) : (Engine::Vector3{7, 8, 0})) << c.what;
    }
}

// A quest that is neither active, complete nor planned is locked, which also picks the 0.4 grey
// for its description.
TEST_F(QuestTileTest, TheCountdownRunsOnlyWhenAsked) {
    auto info = Info(1, 5, false);
    info.isActiveQuest = false;
    info.IsNeedStartTimer = true;
    info.UnlockTimeSpan = Wire::TimeSpan::FromHours(3);
    int ended = 0;
    tile->UpdateView("q", info, true, [&] { ++ended; });
    EXPECT_EQ(tile->State(), State::Locked);
    EXPECT_TRUE(tile->_timerRoot->activeSelf());
    EXPECT_EQ(tile->_description->color, (Mathf::Color{0.4f, 0.4f, 0.4f, 1}));
    ASSERT_EQ(TheTimer().started.size(), 1u);
    EXPECT_EQ(TheTimer().started[0], Wire::TimeSpan::FromHours(3));
    // Ends the countdown by hand and shows that the callback given to UpdateView is the one that
    // reaches the timer.
    TheTimer().onEnd();
    EXPECT_EQ(ended, 1);
    // Without the request the timer is stopped and its object hidden. One stop in total also means
    // that the first update, which started it, did not stop it.
    info.IsNeedStartTimer = false;
    tile->UpdateView("q", info, true, {});
    EXPECT_FALSE(TheTimer().gameObject().activeSelf());
    EXPECT_EQ(TheTimer().stops, 1);
    // Missing sprites keep the previous ones.
    info.BGSprite.clear();
    tile->UpdateView("q", info, true, {});
    EXPECT_EQ(tile->_bgSprite->sprite, "bgDaily");
}

// --- the card's quest list ---

struct Entry final : CardInfoQuestStateHandlerUI {
    // Joins all four arguments into one string, so a single comparison checks them: winArcher at 7
    // of 10 gives "winArcher 7/10 winArcher quest".
    void SetupQuestProgress(const std::string& code, float current, float target, const std::string& name) override {
        shown = code + " " + GeneralNumber(current) + "/" + GeneralNumber(target) + " " + name;
    }
    std::string shown;
};
// Makes a new entry under the given parent each time and ignores the template. The count shows
// whether the list kept its entries or asked for new ones.
struct Entries final : IQuestEntryFactory {
    explicit Entries(Engine::World& w) : world(w) {}
    CardInfoQuestStateHandlerUI* InstantiateTemplate(const Engine::GameObject&, Engine::Transform* parent) override {
        auto& o = world.CreateUIObject("Entry");
        o.transform().SetParent(parent);
        ++made;
        return &o.AddComponent<Entry>();
    }
    Engine::World& world;
    int made = 0;
};
// Plays both the source of quest codes and the source of their details, which is why the list is
// given it twice.
struct Quests final : IQuestRequirements, IUIQuestFactory {
    // A card with no codes set gets an empty list, since the map's index operator adds one.
    std::vector<std::string> GetRequiredQuestsByCardCode(const std::string& code) override { return byCode[code]; }
    std::vector<std::string> GetRequiredQuestsByCardType(SharedLogic::Source::CardData::CardType) override { return byType; }
    bool TryGetQuestUIInfo(const std::string& code, QuestItemUIInfo& info, bool) override {
        const auto it = progress.find(code);
        // A code without progress has no details, and the list leaves such a quest out.
        if (it == progress.end()) return false;
        info.Description = code + " quest";
        info.CurrentProgress = it->second;
        info.MaxProgress = 10;
        return true;
    }
    std::map<std::string, std::vector<std::string>> byCode;
    std::vector<std::string> byType;
    std::map<std::string, float> progress;
};

// The card services, models and loop come from CardWorld. As a base class it is constructed before
// the members here, which are built from it.
class CardQuestListTest : public ::testing::Test, public CardWorld {
protected:
    CardQuestListTest() {
        director.Install(*models.model);
        auto& root = world.CreateUIObject("CardQuests");
        list = &root.AddComponent<SquadQuestsManagerUI>();
        list->_squadQuestTemplate = &root;
        list->_contenRectTransform = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Content").transform());
        auto& scroll = world.CreateUIObject("Scroll");
        list->_contentScrollRect = &scroll.AddComponent<::Halvrek::UI::ScrollRect>();
        // The mask sits beside the scroll view, because the list switches both off when there is
        // nothing to scroll.
        scroll.AddComponent<RectMask2D>();
        list->_previousQuestButton = &world.CreateUIObject("Previous").AddComponent<::Halvrek::UI::CanvasGroup>();
        list->_nextQuestButton = &world.CreateUIObject("Next").AddComponent<::Halvrek::UI::CanvasGroup>();
        list->Inject(quests, quests, entries, loop, tweens);
    }
    Cards::CardsDirector cards{factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; }};
    Engine::World world{loop};
    Engine::TweenManager tweens{loop};
    Quests quests;
    Entries entries{world};
    SquadQuestsManagerUI* list = nullptr;
};

// winArcher comes from both the card and its type but is shown once, noInfo is dropped, and 7 goes
// before the two quests at 2.
TEST_F(CardQuestListTest, QuestsOfTheCardAndItsTypeByProgressKeepingTheirEntries) {
    quests.byCode["archer"] = {"playArcher", "winArcher", "noInfo"};
    quests.byType = {"typeQuest", "winArcher"};
    quests.progress = {{"playArcher", 2}, {"winArcher", 7}, {"typeQuest", 2}};
    const auto& archer = *cards.GetCard("archer");
    list->UpdateQuestView(archer);
    EXPECT_EQ(list->ShownCodes(), (std::vector<std::string>{"winArcher", "playArcher", "typeQuest"}));  // equal progress: code first
    EXPECT_EQ(static_cast<Entry*>(list->Entry("winArcher"))->shown, "winArcher 7/10 winArcher quest");
    EXPECT_TRUE(list->_nextQuestButton->gameObject().activeSelf());
    EXPECT_TRUE(list->_contentScrollRect->enabled());
    std::vector<std::string> opened;
    // The list passes on its entries' clicks, so a listener needs to subscribe only once, to the
    // list.
    list->OnClickQuestItem.Subscribe([&](const std::string& c) { opened.push_back(c); });
    list->Entry("typeQuest")->OnClickQuestItem.Invoke("typeQuest");
    EXPECT_EQ(opened, std::vector<std::string>{"typeQuest"});

    // Remembered to prove reuse: after the second update the same object must still stand for
    // playArcher, and the factory's count must stay at the three entries of the first.
    auto* kept = list->Entry("playArcher");
    quests.byCode["archer"] = {"playArcher"};
    quests.byType.clear();
    list->UpdateQuestView(archer);
    EXPECT_EQ(list->ShownCodes(), std::vector<std::string>{"playArcher"});
    EXPECT_EQ(list->Entry("playArcher"), kept);
    EXPECT_EQ(entries.made, 3);
    // A single quest leaves nothing to page through, so the button, the scrolling and the mask are
    // all switched off.
    EXPECT_FALSE(list->_previousQuestButton->gameObject().activeSelf());
    EXPECT_FALSE(list->_contentScrollRect->enabled());
    EXPECT_FALSE(list->_contentScrollRect->gameObject().GetComponent<RectMask2D>()->enabled());
}

// Content 900 wide in a view of 300 leaves 600 to scroll. With three children one entry is 300, or
// half the range: 0.5 goes to 1 or 0, and a click at either end stays there.
TEST_F(CardQuestListTest, PagingMovesOneEntryAndTheButtonsFadeAtTheEnds) {
    for (int i = 0; i < 3; ++i) world.CreateUIObject("Child").transform().SetParent(list->_contenRectTransform);
    list->_contentScrollRect->horizontal = true;
    list->_contentScrollRect->content = list->_contenRectTransform;
    dynamic_cast<Engine::RectTransform&>(list->_contentScrollRect->transform()).sizeDelta = {300, 100};
    list->_contenRectTransform->sizeDelta = {900, 100};
    struct Case {
        float from;
        bool next;
        float to;
    };
    const Case cases[] = {{0.5f, true, 1}, {0.5f, false, 0}, {0, false, 0}, {1, true, 1}};
    for (const auto& c : cases) {
        list->_contentScrollRect->SetNormalizedPosition({c.from, 0});
        ASSERT_NEAR(list->_contentScrollRect->normalizedPosition().x, c.from, 1e-4);
        c.next ? list->ClickNextQuest() : list->ClickPreviousQuest();
        // Sixty frames of 0.01 give the movement 0.6 seconds to finish before the position is
        // read.
        for (int i = 0; i < 60; ++i) loop.RunFrame(0.01);
        EXPECT_NEAR(list->_contentScrollRect->normalizedPosition().x, c.to, 1e-3) << c.from << c.next;
        // The buttons fade rather than switch, so they need frames of their own before their alpha
        // is compared: 0.5 at the end they point to, otherwise 1.
        list->SetButtonsStatus();
        for (int i = 0; i < 60; ++i) loop.RunFrame(0.01);
        EXPECT_FLOAT_EQ(list->_previousQuestButton->alpha, c.to <= 0 ? 0.5f : 1.0f);
        EXPECT_FLOAT_EQ(list->_nextQuestButton->alpha, c.to >= 1 ? 0.5f : 1.0f);
    }
}

}  // namespace
}  // namespace Halvrek::Testing
