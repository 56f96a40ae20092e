// The emoji panel's mediator and view over the real emoji commands, the deck strip and the grid.
#include "client/social/emoji/EmojiPanelMediatorUI.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "client/shell/util/LocalizationTable.h"
#include "tests/client/social/emoji/EmojiScreenRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using Client::Collection::CollectionTabType;
using Client::Collection::DeckHeaderAction;
using Category = SharedLogic::Shop::ShopItemCategory;

struct Conductor final : IEmojiPanelConductor {
    void ClosePanel() override { ++closes; }
    void OpenShopPanel(Category c) override { shops.push_back(c); }
    void OpenConfirmationCollectionPanel(std::function<void(bool)> cb, Client::Collection::ConfirmationCollectionConfig c) override {
        pending = std::move(cb);
        confirmations.push_back(c.MainLocalizationKey + "/" + c.PanelTypeLocalizationKey);
    }
    void OpenCollectionInsteadTop(Client::Collection::TabStartup<CollectionTabType> s) override { collection = s; }
    void Answer(bool yes) {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb(yes);
    }
    int closes = 0;
    std::vector<Category> shops;
    std::vector<std::string> confirmations;
    std::function<void(bool)> pending;
    std::optional<Client::Collection::TabStartup<CollectionTabType>> collection;
};

struct Header final : Client::Collection::IDeckHeaderMenu {
    void SetInteractButton(ButtonType t) override { interactable[t] = true; }
    void SetNotInteractButton(ButtonType t) override { interactable[t] = false; }
    bool ContextMenuIsOpened() const override { return open; }
    void OpenContextMenu() override { open = true; }
    void CloseContextMenu() override { open = false; }
    void SetContextMenuAsLastParent(Engine::Transform*) override {}
    std::map<ButtonType, bool> interactable;
    bool open = false;
};

struct Switcher final : Client::Collection::ICollectionSwitcher {
    void OpenTab(CollectionTabType t) override { opened.push_back("open:" + std::to_string(static_cast<int>(t))); }
    void OpenTabSmooth(CollectionTabType a, CollectionTabType b) override {
        opened.push_back("smooth:" + std::to_string(static_cast<int>(a)) + std::to_string(static_cast<int>(b)));
    }
    void SetActiveTabNotification(CollectionTabType, bool) override {}
    void SetNotificationText(CollectionTabType, const std::string&) override {}
    std::vector<std::string> opened;
};

struct Prefs final : Client::Collection::IIntPreferences {
    int32_t GetInt(const std::string& key, int32_t d) const override {
        auto it = values.find(key);
        return it == values.end() ? d : it->second;
    }
    void SetInt(const std::string& key, int32_t v) override { values[key] = v; }
    std::map<std::string, int32_t> values;
};

struct Currencies final : IPlayerCurrencies, ICurrencyDisplay {
    int32_t Gold() const override { return 1234; }
    int32_t Gems() const override { return 56; }
    void UpdateGoldAndGems(int32_t g, int32_t m) override { shown = {g, m}; }
    std::pair<int32_t, int32_t> shown{};
};

struct FirstRandom final : Client::Services::ISharedRandom {
    int32_t Range(int32_t min, int32_t) override { return min; }
};

struct NoRewards final : IEmojiRewardSources {
    bool TryGetProductWithEmoji(const std::string&) const override { return false; }
    bool TryGetArenaAndRewardIndexWithEmoji(const std::string&, int32_t&, int32_t&) const override { return false; }
    bool TryGetLevelIndexWithEmojiCurrentSeason(const std::string&, int32_t&, bool&) const override { return false; }
    bool TryGetLevelIndexWithEmojiPrevSeason(const std::string&, int32_t&, bool&) const override { return false; }
};

class EmojiPanelTest : public ::testing::Test {
protected:
    EmojiPanelTest() {
        auto& table = Client::LocalizationTable::Current();
        table.SetText("LockedInBattleTutorial", "Finish the battle tutorial first");
        presets._presets = {"Undefined, Undefined,Undefined"};
    }
    ~EmojiPanelTest() override {
        if (mediator) mediator->Dispose();
        Client::LocalizationTable::Current().Clear();
    }

