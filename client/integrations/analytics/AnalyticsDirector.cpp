/*
 * Signals from the hub are turned into named analytics events with parameters, and each event goes
 * to all receivers. The constructor subscribes; the receivers are started later, when a user id
 * arrives through OnUpdateUserId and Initialize. Until all of them report that they are
 * initialised, the SendEvent overloads put events in a bounded cache, which CheckReady then
 * replays in order through the same overloads. Several handlers and PurchaseProduct share the
 * member `data` as a scratch parameter set, so each clears it before filling it.
 */
#include "client/integrations/analytics/AnalyticsDirector.h"

#include <array>
#include <cctype>

#include "client/connection/ConnectionTypes.h"
#include "client/integrations/ads/ShowAdResult.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/shop/PurchasableProduct.h"

namespace Halvrek::Client::Integrations::Analytics {

namespace {

// Indexed by the numeric value of AnalyticEvents, so the order here must follow the enum: an entry
// inserted or moved on one side alone would rename the events after it.
constexpr std::array<std::string_view, 36> KeyNames{
    "BattleRequest", "BattleCancel", "BattleStart1", "BattleStart2", "BattleStart3", "BattleStart", "BattleFinish",
    "TrainingStart", "TrainingFinish", "FriendlyBattleStart", "FriendlyBattleFinish", "TutorialBattleStart",
    "TutorialBattleFinish", "TutorialLobbyStart", "TutorialStep", "TutorialLobbyFinish", "TutorialComplete",
    "TutorialBattleRepeat", "TutorialRewardReceived", "BattleArmyBotControl", "BattleSpeed", "CardUpgrade", "ArenaUnlock",
    "AvatarChange", "NameChange", "RewardClaim", "ArenaStepReached", "CardUnlock", "QuestComplete",
    "GraphicQualityChangedInBattle", "LostConnectionInBattle", "CardUsed", "Disconnected", "WarpassLevel",
    "ApplicationOnFocus", "LoadBundles"};

// These tables are indexed by enum value in the same way, through NameOf. A value past the end of
// its table is reported as a number until a name is added here.
constexpr std::array<std::string_view, 18> RewardTypeNames{
    "None", "Chest", "Gold", "Card", "Gem", "Exp", "Bundle", "Warpass", "AccessToQuests", "AccessMap", "AccessBattleMode",
    "TokenDoublers", "RandomCardByRarity", "Emoji", "Rune", "Random", "Arena", "SupplyPack"};
constexpr std::array<std::string_view, 6> CurrencyNames{"Money", "Gems", "Gold", "Free", "TokenDoublers", "Ads"};
constexpr std::array<std::string_view, 8> CategoryNames{"Gems", "SpecialOffers", "Gold", "DailyOffers", "Chests", "Resources", "WarPass", "Content"};
constexpr std::array<std::string_view, 6> AdsRewardTypeNames{"TokenPool", "DailyDeals", "DailyQuests", "ShopProduct", "AutoBattle", "VictoryChest"};

template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int64_t value) {
    // The sign is tested before the cast, since a negative value would become a huge index.
    // Unknown values stay visible as digits: 18 in the 18-entry reward table gives "18".
    return value >= 0 && static_cast<size_t>(value) < N ? std::string(names[static_cast<size_t>(value)]) : std::to_string(value);
}

// The analytics name of a rewarded-ad place (AdsShowPlaceAnalytic), or the purpose's own name.
std::string AdsPlaceName(Ads::AdsRewardType place) {
    switch (place) {
        case Ads::AdsRewardType::DailyDeals: return "RefreshDailyDeals";
        case Ads::AdsRewardType::DailyQuests: return "RefreshDailyQuests";
        case Ads::AdsRewardType::TokenPool: return "RefreshTokenPool";
        case Ads::AdsRewardType::ShopProduct: return "ShopChest";
        // AutoBattle and VictoryChest have no separate place name and are reported under their own
        // names.
        default: return NameOf(AdsRewardTypeNames, static_cast<int64_t>(place));
    }
}

}  // namespace

// A name occurs at most once. Setting it again replaces the value but keeps its first position, so
// the order of entries is the order in which the names first came.
void AnalyticParameters::Set(const std::string& name, AnalyticValue value) {
    for (auto& [k, v] : entries_)
        if (k == name) {
            v = std::move(value);
            return;
        }
    entries_.emplace_back(name, std::move(value));
}

// The pointer leads into the stored entry and is null when the name is absent, so it must not be
// kept beyond the life of that entry.
const AnalyticValue* AnalyticParameters::Find(const std::string& name) const {
    for (const auto& [k, v] : entries_)
        if (k == name) return &v;
    return nullptr;
}

