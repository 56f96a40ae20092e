#pragma once
// Keeps the on-device player profile for the analytics services: identity and dates, sessions and
// versions, install source, battle outcomes, currency flows, cards, war pass, device and frame-rate
// figures, ad views. It rewrites the stored record whenever a tracked value changes, builds the user
// properties sent with every analytics event, and tells whether this is the first session or day.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/integrations/analytics/UserInfo.h"
#include "client/services/MetaServicePorts.h"
#include "client/shell/composition/ClientSignals.h"
#include "meta/model/shop/PurchasableProduct.h"

namespace Halvrek::Client::Integrations::Analytics {

// Where the profile is stored (the preferences store; a memory one in tests).
class IUserInfoStore {
public:
    virtual ~IUserInfoStore() = default;
    virtual bool TryGetString(const std::string& key, std::string& value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

// The preferences store of the client.
class PrefsUserInfoStore final : public IUserInfoStore {
public:
    bool TryGetString(const std::string& key, std::string& value) override;
    void SetString(const std::string& key, const std::string& value) override;
};

// Facts of the running client and device.
struct ClientFacts {
    std::string clientVersion;
    int32_t systemMemoryMegabytes = 0;
    bool is64Bit = true;
};

// A battle's frame-rate figures.
struct FPSCounter {
    double AverageFPS = 0, AverageLowFPS = 0, AverageHighFPS = 0, Percentile20FPS = 0, LowestFPS = 0;
};

// An analytics event raised by the profile (the front end passes it on to the receivers).
struct ApplicationOnFocusEvent {
    int32_t count = 0;
};
// The spend signals are the application's own (the spend quests hear them), declared with its scope.
using GoldSpendedSignal = ::Halvrek::Client::GoldSpendedSignal;
using GemsSpendedSignal = ::Halvrek::Client::GemsSpendedSignal;

class UserInfoDirector final : public IAnalyticsUserInfo {
public:
    static constexpr const char* UserInfoKey = "user_info";

    // `now` is the device's UTC time, `secondsSinceStart` the application's run time.
    UserInfoDirector(IUserInfoStore& store, Signals::SignalHub& hub, Services::IMetaModelFeed& models,
                     Services::IGameSettingsSource& settings, ClientFacts facts, std::function<Wire::DateTime()> now,
                     std::function<double()> secondsSinceStart);
    ~UserInfoDirector();
    UserInfoDirector(const UserInfoDirector&) = delete;
    UserInfoDirector& operator=(const UserInfoDirector&) = delete;

    [[nodiscard]] const std::string& UserId() const { return info.Id; }
    [[nodiscard]] int32_t BattlesCount() const { return info.Statistics.BattleCount; }
    [[nodiscard]] bool IsFirstSession() const { return isFirstSession_; }
    [[nodiscard]] bool IsFirstDay() const { return isFirstDay_; }
    [[nodiscard]] bool ClientVersionWasUpdated() const { return clientVersionWasUpdated_; }
    [[nodiscard]] Wire::DateTime RegistrationDateTime() const override { return info.CreationDate; }
    [[nodiscard]] const std::string& OldVersion() const { return oldVersion_; }
    [[nodiscard]] UserInfo Info() const override { return info; }
    [[nodiscard]] bool InBattle() const { return inBattle_; }

    void Tick();
    void OnApplicationFocus(bool hasFocus);
    void StartBattle() { inBattle_ = true; }
    void FinishBattle() { inBattle_ = false; }
    void AddWinBattle();
    void AddLoseBattle();
    void AddDrawBattle();
    void UpdateFPSInfo(const FPSCounter& counter);
    void UpdateNickname(const std::string& nickname);
    void CompleteTutorial();
    void UpdateCurrentGraphicQuality(int32_t level) { info.DeviceInfo.GraphicQuality = level; }
    void AddWarTokensFromQuests(int32_t amount);
    void onConversionDataSuccess(const std::map<std::string, std::optional<std::string>>& conversionInfo) override;
    void onAppOpenAttribution(const std::map<std::string, std::string>&) {}
    [[nodiscard]] UserProperties GetUserInfoForEventAnalytics() const override;

    // What the hub delivers (the installers route the signals here).
    void OnGameSettingsUpdated();
    void OnTrophyRoadLevelUp(int32_t level);
    void OnUpdateUserId(const std::string& id);
    void OnUserAuthenticationChanged(bool googlePlayGamesLinked);
    void OnManuallyLevelGraphicsQualitySet() { Save(); }
    void OnAutoLevelGraphicsQualitySet();
    void OnProductBought(const SharedLogic::Shop::PurchasableProduct& product);
    void OnWarPassIssueRepeatableReward() { ++info.Warpass.BonusChestCount; }
    void OnActivatePremiumPass();
    void OnCardAddCopies(int32_t count) { info.Statistics.CardTotalAcquired += count; }

private:
    void Save();
    void Register();
    void AttachModel(Services::MetaModel& model);
    void OnCurrency(int32_t delta, int64_t balance, int64_t& spent, int64_t& acquired, bool fireGold, bool fireGems);

    IUserInfoStore& store_;
    Signals::SignalHub& hub_;
    Services::IMetaModelFeed& models_;
    Services::IGameSettingsSource& settings_;
    ClientFacts facts_;
    std::function<Wire::DateTime()> now_;
    std::function<double()> secondsSinceStart_;
    UserInfo info;
    bool isFirstSession_ = false, isFirstDay_ = false, clientVersionWasUpdated_ = false, inBattle_ = false;
    std::string oldVersion_;
    int32_t sessionOnFocusCount_ = 0;
    Services::MetaModel* model_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Signals::SignalSubscription modelUpdated_;
};

}  // namespace Halvrek::Client::Integrations::Analytics
