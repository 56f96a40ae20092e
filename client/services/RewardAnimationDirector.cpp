/*
 * Shows groups of granted rewards one after another, then sends the signals for the currency
 * fly-in. PlayRewardsAnimation sorts the groups by AnimationOrder, lets OpenPanel pick a chest
 * panel for those that need one, and sums the currencies between its waits on the frame loop.
 * PlayChestRewardAnimation is a separate path for a single group and starts PlayChest without
 * waiting for it. The sequence uses the director's references again after its waits, so the
 * director must outlive the task.
 */
#include "client/services/RewardAnimationDirector.h"

#include <algorithm>
#include <array>

#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Client {

int RewardAnimationDirector::AnimationOrder(RewardType type) {
    static constexpr std::array<RewardType, 14> Order{
        RewardType::Chest,          RewardType::Card,      RewardType::Rune,           RewardType::Gold,
        RewardType::Gem,            RewardType::TokenDoublers, RewardType::Warpass,    RewardType::AccessBattleMode,
        RewardType::AccessMap,      RewardType::AccessToQuests, RewardType::Exp,        RewardType::Bundle,
        RewardType::Emoji,          RewardType::None};
    // The position in the list is the rank, so Chest gives 0, Card 1 and Gold 3. A type that is
    // not listed gives -1, below the listed ranks.
    const auto it = std::find(Order.begin(), Order.end(), type);
    return it == Order.end() ? -1 : static_cast<int>(it - Order.begin());
}

std::shared_ptr<IChestPanel> RewardAnimationDirector::OpenPanel(const RewardGroup& group) {
    std::vector<const BaseReward*> single;
    switch (group.rewardType) {
        // A chest goes in as the whole group; the card, rune and emoji cases hand on one reward,
        // the first of their list.
        case RewardType::Chest: return panels_.OpenChestPanel(group, true);
        case RewardType::Card: single = group.GetCardRewards(); break;
        case RewardType::Rune: single = group.GetRuneRewards(); break;
        case RewardType::Emoji: single = group.GetEmojiRewards(); break;
        default: return nullptr;
    }
    // A group of that type without such a reward shows nothing.
    return single.empty() ? nullptr : panels_.OpenChestPanel(*single.front(), true);
}

Tasks::Task<void> RewardAnimationDirector::PlayRewardsAnimation(Mathf::Vector3 productPosition,
                                                                 std::vector<RewardGroup> rewardGroups) {
    // Groups of equal rank keep the order they came in, which a plain sort would not promise.
    std::stable_sort(rewardGroups.begin(), rewardGroups.end(), [](const RewardGroup& a, const RewardGroup& b) {
        return AnimationOrder(a.rewardType) < AnimationOrder(b.rewardType);
    });
    std::vector<std::shared_ptr<IChestPanel>> opened;
    int32_t gold = 0, gems = 0, tokenDoublers = 0;
    for (const auto& group : rewardGroups) {
        int32_t g = 0, m = 0, t = 0;
        // Summed before the type is looked at, so currency inside a chest or war-pass group counts
        // too, and a gold group, which opens no panel, still reaches the fly-in.
        group.GetCurrencyReward(g, m, t);
        gold += g;
        gems += m;
        tokenDoublers += t;

        if (group.rewardType == RewardType::Warpass) {
            const BaseReward* first = group.GetFirstReward();
            panels_.ShowBuyWarPassAnimation(first && first->Code ? *first->Code : std::string(), 0);
            co_await loop_.DelayMilliseconds(1000);
            continue;
        }
        std::shared_ptr<IChestPanel> panel = OpenPanel(group);
        if (!panel) continue;
        opened.push_back(panel);
        // The wait holds a plain pointer: the list keeps the panel alive, and a lambda that owns a
        // shared pointer is destroyed twice when built inside a co_await by this compiler.
        IChestPanel* raw = panel.get();
        co_await loop_.WaitUntil([raw] { return raw->IsCompleted(); });
    }
    // Panels stay undisposed until the last group has played, and go before the fly-in starts.
    for (auto& panel : opened) panel->Dispose();
    opened.clear();
    PlayCurrencyGainReward(productPosition, gems, gold, tokenDoublers);
    co_await loop_.WaitForEndOfFrame();
}

void RewardAnimationDirector::PlayChestRewardAnimation(const RewardGroup& rewardGroup, std::function<void()> callBack) {
    PlayChest(rewardGroup, std::move(callBack)).Forget();
}

// Both parameters are taken by value: the coroutine can outlive the call that started it, and
// references to the caller's group or callback could dangle during the wait.
Tasks::Task<void> RewardAnimationDirector::PlayChest(RewardGroup rewardGroup, std::function<void()> callBack) {
    auto panel = panels_.OpenChestPanelOnTop(rewardGroup, true);
    IChestPanel* raw = panel.get();  // `panel` keeps it alive
    co_await loop_.WaitUntil([raw] { return raw->IsCompleted(); });
    if (callBack) callBack();
}

void RewardAnimationDirector::PlayCurrencyGainReward(Mathf::Vector3 startPos, int32_t gems, int32_t gold,
                                                     int32_t tokenDoublers) {
    using SharedLogic::Shop::CurrencyType;
    // One signal per currency goes out, even when its amount is 0.
    hub_.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gold, startPos, gold, 0});
    hub_.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::Gems, startPos, gems, 0});
    hub_.Fire(PlayCurrencyGainAnimationSignal{CurrencyType::TokenDoublers, startPos, tokenDoublers, 0});
}

}  // namespace Halvrek::Client
