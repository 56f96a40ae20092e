/*
 * Keeps the player's analytics profile in memory, updates it from model notices and direct calls,
 * and turns it into user properties. The constructor loads the profile or registers a new one,
 * then counts the session. AttachModel subscribes to each announced model, and its handlers write
 * into the same info object as the public methods. Save writes the whole profile, so fields that a
 * handler changes without saving reach the store with the next Save, at the latest with the one in
 * the destructor.
 */
#include "client/integrations/analytics/UserInfoDirector.h"

#include <cmath>

#include "client/shell/util/Logger.h"
#include "client/shell/util/ShellSignals.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Integrations::Analytics {

namespace {
using SharedLogic::Shop::CurrencyType;

std::string StripPrefix(std::string id, std::string_view prefix) {
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. With the prefix "abc.", "abc.gold" becomes "gold" while "x.abc.gold" stays
    // whole.
    if (id.rfind(prefix, 0) == 0) id.erase(0, prefix.size());
    return id;
}
std::string DateText(Wire::DateTime d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
    return buf;
}
}  // namespace

const char* GraphicQualityName(int32_t level) {
    static const char* names[] = {"Fantastic", "High", "Medium", "Low", "Lowest"};
    // The bound 5 is the length of the table above, and the two must change together.
    return level >= 0 && level < 5 ? names[level] : "Unknown";
}

bool PrefsUserInfoStore::TryGetString(const std::string& key, std::string& value) { return PlayerPrefsHelper::TryGetString(key, value); }
void PrefsUserInfoStore::SetString(const std::string& key, const std::string& value) {
    auto& store = PlayerPrefsHelper::Store();
    store.SetString(key, value);
    store.Save();
}

UserInfoDirector::UserInfoDirector(IUserInfoStore& store, Signals::SignalHub& hub, Services::IMetaModelFeed& models,
                                   Services::IGameSettingsSource& settings, ClientFacts facts, std::function<Wire::DateTime()> now,
                                   std::function<double()> secondsSinceStart)
    : store_(store), hub_(hub), models_(models), settings_(settings), facts_(std::move(facts)), now_(std::move(now)),
      secondsSinceStart_(std::move(secondsSinceStart)) {
    std::string text;
    std::optional<UserInfo> loaded;
    // A stored text that does not parse counts as no profile: Register then starts a new one and
    // overwrites the stored text.
    if (store_.TryGetString(UserInfoKey, text)) loaded = FromJson(text);
    if (loaded)
        info = std::move(*loaded);
    else
        Register();
    const Wire::DateTime startTime = now_();
    // The stored version has to be read before it is replaced below. A newly registered profile
    // already holds the current version, so it does not count as updated.
    oldVersion_ = info.Version;
    clientVersionWasUpdated_ = info.Version != facts_.clientVersion;
    // A new profile starts at 0 sessions, so its first run gets 1 here and is the first session.
    // This and the following changes are not saved at once.
    info.SessionsCount += 1;
    info.LastSeenDate = startTime.Date();
    // Counts from the moment of creation to the start of today, with the fraction cut off. Created
    // on 1 June at 18:00 and started on 3 June at 09:00, that is 1.25 days, stored as 1. On the
    // day of creation the difference is zero or a negative fraction, and the cast makes it 0.
    info.DaysInGame = static_cast<int32_t>((info.LastSeenDate - info.CreationDate).TotalDays());
    info.Version = facts_.clientVersion;
    isFirstSession_ = info.SessionsCount == 1;
    // Unlike DaysInGame, this uses the time of day as well. A profile created at 18:00 is in its
    // first day until 18:00 on the next day, and counts as retained at a start from then on.
    const double days = (startTime - info.CreationDate).TotalDays();
    isFirstDay_ = days < 1;
    info.IsRetained = !(days < 1);
    modelUpdated_ = models_.SubscribeMetaModelUpdated([this](Services::MetaModel& m) { AttachModel(m); });
}

