#pragma once
// One chest that can drop in an arena, in the arena info's rewards tab; a tap opens its contents.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

class TrophyRoadArenaRewardChestItemUI final : public Engine::Cloneable<TrophyRoadArenaRewardChestItemUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    ::Halvrek::UI::Image* _rewardImage = nullptr;
    ::Halvrek::UI::Text* _countCardsText = nullptr;
    ::Halvrek::UI::Button* _button = nullptr;  // a tap opens the chest's contents
    std::function<void(int32_t)> OnClickRewardItem;

    // The icon and "<size=40>x</size>" followed by the card count.
    void Start() override;
    void SetupRewardItem(const std::string& rewardSprite, int32_t countCards, int32_t index);
    void OnClickButton() {
        if (OnClickRewardItem) OnClickRewardItem(indexReward);
    }
    [[nodiscard]] int32_t IndexReward() const { return indexReward; }

private:
    int32_t indexReward = 0;
};

}  // namespace Halvrek::Client::Progression