std::string_view AnalyticsDirector::EventKeyName(AnalyticEvents key) {
    const auto i = static_cast<int64_t>(key);
    // An empty view marks a value outside the table; GetEventName relies on it to fall back to the
    // number.
    return i >= 0 && static_cast<size_t>(i) < KeyNames.size() ? KeyNames[static_cast<size_t>(i)] : std::string_view{};
}

std::string AnalyticsDirector::GetEventName(AnalyticEvents key) {
    const std::string_view raw = EventKeyName(key);
    if (raw.empty()) return std::to_string(static_cast<int64_t>(key));
    // The first letter is kept, and each later capital becomes a space and its small letter:
    // "LostConnectionInBattle" gives "Lost connection in battle". Digits are copied unchanged, so
    // "BattleStart1" gives "Battle start1".
    std::string name(1, raw[0]);
    for (size_t i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c >= 'A' && c <= 'Z') {
            name += ' ';
            name += static_cast<char>(c - 'A' + 'a');
        } else {
            name += c;
        }
    }
    return name;
}

template <class Signal, class Handler>
void AnalyticsDirector::Listen(Handler handler) {
    // A signal not declared on the hub is skipped without a message, so the director also works
    // with a hub that carries only some of them. The test is made once, during construction: a
    // signal declared later is not heard.
    if (!signalBus_.IsDeclared<Signal>()) return;
    subscriptions_.push_back(signalBus_.Subscribe<Signal>(std::function<void(const Signal&)>(std::move(handler))));
}

AnalyticsDirector::AnalyticsDirector(std::vector<std::shared_ptr<IAnalyticsReceiver>> receiverList, Signals::SignalHub& signalBus,
                                     Tasks::FrameLoop& loop, std::function<int32_t()> currentArenaLevel, std::function<int32_t()> trophies)
    : receivers(std::move(receiverList)), signalBus_(signalBus), loop_(loop), currentArenaLevel_(std::move(currentArenaLevel)),
      trophies_(std::move(trophies)) {
    Listen<AnalyticSignal>([this](const AnalyticSignal& s) {
        // Without parameters the plain overload is used, so receivers get the call without a
        // parameter set instead of one with an empty set.
        if (s.Parameters.empty()) return SendEvent(s.Event);
        AnalyticParameters parameters;
        for (const auto& [k, v] : s.Parameters) parameters.Set(k, v);
        SendEvent(s.Event, parameters);
    });
    Listen<CustomAnalyticSignal>([this](const CustomAnalyticSignal& s) {
        if (s.Data.empty()) return SendEvent(s.Key);
        AnalyticParameters parameters;
        for (const auto& [k, v] : s.Data) parameters.Set(k, v);
        SendEvent(s.Key, parameters);
    });
    Listen<CardUpgradeAnalyticSignal>([this](const CardUpgradeAnalyticSignal& s) {
        SendEvent(AnalyticEvents::CardUpgrade, AnalyticParameters{{"Card id", s.cardCode}, {"Card level", s.cardLevel}});
    });
    Listen<CardUnlockAnalyticSignal>([this](const CardUnlockAnalyticSignal& s) {
        // The arena is read when the signal arrives, not taken from the signal; without an arena
        // function it is sent as 0.
        SendEvent(AnalyticEvents::CardUnlock, AnalyticParameters{{"Card id", s.CardCode},
                                                                 {"Card amount", s.Amount},
                                                                 {"Card rarity", s.Rarity},
                                                                 {"Arena id", currentArenaLevel_ ? currentArenaLevel_() : 0}});
    });
    Listen<ClaimRewardAnalyticSignal>([this](const ClaimRewardAnalyticSignal& s) {
        using SharedLogic::Source::RewardData::RewardType;
        // A reward without a code, or with an empty one, is reported with its type name in "Reward
        // code": Gold with no code sends "Gold" in both fields.
        const RewardType type = s.Reward.RewardType;
        const std::string typeName = NameOf(RewardTypeNames, static_cast<int64_t>(type));
        const std::string code = s.Reward.Code.value_or(std::string());
        SendEvent(AnalyticEvents::RewardClaim, AnalyticParameters{{"Reward type", AnalyticEnum{static_cast<int64_t>(type), typeName}},
                                                                  {"Reward amount", s.Reward.Value},
                                                                  {"Reward code", code.empty() ? typeName : code}});
    });
    Listen<ChangeConnectionStateSignal>([this](const ChangeConnectionStateSignal& s) {
        // Only the loss is an event; a connection that comes back sends nothing.
        if (!s.Connected) SendEvent(AnalyticEvents::LostConnectionInBattle);
    });
    Listen<TrophyRoadLevelUpSignal>([this](const TrophyRoadLevelUpSignal& s) {
        data.Clear();
        // The level in the signal counts from 0 and the reported arena from 1, so level 0 is sent
        // as arena 1. The trophy road reward below shifts its arena level and reward index the
        // same way.
        data.Set("Arena id", s.Level + 1);
        SendEvent(AnalyticEvents::ArenaUnlock, data);
    });
    Listen<TrophyRoadRewardUnlockSignal>([this](const TrophyRoadRewardUnlockSignal& s) {
        data.Clear();
        data.Set("Trophies", trophies_ ? trophies_() : 0);
        data.Set("Arena id", s.ArenaLevel + 1);
        data.Set("Reward id", s.RewardIndex + 1);
        SendEvent(AnalyticEvents::ArenaStepReached, data);
    });
    Listen<OnWarPassLevelUnlockSignal>([this](const OnWarPassLevelUnlockSignal& s) {
        data.Clear();
        data.Set("Season id", s.SeasonId);
        data.Set("Reward id", s.RewardId);
        SendEvent(AnalyticEvents::WarpassLevel, data);
    });
    Listen<Network::ConnectionStatusInfoCollectorSignal>([this](const Network::ConnectionStatusInfoCollectorSignal& s) {
        // The problem travels as an AnalyticEnum, which carries both the number and the name.
        SendEvent("ConnectionProblem", AnalyticParameters{{"Problem type", AnalyticEnum{static_cast<int64_t>(s.ProblemType), Network::ProblemName(s.ProblemType)}},
                                                          {"Message", s.Message}});
    });
    Listen<Ads::WatchAdsCompleteSignal>([this](const Ads::WatchAdsCompleteSignal& s) {
        // "Message" holds the error text of a failed show, such as "Dismissed", and is empty when
        // the show gave none.
        SendEvent("WatchAds", AnalyticParameters{{"Place", AdsPlaceName(s.Place)},
                                                 {"Status", s.Result.isSuccess},
                                                 {"Message", s.Result.error.value_or(std::string())}});
    });
    Listen<OnBuyAutoBattlesInBattles>([this](const OnBuyAutoBattlesInBattles&) { SendEvent(std::string("BuyAutoBattleInBattle")); });
    // The user id comes as a bare string signal told apart by its id, so it needs its own declared
    // check and cannot go through Listen.
    if (signalBus_.IsDeclaredWithId<std::string>(UpdateUserIdSignalId))
        subscriptions_.push_back(signalBus_.SubscribeId<std::string>(
            UpdateUserIdSignalId, std::function<void(const std::string&)>([this](const std::string& id) { OnUpdateUserId(id); })));
}

