#pragma once
// The lobby's home screen: the player's standing, currencies, trophies, war pass, token pool, auto
// battle, friends, the current battle variant, the shop and collection badges, the reward chests and
// the side menu; it turns every press into navigation or an action and plays the reward animations
// of a return from battle and of offers bought here.
#include "client/ui/common/SoftTipViewUI.h"
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/conductor/LoadingLobbyPanel.h"
#include "client/lobby/conductor/LobbyConductorForward.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/lobby/main/MainLobbyServices.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/meta/IKeyValueStore.h"
#include "platform/tasks/CancellationToken.h"

namespace Halvrek::Client::Lobby {

// The reward-animation director over the lobby conductor (client meta services).
class IRewardAnimations {
public:
    virtual ~IRewardAnimations() = default;
    virtual Tasks::Task<void> PlayRewardsAnimation(Vector3 startPosition, std::vector<RewardGroupData> groups) = 0;
};

struct MainLobbyServices {
    std::shared_ptr<IMainLobbyPlayer> player;
    std::shared_ptr<ITrophyRoad> trophyRoad;
    std::shared_ptr<IWarPassProgress> warPass;
    std::shared_ptr<IMainLobbyBattle> battle;
    std::shared_ptr<IBattleRewardsToView> rewards;
    std::shared_ptr<IMainLobbyShop> shop;
    std::shared_ptr<IMainLobbyFriends> friends;
    std::shared_ptr<IMainLobbyModelEvents> modelEvents;
    std::shared_ptr<IAdsRewards> ads;
    std::shared_ptr<IExternalLinks> links;
    std::shared_ptr<ILobbyBattleEntry> gameEntry;
    std::shared_ptr<ILobbyEntryDirector> lobbyEntry;
    std::shared_ptr<IRewardAnimations> rewardAnimations;
    std::shared_ptr<Meta::IKeyValueStore> prefs;
    std::shared_ptr<Services::IMetaSignalPort> metaSignals;
    // The screen's soft tips (none: the screen shows none).
    std::shared_ptr<UI::Common::ISoftTipsFactory> softTips;
    std::vector<LobbyChestView> chests;
    IPoolableGO* chestTemplate = nullptr;  // "ChestView/WithEffect"; none when it did not load
    BaseSceneObjectsPool* lobbyPool = nullptr;
    std::string storePageAddress;  // configuration
    std::string applicationVersion;
    bool needShowCompensationChangingGraphics = false;
};

class MainLobbyPanelMediatorUI final : public UI::BaseMediatorUI<MainLobbyPanelViewUI>, public MainLobbyPanel {
public:
    static constexpr const char* LastSpecialOffersCountKeyPrefs = "LastSpecialOffersCount";
    static constexpr const char* ShowedSpecialOffersKeyPrefs = "LastSpecialOffers";
    static constexpr float StepDelay = 0.5f;

    // The side menu is the view's "MenuLobbyView" child.
    MainLobbyPanelMediatorUI(MainLobbyPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor,
                             std::shared_ptr<Signals::SignalHub> signalBus, std::shared_ptr<MainLobbyServices> services);
    ~MainLobbyPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Dispose() override;

    void UpdatePanel();
    void UpdateWarPassView();
    void UpdateCurrencyDisplay();
    void UpdateCurrentBattleVariant();
    // The mode button: the current variant, or the previous one turning into it once after a change.
    void UpdateBattleVariantButton();
    void UpdateBattleVariantButtonFromSystem(const CurrentBattleVariantChangedSignal& signal);
    void UpdateTokenPoolView();
    void UpdateShopSystem();
    void UpdateBattleChests();
    bool UpdateBattleRewardChest();
    void UpdateAdsVictoryChest();
    void UpdateAutoBattleView();
    Tasks::Task<void> UpdateFriends();
    struct RewardProgress {
        float fraction = 0;
        std::string reward;
        bool claimable = false;
    };
    [[nodiscard]] RewardProgress GetRewardProgressInfo() const;

    void ShowMenu();
    void HideMenu();
    void CloseMenu();

    void ClickMainLobbyPanelButton(MainPanelAction action);
    void OnClickOpenMenu(MenuAction action);
    void OnClickBattle();
    void OnClickTraining();
    void OnClickTutorial();
    void OnClickBattlePassButton();
    void OnClickBattleVariants();
    void OnClickFriends();
    void OnClickOpenDiscord();
    void OnClickAdsTokenPool();
    Tasks::Task<void> OnClickAdsVictoryChest();
    void OnClickAutoBattle();
    Tasks::Task<void> OnClickAutoBattleViewAd();
    Tasks::Task<void> OnClickBattleRewardChest();

    Tasks::Task<void> PlayRewardAnimation();
    void OnApplyRewardGroup(const std::vector<RewardGroupData>& groups, int32_t visualId);
    Tasks::Task<void> PlayRewardsAnimation(int32_t visualId);
    Tasks::Task<void> OnAfterBuyProductEvent(SharedLogic::Shop::PurchasableProduct product, int32_t visualId);
    void PlayRewardAnimationForTutorial();
    void PlayRewardAnimationForDataWipe(const RewardForDataWipeReceivedSignal& signal);
    Tasks::Task<void> ShowWipeDataPopup();
    Tasks::Task<void> ShowNewSpecialOffersPopups(std::vector<SharedLogic::Shop::PurchasableProduct> offers);
    Tasks::Task<bool> OnClickItemPurchase(SharedLogic::Shop::PurchasableProduct product);
    void SetLastSpecialOfferCount();
    void SaveShowedSpecialOffers();
    void LoadShowedSpecialOffers();
    void LoadLastSpecialOffersCount();

    [[nodiscard]] bool IsActiveMenu() const { return isActiveMenu; }
    [[nodiscard]] const std::vector<std::string>& ShowedSpecialOffers() const { return showedSpecialOffers; }
    [[nodiscard]] int32_t LastShopSpecialOfferCount() const { return lastShopSpecialOfferCount; }

private:
    void CloseDynamicSoftTips();
    [[nodiscard]] bool DeckCanStart();
    [[nodiscard]] Vector3 ScreenCentre() const;
    [[nodiscard]] Vector3 RewardStart() const;
    void Start(Tasks::Task<void> task);
    // A refresh that runs only while this screen exists.
    std::function<void()> WhileAlive(void (MainLobbyPanelMediatorUI::*refresh)());
    Tasks::Task<bool> WaitPurchaseAnimated(std::shared_ptr<std::optional<bool>> completed);

    MenuLobbyPanelViewUI* menu_;
    std::shared_ptr<LobbyConductorUI> conductor_;
    std::shared_ptr<Signals::SignalHub> hub_;
    Signals::SignalHub& signalBus_;
    Tasks::FrameLoop& loop_;
    MainLobbyServices s_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The main screen's tips and the side menu's: one set shows at a time.
    std::unique_ptr<UI::Common::ISoftTips> softTips_, menuSoftTips_;
    void UpdateSoftTips();
    Tasks::CancellationTokenSource cancellationToken;
    std::vector<Signals::SignalSubscription> subscriptions_;
    std::vector<std::shared_ptr<void>> serviceSubscriptions_;

    bool isTutorialRewardAnimated = false;
    int32_t lastShopSpecialOfferCount = 0;
    std::vector<std::string> showedSpecialOffers;
    std::map<int32_t, std::vector<RewardGroupData>> rewardGroupsForView;
    std::shared_ptr<std::optional<bool>> rewardsAnimationCompleted;
    bool isActiveMenu = false;
    bool variantButtonShown_ = false;  // the mode button has shown a variant
};

}  // namespace Halvrek::Client::Lobby
