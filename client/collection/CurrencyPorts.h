#pragma once
// The currency counters as the card screens use them: set the shown amounts, and play the spend
// animation of the counters on top (the shop's counters answer it).
#include <cstdint>

#include "meta/model/shop/CurrencyType.h"

namespace Halvrek::Client::Collection {

// The currency counters' spend animation (answered by the counters of the screen on top).
class ICurrencySpendAnimation {
public:
    virtual ~ICurrencySpendAnimation() = default;
    virtual void PlayCurrencySpendAnimation(SharedLogic::Shop::CurrencyType currencyType, int32_t amount) = 0;
};

// The gold and gem counters on the screen.
class ICurrencyCountersView {
public:
    virtual ~ICurrencyCountersView() = default;
    virtual void UpdateView(int32_t gold, int32_t gems) = 0;
};

}  // namespace Halvrek::Client::Collection
