#pragma once
// Rewards applied together, as the reward-applied notification carries them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/model/Box.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::RewardData {

// The shared reward array on the wire: an array of rewards, nil for none.
struct SharedRewardArrayFormatter {
    using Array = std::vector<Box<BaseReward>>;
    static void Serialize(Wire::MessagePackWriter& w, const std::shared_ptr<Array>& value,
                          const Wire::SerializerOptions& o) {
        if (!value) {
            w.WriteNil();
            return;
        }
        Wire::Formatter<Array>::Serialize(w, *value, o);
    }
    static std::shared_ptr<Array> Deserialize(Wire::MessagePackReader& r, const Wire::SerializerOptions& o) {
        auto read = Wire::Formatter<std::optional<Array>>::Deserialize(r, o);
        return read ? std::make_shared<Array>(std::move(*read)) : nullptr;
    }
};

struct RewardGroup {
    using RewardArray = std::vector<Box<BaseReward>>;

    ::Halvrek::SharedLogic::Source::RewardData::RewardType rewardType =
        ::Halvrek::SharedLogic::Source::RewardData::RewardType::None;
    NullableString code;
    // Copies of a group share one reward array, as the notification's receivers expect.
    std::shared_ptr<RewardArray> Rewards;

    RewardGroup() = default;
    // From one reward: its type and code and an array holding it.
    explicit RewardGroup(const BaseReward& reward)
        : rewardType(reward.RewardType), code(reward.Code), Rewards(std::make_shared<RewardArray>(RewardArray{reward})) {}
    // The list is copied into a new array.
    RewardGroup(::Halvrek::SharedLogic::Source::RewardData::RewardType type, const RewardArray& rewards, NullableString code)
        : rewardType(type), code(std::move(code)), Rewards(std::make_shared<RewardArray>(rewards)) {}
    // Keeps the array itself.
    RewardGroup(::Halvrek::SharedLogic::Source::RewardData::RewardType type, std::shared_ptr<RewardArray> rewards,
                NullableString code)
        : rewardType(type), code(std::move(code)), Rewards(std::move(rewards)) {}

    // None when the array is missing or empty.
    [[nodiscard]] const BaseReward* GetFirstReward() const {
        if (!Rewards || Rewards->empty()) return nullptr;
        return Rewards->front().Get();
    }
    [[nodiscard]] std::vector<const BaseReward*> GetCardRewards() const { return OfType(RewardType::Card); }
    [[nodiscard]] std::vector<const BaseReward*> GetRuneRewards() const { return OfType(RewardType::Rune); }
    [[nodiscard]] std::vector<const BaseReward*> GetEmojiRewards() const { return OfType(RewardType::Emoji); }

    // Gold, gem and token-doubler totals; supply packs count by their currency word. A group
    // without a reward array gives zeros.
    void GetCurrencyReward(int32_t& gold, int32_t& gems, int32_t& tokenDoublers) const {
        gold = gems = tokenDoublers = 0;
        if (!Rewards) return;
        for (const auto& r : *Rewards) {
            if (!r) continue;
            switch (r->RewardType) {
                case RewardType::Gold: gold = Add32(gold, r->Value); break;
                case RewardType::Gem: gems = Add32(gems, r->Value); break;
                case RewardType::TokenDoublers: tokenDoublers = Add32(tokenDoublers, r->Value); break;
                case RewardType::SupplyPack:
                    if (r->Code == "gold")
                        gold = Add32(gold, r->Value);
                    else if (r->Code == "tokenDoublers")
                        tokenDoublers = Add32(tokenDoublers, r->Value);
                    else if (r->Code == "gems")
                        gems = Add32(gems, r->Value);
                    break;
                default: break;
            }
        }
    }

    // A value type on the wire: always the map (never nil); reading nil fails.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"rewardType">(&RewardGroup::rewardType), Key<"code">(&RewardGroup::code),
                         Key<"Rewards", SharedRewardArrayFormatter>(&RewardGroup::Rewards));
    }

private:
    static int32_t Add32(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    // A group without a reward array gives an empty result.
    std::vector<const BaseReward*> OfType(::Halvrek::SharedLogic::Source::RewardData::RewardType type) const {
        std::vector<const BaseReward*> out;
        if (!Rewards) return out;
        for (const auto& r : *Rewards)
            if (r && r->RewardType == type) out.push_back(r.Get());
        return out;
    }
};

}  // namespace Halvrek::SharedLogic::Source::RewardData
