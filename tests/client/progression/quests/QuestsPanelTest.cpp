// The quests screen: sections with planned tiles, the header texts, claims, go-to actions, the ad button.
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"

#include <filesystem>

#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/World.h"
#include "tests/client/services/CardWorld.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using Client::HighlightPlayButton;
using Client::QuestsProceedSignal;

// Drives the quests screen through its mediator and view without the real services behind it. One
// test double, QuestWorld, answers for the quest, war-pass, conductor, music and ad interfaces,
// and writes the calls that matter into a single journal. Tests set the double's fields, call
// rig.Install and Show, then act through the mediator or view and compare tiles, texts and journal
// lines. Because different collaborators share that journal, a comparison also checks the order of
// calls between them. SeasonTimeLeftText is tested apart, without the fixture.
struct Journal {
    std::vector<std::string> lines;
};

// Holds all the state a test may vary as plain fields, which the getters read at call time. A test
// can therefore change a field between two mediator calls and the next refresh sees it.
struct QuestWorld final : IQuestDirector, IQuestTileFactory, IWarPassSystem, IQuestPanelConductor, IBackgroundAudio, IQuestGoToState,
                          IDailyQuestsAds, IWarTokensRewardDisplayUI, IProgressLevelUI {
    explicit QuestWorld(Engine::World& w, Engine::TweenManager& t) : world(w), tweens(t) {}
    // quests
    std::vector<std::string> GetRequiredQuestsByCardCode(const std::string&) override { return {}; }
    std::vector<std::string> GetRequiredQuestsByCardType(SharedLogic::Source::CardData::CardType) override { return {}; }
    ActiveQuests GetActiveQuests() override { return active; }
    // A quest can be claimed only while its code is in complete. Success removes it from complete
    // and from the daily list, so the refresh after a claim no longer finds it and a second claim
    // returns false. The other quest lists are left alone, so claim tests use daily quests.
    bool TryClaimQuest(const std::string& code, int32_t& tokens) override {
        if (!complete.count(code)) return false;
        tokens = 30;
        complete.erase(code);
        std::erase(active.daily, code);
        line("claim " + code);
        return true;
    }
    // The set is sorted, so with several completed quests the smallest code comes first, whatever
    // the order of insertion.
    bool TryGetFirstCompletedQuest(std::string& code) override {
        if (complete.empty()) return false;
        code = *complete.begin();
        return true;
    }
    // An entry in clicks is what makes a quest known here. A test must give every active quest a
    // click type, even Default, or this reports it as not generated.
    bool TryGetGeneratedQuest(const std::string& code, bool& isWarpass) override {
        isWarpass = warpass.count(code) > 0;
        return clicks.count(code) > 0;
    }
    // These two codes come back as "viewed n1" and "viewed n2" when the panel is hidden.
    std::vector<std::string> GetNewQuests() override { return {"n1", "n2"}; }
    void SetQuestViewedStatus(const std::string& code) override { line("viewed " + code); }
    bool GetNextSeasonQuestGenerateTimeSpan(Wire::TimeSpan& t) override {
        t = Wire::TimeSpan::FromHours(5);
        return true;
    }
    Wire::TimeSpan GetActiveEventQuestTimer() override { return Wire::TimeSpan::Zero; }
    bool TryGetRequiredQuestSquadType(const std::string&, QuestSquadType&) override { return false; }
    // Every quest asks for the archer, so whether a card quest leads to the collection or to a
    // battle depends only on deckCard.
    bool TryGetRequiredCardCodeByQuest(const std::string&, std::string& card) override {
        card = "archer";
        return true;
    }
    bool TryGetQuestBattleMode(const std::string&, QuestBattleMode& mode) override {
        mode = questMode;
        return true;
    }
    // tiles
    bool TryGetQuestUIInfo(const std::string& code, QuestItemUIInfo& info, bool planned) override {
        if (!clicks.count(code) && !planned) return false;
        info.Description = code;
        info.MaxProgress = 1;
        info.isPlanned = planned;
        // The count check keeps operator[] from inserting an entry for a planned code, which would
        // turn it into a known quest for later calls.
        info.clickQuestType = clicks.count(code) ? clicks[code] : ClickQuestType::Default;
        return true;
    }
    // Builds a real QuestItemUI, so the tests can look at its parent and position and hand it to
    // the click handler. The tweens are injected and the code is set before UpdateView fills the
    // tile.
    bool TryGetQuestUIItem(const std::string& code, bool pass, std::function<void()> end, QuestItemUI*& item, bool planned) override {
        auto& o = world.CreateUIObject("Tile " + code);
        item = &o.AddComponent<QuestItemUI>();
        item->Inject(tweens);
        item->Init(code);
        QuestItemUIInfo info;
        TryGetQuestUIInfo(code, info, planned);
        item->UpdateView(code, info, pass, std::move(end));
        return true;
    }
    // war pass
    int32_t CurrentSeasonId() const override { return 4; }
    int32_t Tokens() const override { return 120; }
    bool PremiumPassIsActive() const override { return premium; }
    // 30 hours is 24 + 6, so the header test expects "1d 6h".
    Wire::TimeSpan CurrentSeasonTimeLeft() const override { return Wire::TimeSpan::FromHours(30); }
    WarPassLevelModelAndSettings GetCurrentLevel(int32_t) const override { return {3, 100}; }
    WarPassLevelModelAndSettings GetNextLevel(int32_t) const override { return {4, 150}; }
    int32_t GetLastLevelMinTokens(int32_t) const override { return 1000; }
    int32_t GetRepeatableRewardTokens(int32_t) const override { return repeatable; }
    // The full amount of the repeatable reward: with repeatable at 50 the claim test expects no
    // bar animation.
    int32_t GetRepeatableRewardMinTokens(int32_t) const override { return 50; }
    int32_t GetAvailableRewardCount(int32_t) const override { return rewardsWaiting; }
    std::string GetSeasonCode(int32_t id, bool name, int32_t part) const override {
        return "Season_" + std::to_string(id) + (name ? "_Name_part_" + std::to_string(part) : "");
    }
    // conductor
    void ClosePanel() override { line("close"); }
    void CloseAllExcept(int32_t n) override { line("close all but " + std::to_string(n)); }
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory c) override { line("shop " + std::to_string(int(c))); }
    void OpenCollectPanel(const std::string& code, int32_t sorting) override { line("collection " + code + " " + std::to_string(sorting)); }
    void OpenBattleVariantsPanel() override { line("variants"); }
    void OpenFriendsPanel() override { line("friends"); }
    void OpenBattlePassPanel() override { line("war pass"); }
    // music
    void PlayCustomBackgroundSound(CustomBackgroundSoundType t) override { line("music " + std::to_string(int(t))); }
    void StopBackgroundSound() override { line("music stop"); }
    void PlayBackgroundSound() override { line("music scene"); }
    // decks and variants
    bool CurrentDeckHolds(const std::string& code) const override { return code == deckCard; }
    QuestBattleMode CurrentVariantBattleMode() const override { return variantMode; }
    // ads
    int32_t CountClaimToday() const override { return adsClaimed; }
    // Setting adsClaimed to 2 reaches this limit, and the ad button is then expected to be hidden.
    int32_t MaxCountClaimToday() const override { return 2; }
    Wire::TimeSpan GetRemainingTimeToAccessAds() override { return adsWait; }
    // Writes its line before running the callback, and runs the callback at once, so "ad" comes
    // ahead of whatever the claim sets off.
    void ClaimAdsReward(std::function<void()> onClaim) override {
        line("ad");
        onClaim();
    }
    // fly-ins
    void PlayRewardAnimation(int32_t amount, Mathf::Vector3, std::function<void()>, float& first, float) override {
        line("tokens fly " + std::to_string(amount));
        first = 0.4f;
    }
    void UpdateProgress(int32_t current, int32_t lastMin, WarPassLevelModelAndSettings cur, WarPassLevelModelAndSettings next, int32_t rep,
                        int32_t repMin) override {
        // The order of the numbers is tokens, last level's minimum, current level, next level,
        // repeatable tokens, their minimum. The values above give "progress 120 1000 3 4 0 50".
        line("progress " + std::to_string(current) + " " + std::to_string(lastMin) + " " + std::to_string(cur.Level) + " " +
             std::to_string(next.Level) + " " + std::to_string(rep) + " " + std::to_string(repMin));
    }
    void PlayTokenRewardAnimation(int32_t tokens, float delay) override {
        // The delay is written in whole tenths of a second, which keeps float formatting out of
        // the expected strings: 0.4 becomes 4.
        line("bar +" + std::to_string(tokens) + " after " + std::to_string(static_cast<int>(delay * 10)));
    }

    void line(std::string s) { journal.push_back(std::move(s)); }
    // Held by reference, so the fixture declares the world and the tweens before this object.
    Engine::World& world;
    Engine::TweenManager& tweens;
    ActiveQuests active;
    std::set<std::string> complete, warpass;
    // Serves both as the list of known quests and as the action a tap on each one takes.
    std::map<std::string, ClickQuestType> clicks;
    bool premium = true;
    int32_t repeatable = 0, rewardsWaiting = 0, adsClaimed = 0;
    Wire::TimeSpan adsWait;
    std::string deckCard;
    // Equal at the start, so a battle-mode quest finds its mode already selected; a test changes
    // one of them to get the other path.
    QuestBattleMode questMode = QuestBattleMode::WinPoints, variantMode = QuestBattleMode::WinPoints;
    std::vector<std::string> journal;
};

