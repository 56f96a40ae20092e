/*
 * Turns analytics events into calls on two analytics services and into log text. A receiver is
 * given its user id through Initialize first: the event-analytics one drops events until then, and
 * the game-analytics one reports itself ready only after its service calls back. Events come in
 * through SendEvent, either with an enumeration key, which the services get as a spaced name, or
 * with a string key, which is passed on as it is. The game-analytics side also listens to hub
 * signals, and its tutorial controller fires step signals on that same hub, which return to it as
 * tutorial steps.
 */
#include "client/integrations/analytics/AnalyticsReceivers.h"

#include <array>
#include <openssl/evp.h>
#include <fmt/format.h>

#include "client/shell/contracts/ClientSignals.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Integrations::Analytics {

namespace {

// In this table and the two below, a name's position is the number of its enumerator, so the order
// matters: a name inserted in the middle would relabel the values after it.
constexpr std::array<std::string_view, 6> CurrencyTypeNames{"Money", "Gems", "Gold", "Free", "TokenDoublers", "Ads"};
constexpr std::array<std::string_view, 10> RewardSourceNames{"None",     "Shop",           "TrophyRoad",      "WarPass",
                                                             "Battle",   "ConsolationPrize", "CompleteTutorial",
                                                             "CompensationChangingGraphics", "DiscordInvitation", "DailyLogin"};
constexpr std::array<std::string_view, 6> PurchaseTypeNames{"None", "CardUpgrade", "SpendTokenDoublers", "BuyWarPassLevel",
                                                            "BuyProductInShop", "BuyAutoBattle"};

// Looks a value up by its number and falls back to the digits when the table has no such entry.
// With the six currency names, 2 gives "Gold", while 9 gives "9" and -1 gives "-1", so an
// enumerator without a name is still reported.
template <size_t N, class E>
std::string NameAt(const std::array<std::string_view, N>& names, E value) {
    const auto i = static_cast<int64_t>(value);
    return i >= 0 && static_cast<size_t>(i) < N ? std::string(names[static_cast<size_t>(i)]) : std::to_string(i);
}

// Puts the separator before each item but the first: {"a", "b"} gives "a, b", and an empty list
// gives an empty text.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i];
    return text;
}

}  // namespace

// The first 8 bytes of the id's SHA-256 as 16 lower-case hex digits. The same id gives the same
// text, so log lines of one user can be matched without the id itself.
std::string IdDigest(const std::string& id) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(id.data(), id.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    // The width of two keeps the leading zero, so byte 10 becomes "0a" and the length stays even.
    for (unsigned int i = 0; i < 8 && i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

const char* CrashLogDependencyStatusName(CrashLogDependencyStatus status) {
    switch (status) {
        case CrashLogDependencyStatus::Available: return "Available";
        case CrashLogDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case CrashLogDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case CrashLogDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case CrashLogDependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case CrashLogDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case CrashLogDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case CrashLogDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached by a number outside the listed enumerators. There is no default branch, so a
    // compiler that checks switches can point out an enumerator left unnamed.
    return "Unknown";
}

// Used for log blocks and for the tutorial controller's step ids. Strings must come back
// unchanged, because those ids are compared with fixed text.
std::string AnalyticValueText(const AnalyticValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The last branch takes the four number types. Booleans need their own branch before
            // it, since fmt would write "true" and not "True". A new kind of value lands in the
            // last branch and compiles only if fmt can format it.
            if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, std::vector<std::string>>)
                return Joined(v);
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, AnalyticEnum>)
                return v.name;
            else
                return fmt::format("{}", v);
        },
        value);
}

// ---- event analytics ----

EventAnalyticsDirector::EventAnalyticsDirector(IEventAnalyticsService& service, IAnalyticsUserInfo& userInfoDirector,
                                               EventAnalyticsSettings analyticsSettings, std::string serverEndpoint,
                                               bool developmentBuild)
    : service_(service), userInfo(userInfoDirector), settings(std::move(analyticsSettings)), serverEndpoint_(std::move(serverEndpoint)),
      developmentBuild_(developmentBuild) {}

