#pragma once
// The contents of one chest at an arena's level: name, gold, card count and cards by rarity; placed
// next to the chest's row and column; a tap on the background hides it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/services/ChestDataProvider.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

// One listed chest with what it holds at the arena's level.
struct ChestRewardItem {
    std::string _chestCode;
    std::string _rewardSprite;
    Services::MinMax _amountGold;
    int32_t _countCards = 0;
    std::vector<Services::RarityMinMaxData> _cardRarityDatas;
};

class TrophyRoadChestRewardPopupUI final : public Engine::Cloneable<TrophyRoadChestRewardPopupUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    struct ChestCardByRarityPreview {
        Services::ChestRarity _cardRarity = Services::ChestRarity::Common;
        Engine::GameObject* _rootGO = nullptr;
        ::Halvrek::UI::Text* _amountCardsByRarity = nullptr;
    };

    Engine::RectTransform* _popupRectTransform = nullptr;
    std::array<float, 2> _columnPositions{};
    ::Halvrek::UI::Text* _chestNameText = nullptr;
    ::Halvrek::UI::Text* _goldInChestText = nullptr;
    ::Halvrek::UI::Text* _amountCardsInChestText = nullptr;
    std::vector<ChestCardByRarityPreview> _chestCardByRarityPreview;
    ::Halvrek::UI::Text* _chanceToGetLegendariesText = nullptr;
    std::vector<Engine::GameObject*> _rowsGO;
    ::Halvrek::UI::Button* _backgroundButton = nullptr;  // a tap hides the popup

    void Start() override;

    void Setup(const ChestRewardItem& chestRewardItem, int32_t indexReward);
    void SetPopupPosition(int32_t indexReward);
    void OnClickBG() { gameObject().SetActive(false); }
};

// "{min}-{max}" for a real range, else the minimum alone.
[[nodiscard]] std::string GoldRangeText(Services::MinMax gold);

}  // namespace Halvrek::Client::Progression