// Keeps the span it was started with and never runs the callback, so a test can read the wait
// without letting time pass.
struct NoTimer final : RichTextTimer {
    void StartTimer(Wire::TimeSpan t, std::function<void()>) override { last = t; }
    void StopTimer() override {}
    Wire::TimeSpan last;
};

// Builds the view by hand, with the fields these tests reach filled in, and connects it to a real
// mediator. The constructor stops after Initialize; each test sets its quests first and then calls
// rig.Install and Show itself.
class QuestsPanelTest : public ::testing::Test, public CardWorld {
protected:
    QuestsPanelTest() {
        director.Install(*models.model);
        // The fixture has no subscriber for this signal, hence the optional mark; the play-button
        // signal gets one just below.
        hub.DeclareSignal<QuestsProceedSignal>().OptionalSubscriber();
        hub.DeclareSignal<HighlightPlayButton>();
        // Turns the signal into a journal line, so its place among the conductor and music calls
        // can be checked, as in "close all but 1" followed by "highlight".
        highlights = hub.Subscribe<HighlightPlayButton>(
            std::function<void(const HighlightPlayButton&)>([this](const HighlightPlayButton& h) { q.line(h.status ? "highlight" : "no highlight"); }));
        auto& root = world.CreateUIObject("QuestsPanel");
        view = &root.AddComponent<QuestLobbyPanelViewUI>();
        // The loop goes over the addresses of the view's fields so that it can assign them. The
        // width of 400 matters to the scroll test, where each section ahead of the target adds it
        // to the offset.
        for (auto** section : {&view->_dailyQuestsRoot, &view->_specialQuestsRoot, &view->_seasonQuestsRoot, &view->_specialEventQuestsRoot}) {
            *section = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Section").transform());
            (*section)->sizeDelta = {400, 100};
        }
        view->_seasonTimeLeftText = &world.CreateUIObject("TimeLeft").AddComponent<::Halvrek::UI::Text>();
        view->_seasonHeader.SeasonNumber = &world.CreateUIObject("SeasonNumber").AddComponent<::Halvrek::UI::Text>();
        // The progress bar and the token display are the same double, so their calls land in the
        // shared journal as well.
        view->_currentProgressLevelUi = &q;
        view->_tokensRewardDisplayUi = &q;
        view->_newRewardGO = &world.CreateUIObject("Badge");
        view->_newRewardText = &world.CreateUIObject("BadgeText").AddComponent<::Halvrek::UI::Text>();
        view->_adsButton = &world.CreateUIObject("Ads").AddComponent<::Halvrek::UI::Button>();
        view->_adsButtonImage = &world.CreateUIObject("AdsImage").AddComponent<::Halvrek::UI::Image>();
        // The ad test casts this field back to NoTimer to read the span, so the component added
        // here must stay of that type.
        view->_adsTimer = &world.CreateUIObject("AdsTimer").AddComponent<NoTimer>();
        view->_activeButtonSettings = {"adsOn", "adsOnPressed"};
        view->_lockedButtonSettings = {"adsOff", "adsOffPressed"};
        auto& scroll = world.CreateUIObject("Scroll");
        view->_questsScrollRect = &scroll.AddComponent<::Halvrek::UI::ScrollRect>();
        view->_questsScrollRect->content = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Page").transform());
        auto& table = Client::LocalizationTable::Current();
        // Only the first entry has to name std::pair: the list's element type is deduced from it,
        // and the braced entries convert to that type.
        for (auto [k, v] : {std::pair{"EndsIn", "Ends in"}, {"D", "d"}, {"H", "h"}, {"M", "m"}, {"S", "s"}, {"Season", "Season"}})
            table.SetText(k, v);
        // Comes last because the mediator takes the finished view. Most of its services are q; the
        // resources, cards, signal hub, loop and tweens are the fixture's own objects.
        mediator = std::make_unique<QuestLobbyPanelMediatorUI>(
            *view, QuestLobbyPanelMediatorUI::Services{q, q, q, q, resources, q, cards, hub, q, q, loop, tweens});
        mediator->Initialize();
    }
    // The table is reached through a static accessor and outlives the fixture, so it is emptied
    // here to keep these texts from later tests.
    ~QuestsPanelTest() override { Client::LocalizationTable::Current().Clear(); }
    // Advances the loop in frames of 10 ms. Adding 0.5 rounds the frame count instead of cutting
    // it, so a product just under a whole number loses no frame: 0.11 s gives 11 frames.
    void Run(double s) {
        for (int i = 0; i < static_cast<int>(s * 100 + 0.5); ++i) loop.RunFrame(0.01);
    }
    std::vector<std::string> Codes(const QuestLobbyPanelViewUI::Tiles& t) {
        std::vector<std::string> out;
        for (const auto& [c, tile] : t) out.push_back(c);
        return out;
    }

