/*
 * Gives a test doubles for the lobby's screens, so that it can check which calls a conductor made
 * on them and in what order. LOBBY_DOUBLE stamps out one mediator type per screen on top of
 * Recording, and the body macro of the same type name adds the overrides that the screen's own
 * interface asks for. LobbyScreenSet ties such a double to the screen's name, to the table that
 * builds it and to the key of its content. Doubles built with the same journal append to one list,
 * so the order of lines across screens is the order of the calls.
 */
#pragma once
// The lobby's screens as recording doubles: every screen the lobby names writes its calls into a
// journal as "<Screen>.<call>" and is registered behind its name. The set's constructor, which makes
// every double's factory, is compiled once in the lobby's test-support library.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/UIFactory.h"

namespace Halvrek::Client::Testing {
// A declaration is enough here because Content() merely names the type in its return value; code
// that calls Content() needs the full definition.
struct ContentEntry;
}

namespace Halvrek::Client::Lobby::Testing {

// Shared by the doubles of one scope, so lines from different screens interleave in call order.
struct Journal {
    std::vector<std::string> lines;
    // Hands over the lines so far and leaves the list empty. A test calls it once to drop the
    // noise of its set-up and again to read just what its own step caused.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Has no members of its own; it exists because the doubles need a view to be constructed. The
// rig's template builder adds it to the root of content whose bytes are "view".
struct ScreenView final : Engine::Cloneable<ScreenView, UI::BaseViewUI> {};

// Initialize, Show and Hide do no more than write their line, so an expected line proves the call
// and nothing about the view. Dispose also hands on to the base class.
class Recording : public UI::BaseMediatorUI<ScreenView> {
public:
    // Inside the initializers the moved names are the parameters, which shadow the members. The
    // journal must not be null, since Note dereferences it unchecked.
    Recording(ScreenView& view, std::shared_ptr<Journal> journal, std::string name)
        : BaseMediatorUI(view), journal(std::move(journal)), name(std::move(name)) {}
    void Initialize() override { Note("Initialize"); }
    void Show() override { Note("Show"); }
    void Hide() override { Note("Hide"); }
    // The line is written before the base class tears down, so it comes ahead of anything that
    // teardown might record.
    void Dispose() override {
        Note("Dispose");
        BaseMediatorUI::Dispose();
    }
    // With the name "Shop" and the call "Show" the line is "Shop.Show".
    void Note(const std::string& call) { journal->lines.push_back(name + "." + call); }
    // Shared ownership keeps the list alive for a double that is disposed late, after other
    // holders have let go of it.
    std::shared_ptr<Journal> journal;
    // The short label given to LOBBY_DOUBLE, not the type's name; the conductor test reads it to
    // compare panel stacks.
    std::string name;
};

// __VA_OPT__ puts the comma after Recording only when an interface follows: ShopPanel with
// IShopPanel becomes ShopPanelMediatorUI : Recording, IShopPanel, while MainLobbyPanel derives
// from Recording alone. The body macro's name is pasted together from Type, so a new screen needs
// its LOBBY_DOUBLE_BODY_ macro even if that is empty, or the pasted name stays in the struct and
// does not compile.
#define LOBBY_DOUBLE(Type, Shown, ...)                                                                                \
    struct Type##MediatorUI final : Recording __VA_OPT__(, ) __VA_ARGS__ {                                        \
        Type##MediatorUI(ScreenView& view, std::shared_ptr<Journal> journal) : Recording(view, std::move(journal), Shown) {} \
        LOBBY_DOUBLE_BODY_##Type                                                                                      \
    };

#define LOBBY_DOUBLE_BODY_MainLobbyPanel
#define LOBBY_DOUBLE_BODY_LoadingLobbyPanel
#define LOBBY_DOUBLE_BODY_PopoutLobbyPanel
#define LOBBY_DOUBLE_BODY_PopupLobbyPanel
#define LOBBY_DOUBLE_BODY_BattleHistoryPanel
#define LOBBY_DOUBLE_BODY_ConsolationPrizeLobbyPanel
#define LOBBY_DOUBLE_BODY_DiscordInvitationLobbyPanel
#define LOBBY_DOUBLE_BODY_TutorialLobbyPanel
#define LOBBY_DOUBLE_BODY_DailyLoginRewardsPanel
#define LOBBY_DOUBLE_BODY_TrophyRoadLobbyPanel
#define LOBBY_DOUBLE_BODY_OptionsLobbyPanel
#define LOBBY_DOUBLE_BODY_LeaderboardLobbyPanel
#define LOBBY_DOUBLE_BODY_WarPassLobbyPanel
#define LOBBY_DOUBLE_BODY_DataWipePopupLobbyPanel
// The two SetFriendlyBattlePanel overloads write "profile" or "invite", so a line tells a battle
// the player offers from one the player accepts. A missing id becomes empty text, as in "(invite
// )".
#define LOBBY_DOUBLE_BODY_NetworkLobbyPanel                                                                            \
    void SetSearchTimeout(int32_t s) override { Note("SetSearchTimeout(" + std::to_string(s) + ")"); }                 \
    void SetFriendlyBattlePanel(const SharedLogic::Messages::PlayerProfileData& p) override {                         \
        Note("SetFriendlyBattlePanel(profile " + p.userId.value_or("") + ")");                                         \
    }                                                                                                                  \
    void SetFriendlyBattlePanel(const OpenFriendlyBattleNetworkPanelSignal& s) override {                             \
        Note("SetFriendlyBattlePanel(invite " + s.invite.roomId.value_or("") + ")");                                   \
    }                                                                                                                  \
    void CancelMatchSearch(bool revoke) override { Note(revoke ? "CancelMatchSearch(1)" : "CancelMatchSearch(0)"); }
// The action is kept so that a test can run it as the player's acceptance. The note looks at the
// member and not at the parameter, which has been moved from by then.
#define LOBBY_DOUBLE_BODY_PrivacyPolicyPanel                                                                           \
    void SetAcceptedAction(std::function<void()> a) override {                                                         \
        accepted = std::move(a);                                                                                       \
        Note(accepted ? "SetAcceptedAction(action)" : "SetAcceptedAction(none)");                                      \
    }                                                                                                                  \
    std::function<void()> accepted;
// Header and description are joined by a bar, as in "InitViewPanel(News|Faster)"; the kept action
// lets a test press the panel's button.
#define LOBBY_DOUBLE_BODY_WhatsNewPanel                                                                                \
    void InitViewPanel(std::string h, std::string d, std::function<void()> a) override {                              \
        button = std::move(a);                                                                                         \
        Note("InitViewPanel(" + h + "|" + d + ")");                                                                    \
    }                                                                                                                  \
    std::function<void()> button;
// The category is written as its enum number, so reordering ShopItemCategory changes the expected
// lines.
#define LOBBY_DOUBLE_BODY_ShopPanel                                                                                    \
    void SetStartPage(ShopItemCategory c) override { Note("SetStartPage(" + std::to_string(static_cast<int>(c)) + ")"); }
// For the tab only its presence is recorded, not which tab was asked for.
#define LOBBY_DOUBLE_BODY_FriendsPanel                                                                                 \
    void SetFriendsSwitcher(std::optional<TabStartup> t) override { Note(t ? "SetFriendsSwitcher(tab)" : "SetFriendsSwitcher(none)"); } \
    void ShowBattleCancelledNotification(SharedLogic::Messages::CancelFriendlyBattleReason r) override {              \
        Note("ShowBattleCancelledNotification(" + std::to_string(static_cast<int>(r)) + ")");                          \
    }
// The line says "SetSwitcher", shorter than the method's name, so a test has to look for
// "Invites.SetSwitcher(tab)".
#define LOBBY_DOUBLE_BODY_FriendsInvitesPanel                                                                          \
    void SetFriendsInvitesSwitcher(std::optional<TabStartup> t) override { Note(t ? "SetSwitcher(tab)" : "SetSwitcher(none)"); }
#define LOBBY_DOUBLE_BODY_FriendlyBattleRequestPopupPanel                                                              \
    void SetupPanel(const FriendlyBattleInvite& i) override { Note("SetupPanel(" + i.roomId.value_or("") + ")"); }
// A missing card code is written as "none", unlike the ids of other doubles, which become empty
// text.
#define LOBBY_DOUBLE_BODY_CollectionLobbyPanel                                                                         \
    void SetSortingType(int32_t i) override { Note("SetSortingType(" + std::to_string(i) + ")"); }                     \
    void SetTargetCardCode(std::optional<std::string> c) override { Note("SetTargetCardCode(" + c.value_or("none") + ")"); } \
    void SetCollectionSwitcher(std::optional<TabStartup> t) override { Note(t ? "SetCollectionSwitcher(tab)" : "SetCollectionSwitcher(none)"); }
#define LOBBY_DOUBLE_BODY_QuestLobbyPanel                                                                              \
    void SetTargetQuestCode(std::optional<std::string> c) override { Note("SetTargetQuestCode(" + c.value_or("none") + ")"); }
// The comma goes before each number but the first: {4, 7} gives "(4,7)" and an empty list gives
// "()".
#define LOBBY_DOUBLE_BODY_BattleVariantsLobbyPanel                                                                     \
    void SetHighlightBattleVariants(std::vector<int32_t> m) override {                                                 \
        std::string t;                                                                                                 \
        for (int32_t v : m) t += (t.empty() ? "" : ",") + std::to_string(v);                                          \
        Note("SetHighlightBattleVariants(" + t + ")");                                                                 \
    }
// Records whether an action came but does not keep it, so a test cannot run it through this
// double.
#define LOBBY_DOUBLE_BODY_TutorialRewardLobbyPanel                                                                     \
    void SetAcceptedAction(std::function<void()> a) override { Note(a ? "SetAcceptedAction(action)" : "SetAcceptedAction(none)"); }
// The two set-up calls keep their callbacks apart, in confirm and choice; a test answers with a
// product to buy or with nullopt to close. The initializer of registered stores each new dialog in
// last, because a dialog opened outside the panel stack cannot be found through the conductor.
// Nothing here clears last when a dialog goes, so read it again after each opening.
#define LOBBY_DOUBLE_BODY_ShopBuyConfirmationPanel                                                                     \
    void InitConfirmPurchase(const PurchasableProduct& p, std::optional<std::string>,                                  \
                             std::function<void(std::optional<PurchasableProduct>)> a) override {                      \
        confirm = std::move(a);                                                                                        \
        Note("InitConfirmPurchase(" + p.productId.value_or("") + ")");                                                 \
    }                                                                                                                  \
    void InitPurchaseAsDefaultItemView(const PurchasableProduct& p, std::function<void(std::optional<PurchasableProduct>)> c) override { \
        choice = std::move(c);                                                                                         \
        Note("InitPurchaseAsDefaultItemView(" + p.productId.value_or("") + ")");                                       \
    }                                                                                                                  \
    void ShowMessage(const std::string& t) override { Note("ShowMessage(" + t + ")"); }                                \
    std::function<void(std::optional<PurchasableProduct>)> confirm;                                                    \
    std::function<void(std::optional<PurchasableProduct>)> choice;                                                     \
    static inline ShopBuyConfirmationPanelMediatorUI* last = nullptr;                                                  \
    bool registered = (last = this, true);
// The two overloads would hide the plain Show of Recording, so the using line brings it back. The
// reward group itself is not recorded, just the header flag; a reward reads
// "ShowReward(rune-fire,auto)" when it hides by itself.
#define LOBBY_DOUBLE_BODY_OpenChestLobbyPanel                                                                          \
    void Show(const std::optional<RewardGroupData>&, bool hideHeader) override { Note(hideHeader ? "ShowGroup(1)" : "ShowGroup(0)"); } \
    void Show(const BaseRewardData& r, bool autoHide) override { Note("ShowReward(" + r.Code.value_or("") + (autoHide ? ",auto)" : ")")); } \
    using Recording::Show;
// The position is left out of the line, so a test cannot check it here.
#define LOBBY_DOUBLE_BODY_InformerLobbyPanel                                                                           \
    void UpdatePanel(const std::string& c, Mathf::Vector3) override { Note("UpdatePanel(" + c + ")"); }

// The second argument is the label that tests compare with, and it may differ from the type, as
// "Chest" does for OpenChestLobbyPanel. A third argument is given where the conductor sets the
// screen up through an interface.
LOBBY_DOUBLE(MainLobbyPanel, "Main")
LOBBY_DOUBLE(LoadingLobbyPanel, "Loading")
LOBBY_DOUBLE(PopoutLobbyPanel, "Popout")
LOBBY_DOUBLE(PopupLobbyPanel, "Popup")
LOBBY_DOUBLE(BattleHistoryPanel, "History")
LOBBY_DOUBLE(ConsolationPrizeLobbyPanel, "Consolation")
LOBBY_DOUBLE(DiscordInvitationLobbyPanel, "Discord")
LOBBY_DOUBLE(TutorialLobbyPanel, "TutorialOverlay")
LOBBY_DOUBLE(DailyLoginRewardsPanel, "Daily")
LOBBY_DOUBLE(TrophyRoadLobbyPanel, "TrophyRoad")
LOBBY_DOUBLE(OptionsLobbyPanel, "Options")
LOBBY_DOUBLE(LeaderboardLobbyPanel, "Leaderboard")
LOBBY_DOUBLE(WarPassLobbyPanel, "WarPass")
LOBBY_DOUBLE(DataWipePopupLobbyPanel, "DataWipe")
LOBBY_DOUBLE(NetworkLobbyPanel, "Network", INetworkLobbyPanel)
LOBBY_DOUBLE(PrivacyPolicyPanel, "Privacy", IPrivacyPolicyPanel)
LOBBY_DOUBLE(WhatsNewPanel, "WhatsNew", IWhatsNewPanel)
LOBBY_DOUBLE(ShopPanel, "Shop", IShopPanel)
LOBBY_DOUBLE(FriendsPanel, "Friends", IFriendsPanel)
LOBBY_DOUBLE(FriendsInvitesPanel, "Invites", IFriendsInvitesPanel)
LOBBY_DOUBLE(FriendlyBattleRequestPopupPanel, "Request", IFriendlyBattleRequestPopupPanel)
LOBBY_DOUBLE(CollectionLobbyPanel, "Collection", ICollectionLobbyPanel)
LOBBY_DOUBLE(QuestLobbyPanel, "Quests", IQuestLobbyPanel)
LOBBY_DOUBLE(BattleVariantsLobbyPanel, "Variants", IBattleVariantsLobbyPanel)
LOBBY_DOUBLE(TutorialRewardLobbyPanel, "TutorialReward", ITutorialRewardLobbyPanel)
LOBBY_DOUBLE(ShopBuyConfirmationPanel, "Buy", IShopBuyConfirmationPanel)
LOBBY_DOUBLE(OpenChestLobbyPanel, "Chest", IOpenChestLobbyPanel)
LOBBY_DOUBLE(InformerLobbyPanel, "Informer", IInformerLobbyPanel)

// Every double behind its name, and in the screen table.
struct LobbyScreenSet {
    // Builds a double from its view and the shared journal.
    UI::ScreenTable table;
    // Maps a screen's name to its double; both conductors are given this table.
    LobbyScreens screens;
    // Content keys in the order of the Add calls.
    std::vector<std::string> keys;

    // Does all three registrations together so that they cannot drift apart. TName is the type a
    // conductor opens by, such as ShopPanel, and TMediator is its double, ShopPanelMediatorUI. The
    // key is built from the provider's own TypeName, with the mediator suffix cut and "UI/" put in
    // front.
    template <class TName, class TMediator>
    void Add() {
        table.Add<TMediator, ScreenView&, Journal>();
        screens.Register<TName, TMediator>();
        keys.push_back("UI/" + Client::Extensions::StringExtensions::RemoveMediatorUIPart(TemplatesProvider::TypeName<TMediator>()));
    }
    LobbyScreenSet();
    // The rig calls this while its members are still being built, right after the set, so the
    // constructor has to have added the screens by then.
    [[nodiscard]] std::vector<Client::Testing::ContentEntry> Content() const;

private:
    // The constructor's halves, compiled apart: each double's factory is a template instantiation.
    void AddFirstHalf();
    void AddSecondHalf();
};

}  // namespace Halvrek::Client::Lobby::Testing
