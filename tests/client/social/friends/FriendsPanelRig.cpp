// The friends panel tests' fixture, compiled once for both test files, and the friends signals' declaration
// the friends fixtures share.
#include "tests/client/social/friends/FriendsPanelRig.h"

#include "client/connection/HubsDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/LocalizationTable.h"

namespace Halvrek::Testing::FriendsRig {

// Works on whichever hub it is given, so other fixtures can use it. The constructor below calls it
// before it builds the director on the same hub.
void DeclareFriendsSignals(Signals::SignalHub& signals) {
    signals.DeclareSignal<Client::Network::RequestFriendArrivedSignal>();
    signals.DeclareSignal<Client::Network::FriendlyBattleRequestArrivedSignal>();
    signals.DeclareSignal<M::CancelBattleInviteSignal>();
    signals.DeclareSignal<M::RevokeBattleInviteSignal>();
    signals.DeclareSignal<Client::ActiveQuestsUpdateSignal>();
    signals.DeclareSignal<FriendsCountChangedSignal>();
    signals.DeclareSignal<OpenFriendlyBattleNetworkPanelSignal>();
}

// Builds from the inside out: signals and director, texts, row template, view, and last the
// mediator that needs them all. When the body ends the panel is initialized but not shown, so a
// test can still script the hub before calling Run.
FriendsPanelTest::FriendsPanelTest() {
    DeclareFriendsSignals(signals);
    director = std::make_unique<FriendsDirector>(hub, signals, routines, me);
    // This table outlives the fixture, which is why the destructor clears it. Keys not set here,
    // such as those of the share texts, appear in the expectations as the bare key.
    auto& table = Client::LocalizationTable::Current();
    table.SetText(FriendsPanelMediatorUI::ExistsFriendLocalizationKey, "exists");
    table.SetText("Friends/ErrorFriendlyBattle/InBattle", "in battle");
    table.SetText("Friends/ErrorFriendlyBattle/TimeOut", "timed out");
    table.SetText("Friends/YourId", "Your id");

    auto& rowObject = rig.world.CreateUIObject("FriendItemUI");
    rowTemplate = &rowObject.AddComponent<FriendPlayerItemUI>();
    // The template is only a pattern to copy. The list activates each row when it hands it out, so
    // the template itself never counts as a visible row.
    rowObject.SetActive(false);

    auto& root = rig.world.CreateUIObject("FriendsPanel");
    view = &root.AddComponent<FriendsPanelViewUI>();
    // Hangs each part under the panel's root and returns the object, so that a component can be
    // added in the same expression.
    auto child = [&](const char* name) -> Engine::GameObject& {
        auto& o = rig.world.CreateUIObject(name);
        o.transform().SetParent(&root.transform());
        return o;
    };
    view->_emptyListText = &child("Empty");
    view->_loader = &child("Loader");
    view->_userIdText = &child("UserId").AddComponent<UI::Text>();
    view->_inputUserId = &child("Input").AddComponent<UI::InputField>();
    view->_countFriends = &child("Count").AddComponent<UI::Text>();
    view->_countFriendsOnline = &child("Online").AddComponent<UI::Text>();
    view->_notificationGO = &child("Notification");
    view->_notificationAnimation = &view->_notificationGO->AddComponent<Engine::Animation>();
    view->_notificationAnimation->clips = {{"show", 1}};
    view->_notificationText = &child("NotificationText").AddComponent<UI::Text>();
    view->_selectedFriendCancelButton = &child("Cancel");
    view->_friendsScroller = &list;
    rig.Frame();  // the view starts

    // The services are plain pointers to fixture members. The panel is the last member declared,
    // so it is destroyed before the objects it points to.
    FriendsPanelMediatorUI::Services s;
    s.conductorUI = &conductor;
    s.friendsDirector = director.get();
    s.playerData = &me;
    s.platform = &platform;
    s.gameDirector = &rooms;
    s.signalBus = &signals;
    s.rowTemplate = rowTemplate;
    // The mediator needs the view made in this body, so it cannot be built with the other members
    // and waits in an optional.
    panel.emplace(*view, s);
    panel->Initialize();
}

// Runs for tests that have already disposed the panel too. Disposing here happens while every
// member is still alive.
FriendsPanelTest::~FriendsPanelTest() {
    panel->Dispose();
    Client::LocalizationTable::Current().Clear();
}

// Replaces the hub's whole answer. A panel already on show learns of it only when it loads again,
// for example through Run.
void FriendsPanelTest::SetFriends(std::vector<M::FriendState> friends) {
    M::FriendStates states;
    for (auto& f : friends) states.friendStates->emplace_back(f);
    hub.friends = states;
}

// The frame lets the loading coroutines finish. Calling it again refreshes a panel that is already
// shown.
void FriendsPanelTest::Run() {
    panel->Show();
    rig.Frame();
}

std::vector<std::string> FriendsPanelTest::Order() const {
    std::vector<std::string> out;
    for (const auto& d : panel->FriendsData()) out.push_back(d->UserId);
    return out;
}

// A recycled row may keep the record of an earlier reload, so inactive rows are skipped. The
// result is null when no visible row has the id, and callers that use it directly need the friend
// to be listed.
FriendPlayerItemUI* FriendsPanelTest::RowOf(const std::string& id) {
    for (FriendPlayerItemUI* row : list.rows)
        if (row->gameObject().activeSelf() && row->Data() && row->Data()->UserId == id) return row;
    return nullptr;
}

// Goes through the signal hub as an arriving request would, with only the sender filled in. It
// runs no frame and does not reload the panel.
void FriendsPanelTest::Invite(const std::string& from) {
    M::FriendlyBattleInvite i;
    i.sourceUserId = from;
    signals.Fire(Client::Network::FriendlyBattleRequestArrivedSignal{i});
}

}  // namespace Halvrek::Testing::FriendsRig