    // The order of these members is a rule. Each one is built from those above it, and destruction
    // runs backwards: the subscription, whose callback writes to q, goes first, then the mediator,
    // and only then q, the tweens and the world.
    Cards::CardsDirector cards{factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; }};
    MetaServicesRig rig;
    // Listens on the rig's own hub, not on the one the mediator and the cards use.
    Client::Services::PlayerResourceDirector resources{rig.hub, rig, rig};
    Engine::World world{loop};
    Engine::TweenManager tweens{loop};
    QuestWorld q{world, tweens};
    QuestLobbyPanelViewUI* view = nullptr;
    std::unique_ptr<QuestLobbyPanelMediatorUI> mediator;
    Signals::SignalSubscription highlights;
};

// Covers both states on one panel: first with planned quests only, then with an active daily quest
// after a refresh. A section is expected to be visible when it has tiles, planned ones included.
TEST_F(QuestsPanelTest, PlannedDailyTilesShowOnlyWithoutAnActiveDailyQuest) {
    q.active.plannedDaily = {"p1", "p2"};
    q.active.plannedSeason = {"ps"};
    rig.Install();
    mediator->Show();
    EXPECT_EQ(Codes(view->plannedDailyQuestItems), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_TRUE(view->_dailyQuestsRoot->gameObject().activeSelf());
    EXPECT_TRUE(view->_seasonQuestsRoot->gameObject().activeSelf());  // planned season tiles only
    EXPECT_FALSE(view->_specialQuestsRoot->gameObject().activeSelf());
    EXPECT_FALSE(view->_specialEventQuestsRoot->gameObject().activeSelf());

    q.active.daily = {"d1"};
    q.clicks["d1"] = ClickQuestType::Default;
    // Refreshes the open panel without a second Show, so the planned tiles have to be removed and
    // not merely left out.
    mediator->UpdateQuestView();
    EXPECT_TRUE(view->plannedDailyQuestItems.empty());
    EXPECT_EQ(Codes(view->dailyQuestItems), std::vector<std::string>{"d1"});
    EXPECT_EQ(view->dailyQuestItems["d1"]->transform().parent(), view->_dailyQuestsRoot);
}

// Needs no panel, so it fills the table itself and clears it at the end. The checks are EXPECT,
// which carries on after a failure, so the clearing is still reached.
TEST(SeasonTimeLeftTest, TheTwoLargestUnits) {
    auto& table = Client::LocalizationTable::Current();
    for (auto [k, v] : {std::pair{"EndsIn", "Ends in"}, {"D", "d"}, {"H", "h"}, {"M", "m"}, {"S", "s"}}) table.SetText(k, v);
    struct Case {
        Wire::TimeSpan span;
        std::string text;
    };
    // Each span lies on or just under a change of unit. One full day keeps its zero hours, 23 * 60
    // + 59 minutes stays in hours and minutes, and 3599 seconds stays in minutes and seconds.
    const Case cases[] = {{Wire::TimeSpan::FromDays(1), "Ends in 1d 0h"},
                          {Wire::TimeSpan::FromMinutes(23 * 60 + 59), "Ends in 23h 59m"},
                          {Wire::TimeSpan::FromSeconds(59 * 60 + 59), "Ends in 59m 59s"}};
    for (const auto& c : cases) EXPECT_EQ(SeasonTimeLeftText(c.span), c.text);
    table.Clear();
}

TEST_F(QuestsPanelTest, TheHeaderShowsTheSeasonAndItsProgress) {
    q.rewardsWaiting = 2;
    rig.Install();
    mediator->Show();
    EXPECT_EQ(view->_seasonTimeLeftText->text, "Ends in 1d 6h");
    EXPECT_EQ(view->_seasonHeader.SeasonNumber->text, "Season 4");
    EXPECT_TRUE(view->_newRewardGO->activeSelf());
    EXPECT_EQ(view->_newRewardText->text, "2");
    // Searched for anywhere in the journal, because its place among the other lines of Show is not
    // part of the check.
    EXPECT_NE(std::find(q.journal.begin(), q.journal.end(), "progress 120 1000 3 4 0 50"), q.journal.end());
    // The panel's own music has to start before any other recorded call.
    EXPECT_EQ(q.journal.front(), "music 2");
}

// The two halves differ in the repeatable tokens: 0 lets the bar animate, while 50 of 50 leaves
// only the flying tokens.
TEST_F(QuestsPanelTest, ClaimingFliesTheTokensAndAnimatesTheBarOnlyBelowAFullRepeatableReward) {
    q.active.daily = {"d1", "d2"};
    q.complete = {"d1"};
    q.clicks = {{"d1", ClickQuestType::Default}, {"d2", ClickQuestType::Default}};
    rig.Install();
    mediator->Show();
    // Drops what Show wrote, so the comparison below covers the click alone.
    q.journal.clear();
    mediator->OnClickQuestItem(*view->dailyQuestItems["d1"]);
    // An exact match, so a progress update written during the claim would fail it: the bar is left
    // to its animation.
    EXPECT_EQ(q.journal, (std::vector<std::string>{"claim d1", "tokens fly 30", "bar +30 after 4"}));
    EXPECT_EQ(Codes(view->dailyQuestItems), std::vector<std::string>{"d2"});

    q.active.daily = {"d2", "d3"};
    q.complete = {"d3"};
    q.clicks["d3"] = ClickQuestType::Default;
    q.repeatable = 50;  // the repeatable reward is full
    // The tile for d3 exists only after this refresh, and the click below needs it. The journal is
    // cleared afterwards because the refresh may write lines too.
    mediator->UpdateQuestView();
    q.journal.clear();
    mediator->OnClickQuestItem(*view->dailyQuestItems["d3"]);
    EXPECT_EQ(q.journal, (std::vector<std::string>{"claim d3", "tokens fly 30"}));
}

// Nothing is in complete, so TryClaimQuest refuses each tap and the click type decides what
// happens. The friends and wp quests share a click type; only the war-pass mark, with premium off,
// makes the second do nothing.
TEST_F(QuestsPanelTest, ATapOnAQuestThatCannotBeClaimedTakesThePlayerThere) {
    q.active.daily = {"play", "upgrade", "card", "mode", "friends", "wp"};
    q.clicks = {{"play", ClickQuestType::HighlightPlayButton}, {"upgrade", ClickQuestType::GoToCollectionForUpgrade},
                {"card", ClickQuestType::GoToCollectionToSpecificCard}, {"mode", ClickQuestType::GoToBattleVariants},
                {"friends", ClickQuestType::GoToFriends}, {"wp", ClickQuestType::GoToFriends}};
    q.warpass = {"wp"};
    q.premium = false;
    rig.Install();
    mediator->Show();
    struct Case {
        std::string code;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"play", {"music scene", "close all but 1", "highlight"}},
        {"upgrade", {}},  // no owned card can be upgraded now
        {"card", {"collection archer -1"}},
        {"mode", {"close", "music scene", "highlight"}},
        {"friends", {"friends"}},
        {"wp", {}},  // a war-pass quest without the premium pass does nothing
    };
    for (const auto& c : cases) {
        // Cleared for each case, so an empty expectation really means that the tap caused no
        // recorded call.
        q.journal.clear();
        mediator->OnClickQuestItem(*view->dailyQuestItems[c.code]);
        EXPECT_EQ(q.journal, c.journal) << c.code;
    }
    // The same two tiles are tapped again with only the surrounding state changed. The archer is
    // now in the deck, so the card quest points to the play button; the selected variant no longer
    // has the quest's mode, so the mode quest opens the variants.
    q.deckCard = "archer";
    q.variantMode = QuestBattleMode::FlagCapture;
    for (const auto& [code, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"card", {"music scene", "close all but 1", "highlight"}}, {"mode", {"close", "music scene", "variants"}}}) {
        q.journal.clear();
        mediator->OnClickQuestItem(*view->dailyQuestItems[code]);
        EXPECT_EQ(q.journal, expected) << code;
    }
}