AnalyticsDirector::~AnalyticsDirector() = default;

void AnalyticsDirector::Initialize() {
    // waiting_ is never cleared here, so the receivers are initialised once even if Initialize is
    // called again.
    if (!CanInitialize() || waiting_) return;
    for (auto& receiver : receivers) receiver->Initialize(UserId);
    waiting_ = true;
    // Asked at once, because receivers may be ready straight after Initialize. The end-of-frame
    // hook is added only when at least one of them is not.
    CheckReady();
    if (!isInitialized) readyHook_ = loop_.AddHook(Tasks::FrameStage::EndOfFrame, [this] { CheckReady(); });
}

void AnalyticsDirector::CheckReady() {
    if (isInitialized) return;
    // One receiver that is not ready holds back the events for all of them. An empty list has
    // nothing to wait for and passes.
    for (auto& receiver : receivers)
        if (!receiver->IsInitialized()) return;
    // Must be set before the replay: SendEvent would otherwise put each cached event back into the
    // cache.
    isInitialized = true;
    readyHook_ = {};
    ApplyCachedEvents();
}

void AnalyticsDirector::OnUpdateUserId(const std::string& userId) {
    // Once the receivers run, a later id is ignored and UserId keeps its value.
    if (isInitialized) return;
    UserId = userId;
    Initialize();
}

void AnalyticsDirector::Cache(CachedEvent event) {
    // When the cache is full the oldest event gives way to the newest, and droppedEvents_ counts
    // the loss. The size therefore never passes MaxCachedEvents.
    if (cachedEvents.size() >= MaxCachedEvents) {
        cachedEvents.pop_front();
        ++droppedEvents_;
    }
    cachedEvents.push_back(std::move(event));
}

