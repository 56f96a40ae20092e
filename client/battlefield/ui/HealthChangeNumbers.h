#pragma once
// Floating damage and heal numbers, collected per owner, kind and side and released in waves at a
// fixed rate: damage first in the configured order of kinds, heals after a pause. Damage over time is
// shown at once. The waits are real time, not scaled by the battle speed.
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/views/HealthChanges.h"
#include "platform/di/Lifecycle.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {
struct BattleMarksSettings;
}

namespace Halvrek::Client::Battle {

// The number marks (the battle marks director).
class IHealthChangeMarks {
public:
    virtual ~IHealthChangeMarks() = default;
    virtual void ShowHealthChange(const IMarkOwnable& markOwner, const std::string& value, Mathf::Color color, int32_t textSize,
                                  Engine::Vector3 offset) = 0;
};

struct HealthChangeInfo {
    float Value = 0;
    const IMarkOwnable* MarkOwner = nullptr;
    Engine::Ref<Engine::Transform> OwnerTransform;  // the owner is matched, and known alive, by it
    bool IsLocalTeam = false;
    HealthChangeViewType ViewType = HealthChangeViewType::SimpleDamage;
};

class HealthChangeViewController final : public ITroopHealthChanges, public DI::IDisposable {
public:
    // Starts the display loop at once.
    HealthChangeViewController(Tasks::FrameLoop& loop, IHealthChangeMarks& marks, std::shared_ptr<const BattleMarksSettings> settings);
    ~HealthChangeViewController() override;

    void AddHealthChange(float value, const IMarkOwnable& markOwner, bool isLocalTeam, HealthChangeViewType viewType,
                         bool showImmediately) override;
    void Dispose() override { markShowProcessTask_.reset(); }

    [[nodiscard]] const std::vector<HealthChangeInfo>& DamageHistory() const { return damageHistory_; }
    [[nodiscard]] const std::vector<HealthChangeInfo>& HealHistory() const { return healHistory_; }

private:
    Tasks::Task<void> DisplayLoop();
    void Show(const HealthChangeInfo& info);

    Tasks::FrameLoop* loop_;
    IHealthChangeMarks* marks_;
    std::shared_ptr<const BattleMarksSettings> settings_;
    std::vector<HealthChangeInfo> damageHistory_, healHistory_;
    std::optional<Tasks::Task<void>> markShowProcessTask_;
};

}  // namespace Halvrek::Client::Battle
