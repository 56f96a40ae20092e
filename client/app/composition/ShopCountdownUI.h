#pragma once
// The shop tiles' countdowns on the UI kit's countdown label of the same object, so they run on the
// client clock: a time-limited offer counts down to its end, an ad tile's recovery and a supply pack's
// next day over their spans.
#include "client/shop/ShopItemViewUI.h"
#include "client/ui/common/RichTextTimer.h"

namespace Halvrek::Client {

class ShopCountdownUI final : public Engine::Cloneable<ShopCountdownUI>, public Shop::IRichTextTimer {
public:
    void SetDaysTimer(Wire::DateTime end, std::function<void()> onEnd) override {
        if (auto* timer = Timer()) timer->SetDaysTimer(end, std::move(onEnd));
    }
    void StartTimer(Wire::TimeSpan duration, std::function<void()> onEnd) override {
        if (auto* timer = Timer()) timer->StartTimer(duration, std::move(onEnd));
    }
    void StopTimer() override {
        if (auto* timer = Timer()) timer->StopTimer();
    }

private:
    [[nodiscard]] Halvrek::UI::Common::RichTextTimer* Timer() const {
        return gameObject().GetComponent<Halvrek::UI::Common::RichTextTimer>();
    }
};

}  // namespace Halvrek::Client
