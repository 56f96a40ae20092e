#pragma once
// A quest screen's countdown: the UI kit's countdown on the same object, behind the quest screens' own
// countdown interface.
#include "client/progression/quests/QuestServices.h"
#include "client/ui/common/RichTextTimer.h"

namespace Halvrek::Client::Progression {

class QuestCountdownUI final : public Engine::Cloneable<QuestCountdownUI, RichTextTimer> {
public:
    void StartTimer(Wire::TimeSpan time, std::function<void()> timeEndCallBack) override {
        if (auto* countdown = Countdown()) countdown->StartTimer(time, std::move(timeEndCallBack));
    }
    void StopTimer() override {
        if (auto* countdown = Countdown()) countdown->StopTimer();
    }

private:
    [[nodiscard]] ::Halvrek::UI::Common::RichTextTimer* Countdown() const {
        return gameObject().GetComponent<::Halvrek::UI::Common::RichTextTimer>();
    }
};

}  // namespace Halvrek::Client::Progression
