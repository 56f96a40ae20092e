#pragma once
// The emoji screen's gold and gem counters: the screens' currency counters on the same object (the
// shop's counters, which also play the gain and spend animations).
#include <cstdint>

#include "client/social/emoji/EmojiPanelMediatorUI.h"

namespace Halvrek::Client::Social {

class EmojiCurrencyDisplayUI final : public Engine::Cloneable<EmojiCurrencyDisplayUI>, public ICurrencyDisplay {
public:
    // Nothing is shown without counters on the object.
    void UpdateGoldAndGems(int32_t gold, int32_t gems) override;
};

}  // namespace Halvrek::Client::Social
