#pragma once
// The two small screens of social events that arrive while the lobby is open: the friend notification
// banner on the top layer (an incoming friendly-battle invitation or friend request, shown for a short
// time, a tap leading to the matching screen) and the invite popup on the lobby's stack, with which the
// player accepts or declines an invitation.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/collection/DragController.h"
#include "client/social/friends/FriendsPanelMediatorUI.h"
#include "client/social/friends/LobbyFriendsProvider.h"
#include "client/ui/common/Buttons.h"
#include "client/ui/top/FriendNotificationPanel.h"

namespace Halvrek::Client::Social {

using UINavigationAction = Halvrek::UI::Common::Navigation::UINavigationAction;

// A conductor layer's top panel.
class IPanelLayer {
public:
    virtual ~IPanelLayer() = default;
    virtual void ClosePanel() = 0;
};

// What a tap on the banner asks of the lobby (its two signals).
class IFriendNotificationRoutes {
public:
    virtual ~IFriendNotificationRoutes() = default;
    virtual void OpenFriendlyInvitesFromNotification() = 0;
    virtual void OpenFriendlyBattleRequestPopupFromNotification(const std::optional<SharedLogic::Messages::FriendlyBattleInvite>& invite) = 0;
};

class FriendlyNotificationPanelViewUI final : public Engine::Cloneable<FriendlyNotificationPanelViewUI, UI::BaseViewUI> {
public:
    Collection::AppearanceAndHiding* _rootPopup = nullptr;
    Halvrek::UI::Image* _popupAvatarImage = nullptr;
    Halvrek::UI::Text* _nicknameText = nullptr;
    Halvrek::UI::Text* _descriptionText = nullptr;
    float _visibleTime = 0.18f;
    std::vector<FriendPanelButton*> _friendButtons;
    SharedLogic::Event<FriendPanelAction> OnClickPanelButton;

    void Setup(const std::string& avatar, const std::string& nickname, const std::string& text);
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    void ShowFriendNotification(std::function<void()> onComplete);
    void HideHardFriendNotification();
    [[nodiscard]] bool Visible() const { return routine_.task.has_value() && !routine_.task->IsCompleted(); }
    void Start() override;
    void OnDestroy() override;

private:
    struct Routine {
        Routine() = default;
        Routine(const Routine&) {}
        Routine& operator=(const Routine&) { return *this; }
        std::optional<Tasks::Task<void>> task;
        // Set once the routine reaches its hide: the completion may destroy this view from inside the
        // routine, whose frame must then stay until the routine has returned.
        bool finishing = false;
        std::vector<std::pair<FriendPanelButton*, SharedLogic::Event<FriendPanelAction>::Token>> buttons;
    } routine_;
};

// The top layer opens it by the top layer's contract of the same name.
class FriendlyNotificationPanelMediatorUI final : public UI::BaseMediatorUI<FriendlyNotificationPanelViewUI>,
                                                  public IFriendNotificationPanel,
                                                  public Halvrek::UI::Common::FriendlyNotificationPanelMediatorUI {
public:
    enum class NotificationType : uint8_t { FriendlyBattle = 0, FriendRequest = 1 };
    static constexpr const char* FriendlyBattleLocalizationKey = "Friends/Notification/CallsToBattle";
    static constexpr const char* FriendRequestLocalizationKey = "Friends/Notification/FriendsRequest";
    struct Services {
        std::function<std::string(int32_t)> avatarIcon;  // UIDataProvider.GetAvatarIcon
        IPanelLayer* topUIConductor = nullptr;
        FriendsDirector* friendsDirector = nullptr;
        IFriendNotificationRoutes* routes = nullptr;
    };

    FriendlyNotificationPanelMediatorUI(FriendlyNotificationPanelViewUI& view, Services services) : BaseMediatorUI(view), s_(std::move(services)) {}
    ~FriendlyNotificationPanelMediatorUI() override { Unsubscribe(); }

    void ShowFriendlyBattleNotification(const SharedLogic::Messages::FriendlyBattleInvite& invite) override { Present(invite, false); }
    void ShowFriendRequestNotification(const SharedLogic::Messages::FriendInvite& request) override { Present(request, false); }
    void RestartPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) override { Present(invite, true); }
    void RestartPanel(const SharedLogic::Messages::FriendInvite& request) override { Present(request, true); }
    void Show() override;
    void Dispose() override;
    void OnClickPanelButton(FriendPanelAction action);
    [[nodiscard]] NotificationType ActiveType() const { return activeType; }

private:
    void Present(const SharedLogic::Messages::FriendlyBattleInvite& invite, bool restart);
    void Present(const SharedLogic::Messages::FriendInvite& request, bool restart);
    void Display(const std::string& avatar, const std::string& nickname, const char* key, bool restart);
    void Unsubscribe();

    Services s_;
    NotificationType activeType = NotificationType::FriendlyBattle;
    std::optional<SharedLogic::Event<FriendPanelAction>::Token> buttonToken_;
    int cancelledToken_ = 0;
};

class FriendlyBattleRequestPopupPanelViewUI final : public Engine::Cloneable<FriendlyBattleRequestPopupPanelViewUI, UI::BaseViewUI> {
public:
    Halvrek::UI::Image* _avatarImage = nullptr;
    Halvrek::UI::Text* _nicknameText = nullptr;
    Halvrek::UI::Image* _gameModeImage = nullptr;
    Halvrek::UI::Text* _gameModeText = nullptr;
    Halvrek::UI::Text* _mapNameText = nullptr;
    std::vector<Halvrek::UI::Common::Navigation::NavigationButton*> _navigationButtons;
    SharedLogic::Event<UINavigationAction> OnClickNavigationButton;

    void Setup(const std::string& avatar, const std::string& nickname, const std::string& modeSprite, const std::string& modeName,
               const std::string& mapName);
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    void Start() override;

private:
    struct Bound {
        Bound() = default;
        Bound(const Bound&) {}
        Bound& operator=(const Bound&) { return *this; }
        bool done = false;
    } bound_;
};

class FriendlyBattleRequestPopupPanelMediatorUI final : public UI::BaseMediatorUI<FriendlyBattleRequestPopupPanelViewUI>,
                                                        public Client::Lobby::IFriendlyBattleRequestPopupPanel {
public:
    struct Services {
        std::function<std::string(int32_t)> avatarIcon;                       // UIDataProvider.GetAvatarIcon
        std::function<std::string(const std::string&)> battleVariantSprite;  // LobbySpritesProvider
        std::function<std::string(const std::string&)> mapName;              // LocalizationHelper.GetMapNameLocalization
        IPanelLayer* lobbyConductorUI = nullptr;
        // Closes the top layer's friend notification when one is open.
        std::function<void()> closeFriendNotification;
        FriendsDirector* friendsDirector = nullptr;
    };

    FriendlyBattleRequestPopupPanelMediatorUI(FriendlyBattleRequestPopupPanelViewUI& view, Services services)
        : BaseMediatorUI(view), s_(std::move(services)) {}
    ~FriendlyBattleRequestPopupPanelMediatorUI() override { Hide(); }

    void SetupPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) override;
    void Show() override;
    void Hide() override;
    void OnClickNavigationButton(UINavigationAction action);
    [[nodiscard]] const std::optional<SharedLogic::Messages::FriendlyBattleInvite>& PanelInvite() const { return panelInvite; }

private:
    Services s_;
    std::optional<SharedLogic::Messages::FriendlyBattleInvite> panelInvite;
    std::optional<SharedLogic::Event<UINavigationAction>::Token> buttonToken_;
    int cancelledToken_ = 0;
};

}  // namespace Halvrek::Client::Social