// Fills with zeros on the left up to five characters: "42" lacks three and becomes "00042", and an
// empty id becomes "00000". The subtraction runs only for sizes below five, so the unsigned result
// can't wrap.
std::string EventAnalyticsDirector::PadUserId(const std::string& userId) {
    return userId.size() >= 5 ? userId : std::string(5 - userId.size(), '0') + userId;
}

// The build kind picks project and key together, so the two must stay a pair. client_ points at an
// instance the service hands out and is not owned here, so that instance has to outlive this
// receiver's use of it. Setting the pointer is also what opens the null checks in the send
// methods.
void EventAnalyticsDirector::Initialize(const std::string& userId) {
    const std::string& projectId = developmentBuild_ ? settings.ProjectIdDev : settings.ProjectId;
    const std::string& key = developmentBuild_ ? settings.APIKeyDev : settings.APIKey;
    client_ = &service_.GetInstance(InstancePrefix + projectId);
    client_->SetServerEndpoint(serverEndpoint_);
    client_->SetLogging(true);
    client_->SetAutoSessionEvents(true);
    client_->Initialize(key);
    client_->SetUserId(PadUserId(userId));
}

// Uses client_ without a check, so a caller must have tested it first, as the three overloads with
// an enumeration key do. The properties are read afresh on each call and set before the event is
// logged.
void EventAnalyticsDirector::RefreshUserProperties() { client_->SetUserProperties(userInfo.GetUserInfoForEventAnalytics()); }

// The front end replays events only after Initialize, so a client exists; an early call is dropped.
void EventAnalyticsDirector::ForcePush() {
    if (client_) client_->UploadEvents();
}

void EventAnalyticsDirector::SendEvent(AnalyticEvents key, const AnalyticParameters& data) {
    if (!client_) return;
    RefreshUserProperties();
    client_->LogEvent(AnalyticsDirector::GetEventName(key), data);
    // Only the overload with an enumeration key and parameters asks for an upload right after
    // logging; the others leave that to ForcePush or to the service.
    client_->UploadEvents();
}

void EventAnalyticsDirector::SendEvent(AnalyticEvents key, const std::string& value) {
    if (!client_) return;
    RefreshUserProperties();
    const std::string name = AnalyticsDirector::GetEventName(key);
    // The event name doubles as the name of its single parameter.
    client_->LogEvent(name, AnalyticParameters{{name, value}});
}

void EventAnalyticsDirector::SendEvent(AnalyticEvents key) {
    if (!client_) return;
    RefreshUserProperties();
    client_->LogEvent(AnalyticsDirector::GetEventName(key));
}

// The string-key overloads log the key unchanged and do not refresh the user properties.
void EventAnalyticsDirector::SendEvent(const std::string& key) {
    if (client_) client_->LogEvent(key);
}

void EventAnalyticsDirector::SendEvent(const std::string& key, const AnalyticParameters& data) {
    if (client_) client_->LogEvent(key, data);
}

// ---- tutorial funnel ----

TutorialAnalyticsController::TutorialAnalyticsController(Signals::SignalHub& hub, Prefs::PrefsStore& prefs)
    : tutorialIsFinish(prefs.GetInt(FinishKey, 0) == 1), hub_(hub), prefs_(prefs) {}

// Builds an id from the key's member name and the text of the first parameter, then looks it up
// among the known steps. The order of the parameters therefore matters: the battle id has to be
// the first entry. Without parameters the id ends after the separator and matches no step.
void TutorialAnalyticsController::OnTutorialBattleStateChanged(AnalyticEvents key, const AnalyticParameters& data) {
    const std::string first = data.Empty() ? std::string() : AnalyticValueText(data.Entries().front().second);
    const std::string id = fmt::format("{} | {}", AnalyticsDirector::EventKeyName(key), first);
    Log::EngineLog::Info(id);
    // Comes after the log line, so events are still logged once the funnel is finished.
    if (tutorialIsFinish) return;
    const auto it = tutorialSteps.find(id);
    if (it == tutorialSteps.end()) return;
    hub_.Fire(TutorialStepCompletedSignal{it->second});
    // A start event stops here after firing step 1 and can fire it again until the finish is seen.
    // The finish event fires step 2, then FinishedStep (-2), and closes the funnel.
    if (id != "TutorialBattleFinish | 1_battle-first") return;
    hub_.Fire(TutorialStepCompletedSignal{FinishedStep});
    tutorialIsFinish = true;
    // Stored as 1, the value the constructor compares with, so the funnel stays closed after a
    // restart.
    prefs_.SetInt(FinishKey, 1);
    prefs_.Save();
}