UserInfoDirector::~UserInfoDirector() {
    *alive_ = false;
    // Held past its scope, the director may outlive the preferences it saves to: that last save is
    // lost and logged rather than thrown out of a destructor.
    try {
        Save();
    } catch (const std::exception& e) {
        Logger::LogError(std::string("The user info was not saved at its end: ") + e.what());
    }
}

void UserInfoDirector::Register() {
    // Resets every field to its default before the known facts are filled in. The Save at the end
    // puts the new profile in the store before the constructor goes on to count the session.
    info = UserInfo{};
    const Wire::DateTime now = now_();
    info.CreationDate = now;
    info.LastSeenDate = now;
    info.Version = facts_.clientVersion;
    info.DeviceInfo.DeviceRAM = facts_.systemMemoryMegabytes;
    Save();
}

void UserInfoDirector::Save() { store_.SetString(UserInfoKey, ToJson(info)); }

void UserInfoDirector::Tick() {
    // The run time is taken over only during the first session, in whole seconds, so later runs
    // leave the figure alone. It is not saved here, which avoids a store write on every tick.
    if (isFirstSession_) info.FirstSessionLength = static_cast<int32_t>(secondsSinceStart_());
}

void UserInfoDirector::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // The count is not part of info and so is not stored with the profile. It is raised first, so
    // both signals carry the same new number.
    ++sessionOnFocusCount_;
    hub_.Fire(ApplicationOnFocusEvent{sessionOnFocusCount_});
    hub_.Fire(AnalyticSignal{AnalyticEvents::ApplicationOnFocus, {{"Application on focus", std::to_string(sessionOnFocusCount_)}}});
}