    EmojiPanelViewUI& BuildView() {
        auto& root = rig.Child("EmojiPanel", rig.widgets.sceneRoot.transform(), {}, {1920, 1080});
        auto& view = root.AddComponent<EmojiPanelViewUI>();
        view._sortText = &rig.Child("Sort", root.transform()).AddComponent<UI::Text>();
        view._currencyText = &rig.Child("Gold", root.transform()).AddComponent<UI::Text>();
        view._dragRoot = &rig.Child("DragRoot", root.transform()).transform();
        auto& grid = rig.Child("Grid", root.transform(), {0, -600, 0}, {800, 400});
        view.contentView = &grid.AddComponent<EmojiContentViewUI>();
        auto& scroll = grid.AddComponent<UI::ScrollRect>();
        view.contentView->_scrollRect.Set(*view.contentView, &scroll);
        auto& content = rig.Child("Content", grid.transform(), {}, {800, 400});
        scroll.content = dynamic_cast<Engine::RectTransform*>(&content.transform());
        view.contentView->_content.Set(*view.contentView, scroll.content);
        view._deckHeader = &header;
        view._deckList = rig.listView;
        view._currencyDisplayUI = &currencies;
        view._fakeEmoji.fakeEmoji = &rig.Child("Fake", root.transform()).transform();
        view._fakeTooltip._root = &rig.Child("FakeTooltip", root.transform()).transform();
        view._collectionSwitcher = &switcher;
        view._notificationGO = &rig.Child("Notification", root.transform());
        view._notificationAnimation = &view._notificationGO->AddComponent<Engine::Animation>();
        view._notificationAnimation->clips = {{"show", 1.0f}};
        view._notificationText = &rig.Child("NotificationText", root.transform()).AddComponent<UI::Text>();
        view._bottomPartRectTransform =
            dynamic_cast<Engine::RectTransform*>(&rig.Child("Bottom", root.transform(), {0, 100, 0}, {1920, 300}).transform());
        view._tooltipObservableRoot = &rig.Child("TooltipRoot", root.transform()).transform();
        return view;
    }
    EmojiPanelMediatorUI& Open(float width = 1920, float height = 1080) {
        if (mediator) mediator->Dispose();
        view = &BuildView();
        EmojiPanelMediatorUI::Services s;
        s.conductorUI = &conductor;
        s.playerResourceDirector = &currencies;
        s.dragController = &rig.drag;
        s.emojiPlayerDecks = &rig.decks;
        s.emojiDirector = &rig.director;
        s.presets = &presets;
        s.random = &random;
        s.rewards = &rewards;
        s.emojiFactory = &rig.factory;
        s.audioController = &rig.audio;
        s.prefs = &prefs;
        s.loop = &rig.widgets.rig.loop;
        s.screenWidth = width;
        s.screenHeight = height;
        mediator.emplace(*view, s);
        mediator->Initialize();
        mediator->Show();
        rig.Frames(10);
        return *mediator;
    }

    EmojiScreenRig rig;
    Conductor conductor;
    Header header;
    Switcher switcher;
    Prefs prefs;
    Currencies currencies;
    FirstRandom random;
    NoRewards rewards;
    EmojiPresetsAsset presets;
    EmojiPanelViewUI* view = nullptr;
    std::optional<EmojiPanelMediatorUI> mediator;
};

TEST_F(EmojiPanelTest, ShowFillsCurrenciesStripAndGridAndTheSortCounterSurvivesInThePreferences) {
    auto& panel = Open();
    EXPECT_EQ(currencies.shown, (std::pair<int32_t, int32_t>{1234, 56}));
    EXPECT_EQ(view->_currencyText->text, "1234");
    EXPECT_NE(rig.SlotItem(0, 0), nullptr);
    EXPECT_NE(panel.ContentController().View("e"), nullptr);
    EXPECT_FALSE(header.interactable[Client::Collection::IDeckHeaderUI::ButtonType::Paste]);
    EXPECT_EQ(view->_sortText->text, "TYPE");
    panel.OnClickNavigationButton(EmojiAction::OnClickSort);
    EXPECT_EQ(view->_sortText->text, "RARITY");
    panel.OnClickNavigationButton(EmojiAction::OnClickSort);
    panel.OnClickNavigationButton(EmojiAction::OnClickSort);
    panel.Dispose();
    EXPECT_EQ(prefs.values[EmojiPanelMediatorUI::EmojiSortTypeKey], 4);
    Open();
    EXPECT_EQ(view->_sortText->text, "RARITY");
}

TEST_F(EmojiPanelTest, CopyPasteAndClearGoThroughConfirmationsAndDoNothingWhenThereIsNothingToDo) {
    auto& panel = Open();
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPaste);  // empty buffer
    EXPECT_TRUE(conductor.confirmations.empty());
    header.open = true;
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickCopy);
    EXPECT_EQ(rig.decks.CopyBuffer(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(header.interactable[Client::Collection::IDeckHeaderUI::ButtonType::Paste]);
    EXPECT_TRUE(rig.listView->List().IsNotificationRunning());
    EXPECT_FALSE(header.open);

    rig.listView->List().OnClickDeckTab.Invoke(1);
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickCopy);  // empty deck: nothing
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickClear);
    EXPECT_TRUE(conductor.confirmations.empty());
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPaste);
    ASSERT_EQ(conductor.confirmations, std::vector<std::string>{"Paste/Paste"});
    conductor.Answer(false);
    EXPECT_EQ(rig.Deck(1), (std::vector<std::string>{"-", "-", "-", "-"}));
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPaste);
    conductor.Answer(true);
    EXPECT_EQ(rig.Deck(1), (std::vector<std::string>{"a", "b", "-", "-"}));

    panel.OnClickHeaderButton(DeckHeaderAction::OnClickClear);
    EXPECT_EQ(conductor.confirmations.back(), "Clear/Clear");
    conductor.Answer(true);
    EXPECT_EQ(rig.Deck(1), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "-", "-"}));
}