// ---- game analytics ----

template <class Signal, class Handler>
void GameAnalyticsDirector::Listen(Handler handler) {
    // A signal the hub does not declare is skipped, so the director also works with a hub that
    // carries only some of them; the matching reports are then simply absent. The handlers capture
    // this, which is why the subscriptions are kept as members.
    if (!hub_.IsDeclared<Signal>()) return;
    subscriptions_.push_back(hub_.Subscribe<Signal>(std::function<void(const Signal&)>(std::move(handler))));
}

GameAnalyticsDirector::GameAnalyticsDirector(IGameAnalyticsService& service, Signals::SignalHub& hub, Prefs::PrefsStore& prefs,
                                             std::function<ResourceBalance()> playerResources, IAnalyticsUserInfo& userInfoDirector,
                                             std::string appKey, std::string clientVersion)
    : service_(service), hub_(hub), playerResourceDirector(std::move(playerResources)), userInfo(userInfoDirector),
      tutorialAnalyticsController(std::make_unique<TutorialAnalyticsController>(hub, prefs)), appKey_(std::move(appKey)),
      clientVersion_(std::move(clientVersion)) {
    using SharedLogic::MetaModels::Commands::RewardSource;
    // The balance is read when the signal arrives, not at construction. Without a resource
    // callback the level is still reported, with zeros.
    Listen<TrophyRoadStepReachedSignal>([this](const TrophyRoadStepReachedSignal& s) {
        const ResourceBalance b = playerResourceDirector ? playerResourceDirector() : ResourceBalance{};
        service_.LevelUp(s.Step, {{"Gold", b.gold}, {"Gems", b.gems}, {"TokenDoublers", b.tokenDoublers}});
    });
    Listen<BattleRewardReleaseSignal>([this](const BattleRewardReleaseSignal& s) {
        service_.CurrencyAccrual("Gold", s.Reward.GoldReward, "Battle", CurrencyAccrualType::Earned);
    });
    // The Shop source counts as Bought and any other source as Earned.
    Listen<OnCurrencyAccrualSignal>([this](const OnCurrencyAccrualSignal& s) {
        service_.CurrencyAccrual(NameAt(CurrencyTypeNames, s.CType), s.Amount, NameAt(RewardSourceNames, s.Source),
                                 s.Source == RewardSource::Shop ? CurrencyAccrualType::Bought : CurrencyAccrualType::Earned);
    });
    Listen<OnVirtualCurrencyPaymentSignal>([this](const OnVirtualCurrencyPaymentSignal& s) {
        const auto& p = s.paymentData;
        // A payment without a product id is reported with an empty one.
        service_.VirtualCurrencyPayment(p.ProductId.value_or(std::string()), NameAt(PurchaseTypeNames, p.PurchaseType), p.Amount, p.Price,
                                        NameAt(CurrencyTypeNames, p.CurrencyType));
    });
    // Closes the tutorial loop: the controller fires this signal on the hub and the step reaches
    // the service only through this handler.
    Listen<TutorialStepCompletedSignal>([this](const TutorialStepCompletedSignal& s) { service_.Tutorial(s.Step); });
    Listen<StartBattleAnalyticsSignal>([this](const StartBattleAnalyticsSignal& s) {
        service_.ProgressionStart(s.battleId, s.enemyTrophy);
        Log::EngineLog::Info("Progression start: " + s.battleId);
    });
    Listen<FinishBattleAnalyticsSignal>([this](const FinishBattleAnalyticsSignal& s) {
        // The doublers used go in the first list, the gold and gems gained in the second.
        service_.ProgressionFinish(s.battleId, true, s.duration, {{"TokenDoublers", s.reward.TokenDoublersUsed}},
                                   {{"Gold", s.reward.GoldReward}, {"Gems", s.reward.GemReward}});
        Log::EngineLog::Info("Progression finish: " + s.battleId);
    });
}