// Handlers of a replaced model act only while it is the installed one and this director exists.
void UserInfoDirector::AttachModel(Services::MetaModel& model) {
    // Remembered for OnActivatePremiumPass, which compares it with the current model before using
    // it.
    model_ = &model;
    std::weak_ptr<bool> alive = alive_;
    auto* m = &model;
    // The weak pointer is tested first, because models_ is reached through this and must not be
    // read after the director is gone. The model is only compared by address here; handlers use m
    // after this check has passed.
    const auto live = [this, alive, m] { return !alive.expired() && models_.CurrentMetaModel() == m; };
    if (model.gameProgression && model.gameProgression->WarPassModel) info.Warpass.Season = model.gameProgression->WarPassModel->CurrenSeasonId;
    if (auto& progression = model.gameProgression) {
        if (auto& xp = progression->ExperienceModel) {
            xp->LevelUp.Subscribe([this, live](int32_t level) {
                if (!live()) return;
                info.Statistics.Level = level;
                Save();
            });
            xp->OnAddPoints.Subscribe([this, live](int32_t points) {
                // Zero and negative amounts are ignored, so TotalExperience can only grow through
                // this handler.
                if (!live() || points < 1) return;
                info.Statistics.TotalExperience += points;
                Save();
            });
        }
        if (auto& road = progression->TrophyRoadModel; road && road->Trophies)
            road->Trophies->SubscribeOnChange([this, live, m](int32_t) {
                if (!live()) return;
                // Takes the model's present value instead of adding the change, so the profile
                // cannot drift from the model through a missed notice.
                info.Statistics.Trophies = m->gameProgression->TrophyRoadModel->Trophies->Value;
                Save();
            });
        if (auto& pass = progression->WarPassModel) {
            pass->OnTokensAdded.Subscribe([this, live](int32_t, int32_t amount) {
                // The war pass token and level handlers change only memory; their figures are
                // stored with the next Save made for another reason.
                if (live()) info.Warpass.WarTokensTotal += amount;
            });
            pass->OnTokensForBattleAdded.Subscribe([this, live](int32_t pool, int32_t doublers) {
                if (live()) info.Warpass.WarTokensFromBattles += pool + doublers;
            });
            pass->OnWarPassLevelUnlocked.Subscribe([this, live](int32_t, int32_t level) {
                if (live()) info.Warpass.Level = level;
            });
            pass->OnSeasonStart.Subscribe([this, live](int32_t season) {
                if (!live()) return;
                // The reset puts the level back to 1 and clears the bought flag, the level skips
                // and the bonus chests. The token totals and BoughtTimes carry on across seasons.
                info.Warpass.ResetForNewSeason();
                info.Warpass.Season = season;
            });
            pass->OnActivatePremiumPass.Subscribe([this, live, m](int32_t season) {
                if (!live() || !m->gameStatistics || !m->gameStatistics->WarPassStatistics) return;
                // With no statistics for that season the former skip count stays, and the profile
                // is saved all the same.
                if (auto* s = m->gameStatistics->WarPassStatistics->GetSeasonStatistics(season)) info.Warpass.LevelSkipCount = s->WarpassLevelSkipCount;
                Save();
            });
        }
    }
    if (auto& res = model.gameResources) {
        if (res->Gold)
            res->Gold->SubscribeOnChange([this, live, m](int32_t delta) {
                if (!live()) return;
                // The two totals are passed by reference, so OnCurrency adds straight into info.
                // The flags name the currency, and both false stands for token doublers.
                OnCurrency(delta, m->gameResources->Gold->Value, info.Statistics.GoldTotalSpent, info.Statistics.GoldTotalAcquired, true, false);
                info.Statistics.GoldBalance = m->gameResources->Gold->Value;
            });
        if (res->Gems)
            res->Gems->SubscribeOnChange([this, live, m](int32_t delta) {
                if (!live()) return;
                OnCurrency(delta, m->gameResources->Gems->Value, info.Statistics.GemsTotalSpent, info.Statistics.GemsTotalAcquired, false, true);
            });
        if (res->TokenDoublers)
            res->TokenDoublers->SubscribeOnChange([this, live, m](int32_t delta) {
                if (!live()) return;
                OnCurrency(delta, m->gameResources->TokenDoublers->Value, info.Statistics.TokenDoublersSpent,
                           info.Statistics.TokenDoublersAcquired, false, false);
            });
    }
    if (auto& collection = model.collection)
        collection->OnCardsUpdated.Subscribe([this, live, m] {
            if (!live() || !m->collection->Cards) return;
            // The list is rebuilt from the whole collection on every notice, so no card is entered
            // twice by repeated notices. Locked cards are left out, and the unlocked total is
            // simply the length of the list.
            info.Statistics.CardsFoundList.clear();
            for (const auto& c : *m->collection->Cards)
                if (c && !c->IsLocked()) info.Statistics.CardsFoundList.push_back(c->Code.value_or(std::string()));
            info.Statistics.CardTotalUnlocked = static_cast<int32_t>(info.Statistics.CardsFoundList.size());
        });
    if (auto& stats = model.gameStatistics)
        stats->OnIncreaseAdsWatchCount.Subscribe([this, live](int32_t count) {
            if (!live()) return;
            // The notice brings the full count, so it is assigned and not added.
            info.AdsWatchCount = count;
            Save();
        });
}

void UserInfoDirector::OnCurrency(int32_t delta, int64_t balance, int64_t& spent, int64_t& acquired, bool fireGold, bool fireGems) {
    auto& s = info.Statistics;
    // The balance is set before either Save below, so the stored profile holds the new balance
    // together with the new total.
    if (fireGold) s.GoldBalance = balance;
    if (fireGems) s.GemsBalance = balance;
    if (!fireGold && !fireGems) s.TokenDoublersBalance = balance;
    // The sign of the change picks the total. A change of -30 takes spent from 100 to 130 and, for
    // gold or gems, fires a signal with 30. A change of +50 adds 50 to acquired and fires nothing.
    // The signals go out after the Save, so their receivers run when the profile is already
    // stored.
    if (delta < 0) {
        spent += -static_cast<int64_t>(delta);
        Save();
        if (fireGold) hub_.Fire(GoldSpendedSignal{-delta});
        if (fireGems) hub_.Fire(GemsSpendedSignal{-delta});
        return;
    }
    acquired += delta;
    Save();
}

