/*
 * Stands in for the analytics services by writing prefixed event names to a journal, and answers
 * start-up calls through their callbacks before returning. The prefix tells the services apart
 * when they share one journal.
 */
#include "client/app/composition/AnalyticsAdapters.h"

#include "client/integrations/analytics/UserInfoDirector.h"

namespace Halvrek::Client {

using namespace Integrations::Analytics;

void OfflineAnalyticsJournal::Add(std::string entry) {
    // Testing for equality is enough because entries are added one at a time, here only: the 257th
    // pushes out the first.
    if (entries_.size() == Capacity) entries_.pop_front();
    entries_.push_back(std::move(entry));
}

void OfflineEventAnalytics::LogEvent(const std::string& name) { journal_->Add("event: " + name); }
void OfflineEventAnalytics::LogEvent(const std::string& name, const AnalyticParameters&) { journal_->Add("event: " + name); }

void OfflineGameAnalytics::Initialize(const std::string&, const GameAnalyticsConfig&) {
    // Runs inside the call, so the callback has to be set before Initialize.
    if (onInitialized_) onInitialized_();
}
void OfflineGameAnalytics::CustomEvent(const std::string& name) { journal_->Add("game: " + name); }
void OfflineGameAnalytics::CustomEvent(const std::string& name, const GameAnalyticsParameters&) { journal_->Add("game: " + name); }

void OfflineCrashLog::CheckAndFixDependencies(std::function<void(CrashLogDependencyStatus)> done) {
    if (done) done(CrashLogDependencyStatus::UnavailableMissing);
}

void OfflineAttribution::SendEvent(const std::string& name, const AttributionValues&) { journal_->Add("attribution: " + name); }

std::string MigrationUserInfo::OldVersion() const { return userInfo_->OldVersion(); }

} // namespace Halvrek::Client
