// The emoji panel tests' fixture, compiled once for both test files.
#include "tests/client/social/emoji/EmojiPanelRig.h"

#include "client/shell/util/LocalizationTable.h"

namespace Halvrek::Testing::EmojiPanel {

// Runs before each test, as gtest builds a new fixture object for each. The three-position pattern
// is what the preset test relies on, and the pattern parser tolerates the blank after the comma.
EmojiPanelTest::EmojiPanelTest() {
    auto& table = Client::LocalizationTable::Current();
    table.SetText("LockedInBattleTutorial", "Finish the battle tutorial first");
    presets._presets = {"Undefined, Undefined,Undefined"};
}

// The mediator is disposed here while the rig, the fakes and the view still exist, since members
// are destroyed only after this body. It is empty if the test never called Open. Clearing the
// shared table keeps this fixture's texts out of later tests.
EmojiPanelTest::~EmojiPanelTest() {
    if (mediator) mediator->Dispose();
    Client::LocalizationTable::Current().Clear();
}

// Wires by hand the references the mediator will use, so it must finish before the mediator is
// built. Each call adds another root to the rig's world and returns its new view.
EmojiPanelViewUI& EmojiPanelTest::BuildView() {
    auto& root = rig.Child("EmojiPanel", rig.widgets.sceneRoot.transform(), {}, {1920, 1080});
    auto& view = root.AddComponent<EmojiPanelViewUI>();
    view._sortText = &rig.Child("Sort", root.transform()).AddComponent<UI::Text>();
    view._currencyText = &rig.Child("Gold", root.transform()).AddComponent<UI::Text>();
    view._dragRoot = &rig.Child("DragRoot", root.transform()).transform();
    // Placed 600 units below the origin, clear of the deck list, which lies around the origin.
    auto& grid = rig.Child("Grid", root.transform(), {0, -600, 0}, {800, 400});
    view.contentView = &grid.AddComponent<EmojiContentViewUI>();
    auto& scroll = grid.AddComponent<UI::ScrollRect>();
    view.contentView->_scrollRect.Set(*view.contentView, &scroll);
    auto& content = rig.Child("Content", grid.transform(), {}, {800, 400});
    // The scroll content must be a RectTransform; it is set first because the content view takes
    // the same pointer from scroll.content below.
    scroll.content = dynamic_cast<Engine::RectTransform*>(&content.transform());
    view.contentView->_content.Set(*view.contentView, scroll.content);
    view._deckHeader = &header;
    // The list belongs to the rig and is not rebuilt, so successive panels in one test share it.
    view._deckList = rig.listView;
    view._currencyDisplayUI = &currencies;
    view._fakeEmoji.fakeEmoji = &rig.Child("Fake", root.transform()).transform();
    view._fakeTooltip._root = &rig.Child("FakeTooltip", root.transform()).transform();
    view._collectionSwitcher = &switcher;
    view._notificationGO = &rig.Child("Notification", root.transform());
    view._notificationAnimation = &view._notificationGO->AddComponent<Engine::Animation>();
    // The one-second clip sets how long a notification stays visible.
    view._notificationAnimation->clips = {{"show", 1.0f}};
    view._notificationText = &rig.Child("NotificationText", root.transform()).AddComponent<UI::Text>();
    view._bottomPartRectTransform =
        dynamic_cast<Engine::RectTransform*>(&rig.Child("Bottom", root.transform(), {0, 100, 0}, {1920, 300}).transform());
    view._tooltipObservableRoot = &rig.Child("TooltipRoot", root.transform()).transform();
    return view;
}

// Replaces a panel that is already open. The returned reference points into the optional, so a
// later Open leaves it dangling; take the new one instead.
EmojiPanelMediatorUI& EmojiPanelTest::Open(float width, float height) {
    // A test may have disposed this mediator itself, so Dispose has to bear a second call.
    if (mediator) mediator->Dispose();
    view = &BuildView();
    EmojiPanelMediatorUI::Services s;
    s.conductorUI = &conductor;
    // The same object supplies the amounts here and receives them as the view's currency display.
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
    // Gives work that runs on the loop a few frames before the test looks at the view.
    rig.Frames(10);
    return *mediator;
}

}  // namespace Halvrek::Testing::EmojiPanel