void UserInfoDirector::AddWinBattle() {
    auto& s = info.Statistics;
    // Must come before BattleCount is raised, as 0 is what marks the first battle. The result is
    // set once and later battles leave it alone.
    if (s.BattleCount == 0) s.WinFirstBattle = true;
    ++s.BattleCount;
    ++s.BattleWinCount;
    ++s.BattleWinStrikeCount;
    Save();
}
void UserInfoDirector::AddLoseBattle() {
    auto& s = info.Statistics;
    if (s.BattleCount == 0) s.WinFirstBattle = false;
    // Only a loss ends the streak. Win, win, draw, win gives 3, because AddDrawBattle leaves the
    // streak as it is, and a loss then sets it to 0.
    s.BattleWinStrikeCount = 0;
    ++s.BattleLoseCount;
    ++s.BattleCount;
    Save();
}
void UserInfoDirector::AddDrawBattle() {
    auto& s = info.Statistics;
    // A draw in the first battle is recorded as not won, the same as a loss.
    if (s.BattleCount == 0) s.WinFirstBattle = false;
    ++s.BattleDrawCount;
    ++s.BattleCount;
    Save();
}

void UserInfoDirector::UpdateFPSInfo(const FPSCounter& c) {
    auto& d = info.DeviceInfo;
    // At battle counts 0, 10, 20 and so on the averages start afresh from the new reading, so old
    // figures do not weigh in forever. The count is read as it stands, so it matters whether the
    // battle was added before this call.
    const bool restart = info.Statistics.BattleCount % 10 == 0;
    // A counter that saw no frame reports no number (NaN): it leaves the stored figures as they are.
    const auto usable = [](double value) { return std::isfinite(value) && value >= 0 && value < 1e6; };
    const auto fold = [restart, &usable](int32_t& stored, double value) {
        if (!usable(value)) return;
        // A stored 0 means no figure yet and is replaced outright. Otherwise the new reading
        // counts for half: at battle count 13 a stored 40 and a reading of 55 give 47.5, stored as
        // 47. At battle count 20 the same reading would be stored as 55.
        stored = static_cast<int32_t>(stored == 0 || restart ? value : (value + stored) * 0.5);
    };
    fold(d.AverageFPS, c.AverageFPS);
    fold(d.AverageLowFPS, c.AverageLowFPS);
    fold(d.AverageHighFPS, c.AverageHighFPS);
    if (usable(c.Percentile20FPS))
        d.Percentile20FPS = d.Percentile20FPS == 0 || restart ? c.Percentile20FPS : (d.Percentile20FPS + c.Percentile20FPS) * 0.5;
    if (usable(c.LowestFPS) && (restart || c.LowestFPS > d.MinFPS)) d.MinFPS = static_cast<int32_t>(c.LowestFPS);
    Save();
}

void UserInfoDirector::UpdateNickname(const std::string& nickname) {
    info.Nickname = nickname;
    Save();
}
void UserInfoDirector::CompleteTutorial() {
    info.Statistics.TutorialComplete = true;
    Save();
}
void UserInfoDirector::AddWarTokensFromQuests(int32_t amount) {
    // Counts into the war pass figures, which are the ones reported as WarTokensFromQuests. The
    // field of that name in Statistics is not touched here.
    info.Warpass.WarTokensFromQuest += amount;
    Save();
}

