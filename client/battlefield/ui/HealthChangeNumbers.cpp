/*
 * Merges health changes into pending entries and lets a coroutine hand them to the marks display
 * in repeating cycles. AddHealthChange shows a change at once or adds it to the damage or heal
 * list; DisplayLoop drains those lists on its timers. Both routes end in Show, which picks the
 * look and formats the number. The lists link the two sides, so a change added during one of the
 * loop's waits can still join the current cycle.
 */
#include "client/battlefield/ui/HealthChangeNumbers.h"

#include <chrono>
#include <cmath>

#include "client/shell/settings/ClientSettingsAssets.h"

namespace Halvrek::Client::Battle {

namespace {

std::chrono::nanoseconds Seconds(float s) {
    // Zero, negative and NaN inputs all give no wait, since none of them is above 0; 0.25 becomes
    // 250,000,000 ns.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(s > 0 ? s : 0));
}

}  // namespace

HealthChangeViewController::HealthChangeViewController(Tasks::FrameLoop& loop, IHealthChangeMarks& marks,
                                                       std::shared_ptr<const BattleMarksSettings> settings)
    : loop_(&loop), marks_(&marks), settings_(std::move(settings)) {
    // DisplayLoop reads the settings without a null check, so it is started only when there are
    // some.
    if (settings_) markShowProcessTask_.emplace(DisplayLoop());
}

HealthChangeViewController::~HealthChangeViewController() = default;

void HealthChangeViewController::AddHealthChange(float value, const IMarkOwnable& markOwner, bool isLocalTeam,
                                                 HealthChangeViewType viewType, bool showImmediately) {
    HealthChangeInfo info{value, &markOwner, markOwner.GetOwnerTransform(), isLocalTeam, viewType};
    if (showImmediately) {
        Show(info);
        return;
    }
    std::vector<HealthChangeInfo>& history = viewType == HealthChangeViewType::Heal ? healHistory_ : damageHistory_;
    Engine::Transform* owner = markOwner.GetOwnerTransform();
    // Values are summed before rounding: hits of 12.4 and 7.4 become 19.8 and show as 20, where
    // rounding each alone would give 12 and 7.
    for (HealthChangeInfo& entry : history)
        if (entry.OwnerTransform.Get() == owner && entry.ViewType == viewType && entry.IsLocalTeam == isLocalTeam) {
            entry.Value += value;
            return;
        }
    history.push_back(std::move(info));
}

Tasks::Task<void> HealthChangeViewController::DisplayLoop() {
    while (true) {
        // A rate of zero releases a wave every frame rather than spinning within one.
        if (settings_->GetHealthChangeDisplayRate() > 0)
            co_await loop_->Delay(Seconds(settings_->GetHealthChangeDisplayRate()), Tasks::DelayType::Realtime);
        else
            co_await loop_->NextFrame();
        for (const HealthChangeViewType kind : settings_->GetDamageDisplayOrder()) {
            // Walks backwards so that erasing at i shifts only entries already visited. The newest
            // entry of a kind is therefore shown first.
            for (size_t i = damageHistory_.size(); i-- > 0;) {
                if (damageHistory_[i].ViewType != kind) continue;
                const HealthChangeInfo entry = damageHistory_[i];
                damageHistory_.erase(damageHistory_.begin() + static_cast<std::ptrdiff_t>(i));
                Show(entry);
            }
            co_await loop_->Delay(Seconds(settings_->GetHealthChangeWaitTimeBetweenViewTypes()), Tasks::DelayType::Realtime);
        }
        // Kinds absent from the configured order get no turn above; without this their entries
        // would pile up from cycle to cycle.
        damageHistory_.clear();
        co_await loop_->Delay(Seconds(settings_->GetHealthChangeWaitTimeBeforeHealDisplay()), Tasks::DelayType::Realtime);
        const std::vector<HealthChangeInfo> heals = std::move(healHistory_);
        healHistory_.clear();
        for (const HealthChangeInfo& entry : heals) Show(entry);
    }
}

void HealthChangeViewController::Show(const HealthChangeInfo& info) {
    // An owner whose object went before its wave has nothing left to follow.
    if (info.MarkOwner == nullptr || !info.OwnerTransform) return;
    HealthChangeBattleMarkSettings look;
    if (!settings_ || !settings_->TryGetHealthChangeSettings(info.ViewType, info.IsLocalTeam, look) || look._notDisplay) return;
    // The value's own sign is dropped, as the prefix comes from the look. Halves round away from
    // zero: -17.5 shows 18, while 0.4 rounds to 0 and shows nothing.
    const auto n = static_cast<int64_t>(std::lround(std::abs(info.Value)));
    if (n < 1) return;
    const char* sign = look._sign == BattleMarkSignType::Minus ? "-" : look._sign == BattleMarkSignType::Plus ? "+" : "";
    const Engine::Vector3 base = settings_->GetHealthChangeBasePositionOffset();
    marks_->ShowHealthChange(*info.MarkOwner, sign + std::to_string(n), look._color, look._textSize,
                             {base.x + look._offset.x, base.y + look._offset.y, 0});
}

}  // namespace Halvrek::Client::Battle