void AnalyticsDirector::ApplyCachedEvents() {
    // The events are moved to a local, so the loop does not depend on the member while events are
    // being sent.
    auto cached = std::move(cachedEvents);
    cachedEvents.clear();
    for (CachedEvent& e : cached) {
        // The two variants select the same overload the event first came through: the key is an
        // enum value or a free name, the value a parameter set, a string or nothing. Replayed
        // events therefore also trigger ForcePushAfter.
        if (const auto* key = std::get_if<AnalyticEvents>(&e.key)) {
            if (auto* d = std::get_if<AnalyticParameters>(&e.value))
                SendEvent(*key, *d);
            else if (auto* v = std::get_if<std::string>(&e.value))
                SendEvent(*key, *v);
            else
                SendEvent(*key);
        } else {
            // Events with a free name are cached only with parameters or with nothing, so there is
            // no string case here.
            const std::string& name = std::get<std::string>(e.key);
            if (auto* d = std::get_if<AnalyticParameters>(&e.value))
                SendEvent(name, *d);
            else
                SendEvent(name);
        }
    }
}

void AnalyticsDirector::ForcePushAfter(AnalyticEvents key) {
    // These three events end a battle or the tutorial. The push follows the loop that sends the
    // event, so every receiver already has it when it is told to push. Events with a free name
    // never come here.
    if (key != AnalyticEvents::BattleFinish && key != AnalyticEvents::TutorialBattleFinish && key != AnalyticEvents::TutorialComplete) return;
    for (auto& receiver : receivers) receiver->ForcePush();
}

void AnalyticsDirector::SendEvent(const std::string& key) {
    if (!isInitialized) return Cache({key, std::monostate{}});
    for (auto& receiver : receivers) receiver->SendEvent(key);
}

void AnalyticsDirector::SendEvent(const std::string& key, const AnalyticParameters& parameters) {
    // The cached event holds its own copy of the parameters, which is why callers may clear and
    // refill `data` right after sending.
    if (!isInitialized) return Cache({key, parameters});
    for (auto& receiver : receivers) receiver->SendEvent(key, parameters);
}

void AnalyticsDirector::SendEvent(AnalyticEvents key, const AnalyticParameters& parameters) {
    if (!isInitialized) return Cache({key, parameters});
    for (auto& receiver : receivers) receiver->SendEvent(key, parameters);
    ForcePushAfter(key);
}

void AnalyticsDirector::SendEvent(AnalyticEvents key, const std::string& value) {
    if (!isInitialized) return Cache({key, value});
    for (auto& receiver : receivers) receiver->SendEvent(key, value);
    ForcePushAfter(key);
}

void AnalyticsDirector::SendEvent(AnalyticEvents key) {
    if (!isInitialized) return Cache({key, std::monostate{}});
    for (auto& receiver : receivers) receiver->SendEvent(key);
    ForcePushAfter(key);
}

void AnalyticsDirector::PurchaseProduct(const SharedLogic::Shop::PurchasableProduct& product) {
    using SharedLogic::Shop::CurrencyType;
    using SharedLogic::Shop::ShopItemCategory;
    const auto* reward = product.reward ? product.reward.Get() : nullptr;
    // A product without a reward is reported as type 0, "None", with amount 0, and its event is
    // named "Purchase none".
    const auto rewardType = reward ? static_cast<int64_t>(reward->RewardType) : 0;
    std::string name;
    // Both conditions must hold: a DailyOffers product that costs gold and gives a chest is still
    // sent as "Purchase chest".
    if (product.category == ShopItemCategory::DailyOffers && product.currency == CurrencyType::Free) {
        name = "Claim daily gift";
    } else {
        std::string type = NameOf(RewardTypeNames, rewardType);
        // tolower is undefined for negative values other than EOF, hence the cast to unsigned
        // char. The name is lowered without adding spaces: "SupplyPack" gives "Purchase
        // supplypack".
        for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        name = "Purchase " + type;
    }
    data.Clear();
    data.Set("Product id", product.productId.value_or(std::string()));
    // Category and reward type are sent with number and name, the currency below as a name only.
    data.Set("Category", AnalyticEnum{static_cast<int64_t>(product.category), NameOf(CategoryNames, static_cast<int64_t>(product.category))});
    data.Set("Reward type", AnalyticEnum{rewardType, NameOf(RewardTypeNames, rewardType)});
    data.Set("Reward amount", reward ? reward->Value : 0);
    data.Set("Price", product.price.value_or(std::string()));
    data.Set("Currency", NameOf(CurrencyNames, static_cast<int64_t>(product.currency)));
    SendEvent(name, data);
}

}  // namespace Halvrek::Client::Integrations::Analytics