void UserInfoDirector::onConversionDataSuccess(const std::map<std::string, std::optional<std::string>>& data) {
    auto& l = info.landingInfo;
    // A key missing from the data leaves its field as it was, "empty" by default. A key present
    // without a value clears the field, which is then reported as empty text.
    for (auto [key, field] : {std::pair{"af_status", &l.TrafficSource}, {"campaign", &l.Campaign}, {"campaign_id", &l.CampaignId},
                              {"adgroup_id", &l.AdGroupId}, {"adset_id", &l.AdSetId}})
        if (const auto it = data.find(key); it != data.end()) *field = it->second;
    Save();
}

void UserInfoDirector::OnGameSettingsUpdated() {
    // Fills in the starting cards only while the list is empty, so a list already built from the
    // collection or loaded from the store is not overwritten by a settings update.
    if (!info.Statistics.CardsFoundList.empty()) return;
    const auto* game = settings_.CurrentGameSettings();
    if (!game || !game->CollectionSettings || !game->CollectionSettings->AvailableOnStart) return;
    for (const auto& code : *game->CollectionSettings->AvailableOnStart) info.Statistics.CardsFoundList.push_back(code.value_or(std::string()));
    Save();
}

void UserInfoDirector::OnTrophyRoadLevelUp(int32_t level) {
    // Stored as given; the report adds 1, so a stored 0 goes out as ArenaLevel 1.
    info.Statistics.CurrentArena = level;
    Save();
}
void UserInfoDirector::OnUpdateUserId(const std::string& id) {
    info.Id = id;
    Save();
}
void UserInfoDirector::OnUserAuthenticationChanged(bool googlePlayGamesLinked) {
    info.IsGoogleAuth = googlePlayGamesLinked;
    Save();
}
void UserInfoDirector::OnAutoLevelGraphicsQualitySet() {
    // Nothing in this class sets the flag back short of a new registration, so it tells that the
    // quality was ever changed automatically.
    info.GraphicQualityAutoChanged = true;
    Save();
}

void UserInfoDirector::OnProductBought(const SharedLogic::Shop::PurchasableProduct& product) {
    const auto c = product.currency;
    // Purchases in other currencies are not listed and only cause the save. A product bought twice
    // is listed twice.
    if (c == CurrencyType::Gems || c == CurrencyType::Gold || c == CurrencyType::TokenDoublers || c == CurrencyType::Ads) {
        // The inner call removes its prefix first, so an id that starts with both, in that order,
        // loses both. In the opposite order only the second one would go.
        info.Statistics.PurchasedProducts.push_back(StripPrefix(StripPrefix(product.productId.value_or(std::string()), "com.orvendal."), "local.halvrek."));
        if (c == CurrencyType::Gems) info.Statistics.IsPayingGems = true;
    }
    Save();
}

void UserInfoDirector::OnActivatePremiumPass() {
    info.Warpass.Bought = true;
    // The remembered model may have been replaced and be gone, so it is used only if it is still
    // the installed one. Otherwise BoughtTimes keeps its former value, while Bought is set in
    // either case. Neither is saved here.
    if (model_ && model_ == models_.CurrentMetaModel() && model_->gameStatistics && model_->gameStatistics->WarPassStatistics)
        info.Warpass.BoughtTimes = model_->gameStatistics->WarPassStatistics->WarpassBoughtTimes;
}

