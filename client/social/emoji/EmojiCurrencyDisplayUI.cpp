/*
 * Passes both amounts to the counters component on the same object, looked up anew on each call.
 */
#include "client/social/emoji/EmojiCurrencyDisplayUI.h"

#include "client/collection/CurrencyPorts.h"

namespace Halvrek::Client::Social {

void EmojiCurrencyDisplayUI::UpdateGoldAndGems(int32_t gold, int32_t gems) {
    if (auto* counters = gameObject().GetComponent<Collection::ICurrencyCountersView>()) counters->UpdateView(gold, gems);
}

}  // namespace Halvrek::Client::Social
