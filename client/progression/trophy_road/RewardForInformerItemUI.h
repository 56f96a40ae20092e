#pragma once
// The small reward pictures of the main panel's next-reward informer and of the trophy road's reward
// informer; the reward factory creates them and calls their setup.
#include <optional>
#include <string>
#include <vector>

#include "client/services/Card.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

class RewardForInformerItemUI : public Engine::Component {};

class RewardBattleVariantForInformerItemUI final : public Engine::Cloneable<RewardBattleVariantForInformerItemUI, RewardForInformerItemUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    ::Halvrek::UI::Image* _battleVariantImage = nullptr;
    void SetupView(const std::string& battleVariantIcon) {
        if (_battleVariantImage) _battleVariantImage->sprite = battleVariantIcon;
    }
};

class RewardCardForInformerItemUI final : public Engine::Cloneable<RewardCardForInformerItemUI, RewardForInformerItemUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    struct BGData {
        Cards::Rarity _bgRarity = Cards::Rarity::Common;
        std::string _bgSprite;
    };
    ::Halvrek::UI::Text* _amountCardsText = nullptr;
    ::Halvrek::UI::Image* _cardsBGImage = nullptr;
    std::vector<BGData> _bgData;
    // "<size=10>x</size> {amount}" and the background of the rarity (no sprite when none matches).
    void SetupView(int32_t amountCards, Cards::Rarity rarity);
};

class RewardChestForInformerItemUI final : public Engine::Cloneable<RewardChestForInformerItemUI, RewardForInformerItemUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    ::Halvrek::UI::Image* _chestImage = nullptr;
    void SetupView(const std::string& chestSprite) {
        if (_chestImage) _chestImage->sprite = chestSprite;
    }
};

class RewardRuneForInformerItemUI final : public Engine::Cloneable<RewardRuneForInformerItemUI, RewardForInformerItemUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    ::Halvrek::UI::Image* _runeImage = nullptr;
    void SetupView(const std::string& runeSprite) {
        if (_runeImage) _runeImage->sprite = runeSprite;
    }
};

class ArenaInformerItemUI final : public Engine::Cloneable<ArenaInformerItemUI, RewardForInformerItemUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    ::Halvrek::UI::Image* _arenaImage = nullptr;
    ::Halvrek::UI::Image* _defaultArenaImage = nullptr;
    Engine::GameObject* _defaultArena = nullptr;
    // Without a themed art the default arena object shows the map picture.
    void SetupView(const std::optional<std::string>& arenaImage, const std::string& defaultMapArenaImage);
};

}  // namespace Halvrek::Client::Progression