// A running wait and a used-up day are different states: the first shows the locked sprites and a
// timer on a visible button, the second hides the button although its sprites are the active ones.
TEST_F(QuestsPanelTest, TheAdButtonNavigationAndHiding) {
    q.adsWait = Wire::TimeSpan::FromMinutes(3);
    rig.Install();
    mediator->Show();
    EXPECT_EQ(view->_adsButtonImage->sprite, "adsOff");
    EXPECT_EQ(view->adsButtonPressedSprite, "adsOffPressed");
    EXPECT_EQ(static_cast<NoTimer*>(view->_adsTimer)->last, Wire::TimeSpan::FromMinutes(3));
    EXPECT_TRUE(view->_adsButton->gameObject().activeSelf());
    q.adsWait = Wire::TimeSpan::Zero;
    q.adsClaimed = 2;  // the day's rewards are used
    // Called on the view directly, which applies the new ad state without a full panel refresh.
    view->SetupAdsButtons(q);
    EXPECT_EQ(view->_adsButtonImage->sprite, "adsOn");
    EXPECT_FALSE(view->_adsButton->gameObject().activeSelf());

    q.journal.clear();
    view->OnClickAdsButton.Invoke();
    EXPECT_EQ(q.journal.front(), "ad");
    q.journal.clear();
    // The five actions and the war-pass click are compared as one list, so a call that is missing,
    // added or moved between them fails. The shop numbers are the category values cast to int.
    for (auto a : {UINavigationAction::OnClickBack, UINavigationAction::OnClickHome, UINavigationAction::OnClickGold,
                   UINavigationAction::OnClickGem, UINavigationAction::OnClickMenu})
        mediator->ProceedNavigationAction(a);
    mediator->OnClickOpenWarPass();
    EXPECT_EQ(q.journal, (std::vector<std::string>{"close", "music scene", "close all but 1", "music scene", "shop 2", "shop 0", "close",
                                                   "war pass"}));
    q.journal.clear();
    // Quests are marked as viewed on leaving the panel, after the music stops and in the order
    // GetNewQuests gave them.
    mediator->Hide();
    EXPECT_EQ(q.journal, (std::vector<std::string>{"music stop", "viewed n1", "viewed n2"}));
}

TEST_F(QuestsPanelTest, ThePageScrollsToTheTargetQuestAfterARefresh) {
    q.active.daily = {"d1"};
    q.active.season = {"s1"};
    q.clicks = {{"d1", ClickQuestType::Default}, {"s1", ClickQuestType::Default}};
    rig.Install();
    // Set before Show, so that the refresh done there already has a target to scroll to.
    mediator->SetTargetQuestCode(std::string("s1"));
    mediator->Show();
    // The tile exists only once Show has run. Its x is still changed in time, because the scroll
    // waits 100 ms and no frame has run yet.
    view->seasonQuestItems["s1"]->transform().SetLocalPosition({30, 0, 0});
    // Both runs are a little longer than the time they cover, 110 ms for the wait and 600 ms for
    // the scroll, so the page has come to rest when it is checked.
    Run(0.11);  // the 100 ms wait
    Run(0.6);   // the 0.5 s scroll
    // daily 400 + special 400 + its x 30 + 100
    EXPECT_NEAR(view->_questsScrollRect->content->localPosition().x, -930, 1e-3);
}

}  // namespace
}  // namespace Halvrek::Testing