UserProperties UserInfoDirector::GetUserInfoForEventAnalytics() const {
    const auto& s = info.Statistics;
    const auto& d = info.DeviceInfo;
    const auto& w = info.Warpass;
    const auto& l = info.landingInfo;
    // A field without a value is reported as empty text, so the property is present in every
    // report.
    const auto text = [](const std::optional<std::string>& t) { return PropertyValue(t.value_or(std::string())); };
    // Widens the int32_t counters so that each is held as the int64_t alternative of
    // PropertyValue.
    const auto i64 = [](int64_t v) { return PropertyValue(v); };
    // Builds a fresh list from the profile in memory, unsaved changes included. The keys are the
    // names the receivers get, so a changed spelling makes a different property. WinFirstBattle is
    // the one entry whose type varies: a bool after the first battle, the text "n/a" before it.
    // The graphics quality name is wrapped in std::string so that it is held as text.
    UserProperties p{
        {"FirstSeen", DateText(info.CreationDate)}, {"LastSeen", DateText(info.LastSeenDate)}, {"DaysInGame", i64(info.DaysInGame)},
        {"TotalSessions", i64(info.SessionsCount)}, {"TrafficSource", text(l.TrafficSource)}, {"Campaign", text(l.Campaign)},
        {"CampaignId", text(l.CampaignId)}, {"AdGroupId", text(l.AdGroupId)}, {"AdSetId", text(l.AdSetId)},
        {"PlayerLevel", i64(s.Level)}, {"TotalBattles", i64(s.BattleCount)}, {"TotalWins", i64(s.BattleWinCount)},
        {"TotalLoses", i64(s.BattleLoseCount)}, {"TotalDraws", i64(s.BattleDrawCount)}, {"CardsReceived", i64(s.CardTotalAcquired)},
        {"CardsFound", i64(s.CardTotalUnlocked)}, {"GoldBalance", i64(s.GoldBalance)}, {"GemsBalance", i64(s.GemsBalance)},
        {"TokenDoublersBalance", i64(s.TokenDoublersBalance)}, {"GoldSpent", i64(s.GoldTotalSpent)}, {"GemsSpent", i64(s.GemsTotalSpent)},
        {"TokenDoublersSpent", i64(s.TokenDoublersSpent)}, {"GoldReceived", i64(s.GoldTotalAcquired)},
        {"GemsReceived", i64(s.GemsTotalAcquired)}, {"TokenDoublersReceived", i64(s.TokenDoublersAcquired)},
        {"Trophies", i64(s.Trophies)}, {"ArenaLevel", i64(s.CurrentArena + 1)}, {"IsAMR64", facts_.is64Bit},
        {"DeviceRAM", i64(d.DeviceRAM)}, {"AverageFPS", i64(d.AverageFPS)}, {"AverageLowFPS", i64(d.AverageLowFPS)},
        {"AverageHighFPS", i64(d.AverageHighFPS)}, {"MinFPS", i64(d.MinFPS)}, {"Percentile20FPS", d.Percentile20FPS},
        {"FirstSessionLenght", i64(info.FirstSessionLength)}, {"IsRetained", info.IsRetained}, {"IsGoogleAuth", info.IsGoogleAuth},
        {"GraphicQualityAutoChanged", info.GraphicQualityAutoChanged}, {"TutorialComplete", s.TutorialComplete},
        {"Username", info.Nickname}, {"TotalExperience", i64(s.TotalExperience)}, {"CardsFoundList", s.CardsFoundList},
        {"GraphicQuality", std::string(GraphicQualityName(d.GraphicQuality))}, {"IsPayingGems", s.IsPayingGems},
        {"PurchasedProducts", s.PurchasedProducts},
        {"WinFirstBattle", s.WinFirstBattle ? PropertyValue(*s.WinFirstBattle) : PropertyValue(std::string("n/a"))},
        {"WarpassSeason", i64(w.Season)}, {"WarpassLevel", i64(w.Level)}, {"WarTokensTotal", i64(w.WarTokensTotal)},
        {"WarTokensFromBattles", i64(w.WarTokensFromBattles)}, {"WarTokensFromQuests", i64(w.WarTokensFromQuest)},
        {"WarpassLevelSkipCount", i64(w.LevelSkipCount)}, {"WarpassBonusChestCount", i64(w.BonusChestCount)},
        {"WarpassBought", w.Bought}, {"WarpassBoughtTimes", i64(w.BoughtTimes)}, {"AdsWatchCount", i64(info.AdsWatchCount)}};
    return p;
}

}  // namespace Halvrek::Client::Integrations::Analytics