// Lowers the flag before the members are destroyed, so an initialization callback the service
// still holds no longer writes to this object.
GameAnalyticsDirector::~GameAnalyticsDirector() { *alive_ = false; }

void GameAnalyticsDirector::Initialize(const std::string& userId) {
    UserId = userId;
    GameAnalyticsConfig config{GameAnalyticsLogLevel::No, GameAnalyticsTracking::Enable, clientVersion_, userId};
    std::weak_ptr<bool> alive = alive_;
    // Set before the service is initialized, so that a callback made during that call is not
    // missed. It holds the flag weakly and tests it before touching this; isInitialized stays
    // false until it runs.
    service_.SetInitializationCallback([this, alive] {
        if (auto a = alive.lock(); a && *a) isInitialized = true;
    });
    service_.Initialize(appKey_, config);
}

GameAnalyticsParameters GameAnalyticsDirector::CreateCustomEvent(const AnalyticParameters& data) {
    GameAnalyticsParameters parameters;
    // Exactly 20 entries pass. With 21 the list comes back empty and not cut short, and the
    // callers still send the event, by name alone.
    if (data.Size() > MaxParameters) {
        Log::EngineLog::Error(fmt::format("Too many custom event parameters: {} (at most {})", data.Size(), MaxParameters));
        return parameters;
    }
    for (const auto& [name, value] : data.Entries()) {
        std::visit(
            [&parameters, &n = name](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Narrows the eight kinds of value to four: text, double, 64-bit integer and
                // boolean. An enumeration keeps its name and loses its number. The tests match
                // exact types and there is no final else, so a new kind would be left out silently
                // until it gets a branch.
                if constexpr (std::is_same_v<V, std::string>)
                    parameters.emplace_back(n, v);
                else if constexpr (std::is_same_v<V, std::vector<std::string>>)
                    parameters.emplace_back(n, Joined(v));
                else if constexpr (std::is_same_v<V, double> || std::is_same_v<V, float>)
                    parameters.emplace_back(n, static_cast<double>(v));
                else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>)
                    parameters.emplace_back(n, static_cast<int64_t>(v));
                else if constexpr (std::is_same_v<V, bool>)
                    parameters.emplace_back(n, v);
                else if constexpr (std::is_same_v<V, AnalyticEnum>)
                    parameters.emplace_back(n, v.name);
            },
            value);
    }
    return parameters;
}

void GameAnalyticsDirector::SendEvent(AnalyticEvents key, const AnalyticParameters& data) {
    // The controller needs the parameters in their original form and order, and this is the only
    // overload that feeds it; a tutorial event sent another way does not move the funnel.
    tutorialAnalyticsController->OnTutorialBattleStateChanged(key, data);
    service_.CustomEvent(AnalyticsDirector::GetEventName(key), CreateCustomEvent(data));
    UpdateUserProperties();
}

void GameAnalyticsDirector::SendEvent(AnalyticEvents key, const std::string& value) {
    const std::string name = AnalyticsDirector::GetEventName(key);
    service_.CustomEvent(name, GameAnalyticsParameters{{name, value}});
    UpdateUserProperties();
}

void GameAnalyticsDirector::SendEvent(AnalyticEvents key) {
    service_.CustomEvent(AnalyticsDirector::GetEventName(key));
    UpdateUserProperties();
}

void GameAnalyticsDirector::SendEvent(const std::string& key) {
    service_.CustomEvent(key);
    UpdateUserProperties();
}

void GameAnalyticsDirector::SendEvent(const std::string& key, const AnalyticParameters& data) {
    service_.CustomEvent(key, CreateCustomEvent(data));
    UpdateUserProperties();
}