TEST_F(EmojiPanelTest, TheBattleTutorialLockShowsItsMessageAndOpensNothing) {
    auto& panel = Open();
    rig.decks.CopyDeck(rig.decks.GetCurrentSlots());
    rig.tutorial.can = false;
    for (auto action : {DeckHeaderAction::OnClickPreset, DeckHeaderAction::OnClickMenu, DeckHeaderAction::OnClickCopy,
                        DeckHeaderAction::OnClickPaste, DeckHeaderAction::OnClickClear}) {
        view->_notificationText->text.clear();
        panel.OnClickHeaderButton(action);
        EXPECT_EQ(view->_notificationText->text, "Finish the battle tutorial first");
    }
    EXPECT_TRUE(conductor.confirmations.empty());
    EXPECT_FALSE(header.open);
}

TEST_F(EmojiPanelTest, AConfirmedPresetWritesTheProposalIntoTheCurrentDeck) {
    auto& panel = Open();
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPreset);
    ASSERT_EQ(conductor.confirmations, std::vector<std::string>{"Presets/Generate"});
    conductor.Answer(true);
    const auto deck = rig.Deck(0);
    EXPECT_EQ(deck[3], "-");
    std::set<std::string> chosen(deck.begin(), deck.begin() + 3);
    EXPECT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen.count("-"), 0u);
    EXPECT_EQ(chosen.count("locked"), 0u);

    presets._presets.clear();  // nothing to propose: the deck stays
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPreset);
    conductor.Answer(true);
    EXPECT_EQ(rig.Deck(0), deck);
}

TEST_F(EmojiPanelTest, NavigationTabsAndTheSwitcher) {
    auto& panel = Open();
    panel.OnClickNavigationButton(EmojiAction::OnClickBack);
    panel.OnClickNavigationButton(EmojiAction::OnClickHome);
    panel.OnClickNavigationButton(EmojiAction::OnClickGold);
    panel.OnClickNavigationButton(EmojiAction::OnClickGems);
    for (auto nothing : {EmojiAction::OnClickUse, EmojiAction::OnClickRemove, EmojiAction::OnClickShowEmojisInBattle,
                         EmojiAction::OnClickHideEmojisInBattle})
        panel.OnClickNavigationButton(nothing);
    EXPECT_EQ(conductor.closes, 2);
    EXPECT_EQ(conductor.shops, (std::vector<Category>{Category::Gold, Category::Gems}));

    panel.OnClickTabButton(CollectionTabType::Emoji);
    EXPECT_FALSE(conductor.collection);
    panel.OnClickTabButton(CollectionTabType::Collection);
    ASSERT_TRUE(conductor.collection);
    EXPECT_EQ(conductor.collection->OldCollectionTab, CollectionTabType::Emoji);
    EXPECT_EQ(conductor.collection->NewCollectionTab, CollectionTabType::Collection);

    panel.SetCollectionSwitcher(Client::Collection::TabStartup<CollectionTabType>{CollectionTabType::Collection, CollectionTabType::Emoji});
    panel.SetCollectionSwitcher(std::nullopt);
    EXPECT_EQ(switcher.opened, (std::vector<std::string>{"smooth:01", "open:1"}));
}

TEST_F(EmojiPanelTest, TheBottomPartShrinksOnNarrowScreensAndNotificationsRestart) {
    Open(1920, 1080);
    EXPECT_EQ(view->_bottomPartRectTransform->sizeDelta.y, 300);
    Open(1600, 1200);
    EXPECT_EQ(view->_bottomPartRectTransform->sizeDelta.y, 260);
    EXPECT_EQ(view->_bottomPartRectTransform->localPosition().y, 80);

    view->ShowNotification("one");
    rig.Frames(3);
    view->ShowNotification("two");
    EXPECT_EQ(view->_notificationText->text, "two");
    EXPECT_TRUE(view->_notificationGO->activeSelf());
    rig.Frames(6);
    EXPECT_TRUE(view->_notificationGO->activeSelf());  // restarted: one full second from the second text
    rig.Frames(6);
    view->_notificationAnimation->clips.clear();
    view->ShowNotification("three");
    EXPECT_FALSE(view->_notificationGO->activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing
