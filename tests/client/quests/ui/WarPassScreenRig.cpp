// The war pass screen test's set-up, compiled once.
#include "tests/client/quests/ui/WarPassScreenRig.h"

namespace Halvrek::Testing::WarPassScreenRig {

// Notes the factor without applying it, then asks the source for a view per row. Data index and
// cell index are equal because nothing is recycled. A source must have been set first.
void RowList::ReloadData(float factor) {
    reloads.push_back(factor);
    // Forgets the old pointers only. The objects behind them stay in the world, since nothing here
    // destroys them.
    cells.clear();
    const int32_t n = source->GetNumberOfCells(*this);
    for (int32_t i = 0; i < n; ++i) cells.push_back(source->GetCellView(*this, i, i));
}

// Picks the cell by the template's dynamic type: a level template gives a level cell, and any
// other template falls through to the repeatable one. The template's values are not copied; each
// call builds a new object with its roots, animation player and progress end filled in.
RecycledCellView* RowList::GetCellView(const RecycledCellView& t) {
    if (dynamic_cast<const WarPassItemUI*>(&t)) {
        auto& o = world.CreateUIObject("LevelCell");
        auto& cell = o.AddComponent<WarPassItemUI>();
        cell._freeRewardRoot = &world.CreateUIObject("Free").transform();
        cell._premiumRewardRoot = &world.CreateUIObject("Premium").transform();
        cell._activeLevelUnlockAnimation = &o.AddComponent<Client::Progression::AnimationClipPlayer>();
        cell._endCurrentProgress = &world.CreateUIObject("End").transform();
        return &cell;
    }
    auto& o = world.CreateUIObject("RepeatableCell");
    auto& cell = o.AddComponent<WarPassRepeatableItemUI>();
    // A repeatable cell has a single reward, hence one root instead of a free and a premium one.
    cell._reawardRoot = &world.CreateUIObject("Root").transform();
    cell._activeLevelUnlockAnimation = &o.AddComponent<Client::Progression::AnimationClipPlayer>();
    cell._endCurrentProgress = &world.CreateUIObject("End").transform();
    return &cell;
}

// Declares the signals and builds the two templates. No season, view or mediator exists yet;
// StartSeason and Open add those.
WarPassScreenTest::WarPassScreenTest() {
    rig.Declare<Client::CloseWarPassPanelSignal>();
    rig.Declare<Client::Lobby::ShowIssueCardAnimationSignal>();
    cards = &rig.Listen<Client::Lobby::ShowIssueCardAnimationSignal>();
    rig.Declare<Client::Lobby::ShowIssueEmojiAnimationSignal>();
    rig.Declare<Client::Lobby::ShowIssueRuneAnimationSignal>();
    auto& lt = world.CreateUIObject("LevelTemplate");
    levelTemplate = &lt.AddComponent<WarPassItemUI>();
    levelTemplate->_rootLayoutElement = &lt.AddComponent<Client::Progression::UILayoutElement>();
    // Tests rely on these widths: a level record is 300 long and the repeatable one 400, so row 3
    // starts at 3 × 300 = 900.
    levelTemplate->_rootLayoutElement->minWidth = 300;
    auto& rt = world.CreateUIObject("RepeatableTemplate");
    repeatableTemplate = &rt.AddComponent<WarPassRepeatableItemUI>();
    repeatableTemplate->_rootLayoutElement = &rt.AddComponent<Client::Progression::UILayoutElement>();
    repeatableTemplate->_rootLayoutElement->minWidth = 400;
    world.screen.width = 1000;
    world.screen.height = 600;
}

WarPassScreenTest::~WarPassScreenTest() = default;

// Goes before Open, which shows the panel at once from whatever season is installed. The 50 is the
// token step of the repeatable reward. Tokens are left to the test, to be set after this call.
void WarPassScreenTest::StartSeason(std::vector<int32_t> rows) {
    rig.UseSeason(std::move(rows), 50);
    rig.Install();
}

// Fills in the view's fields first, then creates, initializes and shows the mediator in that
// order. Values that the first show should see, such as tokens or quest counts, must be set before
// this call.
void WarPassScreenTest::Open() {
    auto& root = world.CreateUIObject("WarPassPanel");
    view = &root.AddComponent<WarPassLobbyPanelViewUI>();
    auto& content = world.CreateUIObject("Content");
    content.transform().SetParent(&root.transform());
    view->_scrollRect = &content.AddComponent<::Halvrek::UI::ScrollRect>();
    view->_scrollRect->content = dynamic_cast<Engine::RectTransform*>(&content.transform());
    // Wide enough for the longest season used: 13 rows of 300 plus 400 make 4300, and the screen
    // is 1000 wide, so there is room to scroll.
    view->_scrollRect->content->sizeDelta = {5000, 400};
    // The list and the two displays are the fixture's own members, so a test reads back what the
    // panel did to them.
    view->_scroller = &list;
    view->_messageDisplayUi = &messages;
    view->_currencyDisplayUi = &currency;
    view->_newRewardBadge = &world.CreateUIObject("Badge");
    view->_newRewardCountText = &world.CreateUIObject("BadgeText").AddComponent<::Halvrek::UI::Text>();
    view->_seasonTimeLeftText = &world.CreateUIObject("TimeLeft").AddComponent<::Halvrek::UI::Text>();
    view->_backgroundAnimation = &root.AddComponent<Client::Progression::AnimationClipPlayer>();
    auto& nav = world.CreateUIObject("SeasonNav");
    view->_seasonsNavigationButton = &nav.AddComponent<SeasonsNavigationButtonUI>();
    // The fixture passes itself as the source of cell templates. The services are its members too,
    // so they have to outlive the mediator.
    mediator = std::make_unique<Mediator>(*view, Mediator::Services{rig.warPass, navigation, rewards, quests, rig.hub, music, uiAudio,
                                                                     rig.resources, tutorial, *this, rig, panels, routines, tweens});
    mediator->Initialize();
    mediator->Show();
}

// Runs the loop that the world, tweens and routines share, so one call moves them all by n × dt
// seconds.
void WarPassScreenTest::Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) rig.loop.RunFrame(dt);
}

}  // namespace Halvrek::Testing::WarPassScreenRig