// Runs after each custom event and rewrites the whole card from one snapshot, without comparing it
// with the values sent before.
void GameAnalyticsDirector::UpdateUserProperties() {
    const UserInfo info = userInfo.Info();
    const auto& s = info.Statistics;
    const auto& w = info.Warpass;
    service_.UserCardSetName(info.Nickname);
    // The arena is counted from one on the card: CurrentArena 0 is sent as 1.
    service_.UserCardSet("ArenaLevel", static_cast<int64_t>(s.CurrentArena + 1));
    service_.UserCardSet("PlayerLevel", static_cast<int64_t>(s.Level));
    service_.UserCardSet("TotalBattles", static_cast<int64_t>(s.BattleCount));
    service_.UserCardSet("TotalDraws", static_cast<int64_t>(s.BattleDrawCount));
    service_.UserCardSet("TotalWins", static_cast<int64_t>(s.BattleWinCount));
    service_.UserCardSet("TotalLoses", static_cast<int64_t>(s.BattleLoseCount));
    // Three states, sent as text: "n/a" stands for a first battle with no recorded result, which a
    // plain boolean could not tell from a loss.
    service_.UserCardSet("WinFirstBattle", std::string(s.WinFirstBattle ? (*s.WinFirstBattle ? "True" : "False") : "n/a"));
    service_.UserCardSet("Trophies", static_cast<int64_t>(s.Trophies));
    service_.UserCardSet("IsRetained", info.IsRetained);
    service_.UserCardSet("WarpassSeason", static_cast<int64_t>(w.Season));
    service_.UserCardSet("WarpassLevel", static_cast<int64_t>(w.Level));
    service_.UserCardSet("WarpassLevelSkipCount", static_cast<int64_t>(w.LevelSkipCount));
    service_.UserCardSet("WarpassBought", w.Bought);
    service_.UserCardSet("WarpassBoughtTimes", static_cast<int64_t>(w.BoughtTimes));
    service_.UserCardSet("GraphicQuality", std::string(GraphicQualityName(info.DeviceInfo.GraphicQuality)));
    service_.UserCardSet("GraphicQualityAutoChanged", info.GraphicQualityAutoChanged);
    service_.UserCardSet("TutorialComplete", s.TutorialComplete);
    service_.UserCardSet("AdsWatchCount", static_cast<int64_t>(info.AdsWatchCount));
}

// ---- debug log ----

namespace {
// A heading, one "name : value" line per parameter in the order set, and a closing rule. Without
// parameters the heading and the rule remain.
std::string EventBlock(std::string_view name, const AnalyticParameters& data) {
    std::string text = fmt::format("Analytics event --{}--", name);
    for (const auto& [k, v] : data.Entries()) text += fmt::format("\n{} : {}", k, AnalyticValueText(v));
    return text + "\n----------";
}
}  // namespace

void DebugAnalyticsReceiver::Initialize(const std::string& userId) {
    Log::EngineLog::Info("Initialize analytics receivers with id - " + IdDigest(userId));
}

void DebugAnalyticsReceiver::ForcePush() { Log::EngineLog::Info("Force push collected events."); }

// The log shows the key's member name, such as TutorialBattleStart, while the services get the
// spaced form "Tutorial battle start"; keep this in mind when comparing the two.
void DebugAnalyticsReceiver::SendEvent(AnalyticEvents key, const AnalyticParameters& data) {
    Log::EngineLog::Info(EventBlock(AnalyticsDirector::EventKeyName(key), data));
}

void DebugAnalyticsReceiver::SendEvent(AnalyticEvents key, const std::string& value) {
    Log::EngineLog::Info(fmt::format("Analytics event : {}  {}", AnalyticsDirector::EventKeyName(key), value));
}

void DebugAnalyticsReceiver::SendEvent(AnalyticEvents key) {
    Log::EngineLog::Info(fmt::format("Analytics event : {}", AnalyticsDirector::EventKeyName(key)));
}

// A string key is written bare, without the "Analytics event" prefix the other overloads add.
void DebugAnalyticsReceiver::SendEvent(const std::string& key) { Log::EngineLog::Info(key); }

void DebugAnalyticsReceiver::SendEvent(const std::string& key, const AnalyticParameters& data) {
    Log::EngineLog::Info(EventBlock(key, data));
}

}  // namespace Halvrek::Client::Integrations::Analytics
