#pragma once
// The card of the battle results and the battle history: copies, level, best-squad mark and
// experience. A pooled widget.
#include <string>
#include <vector>

#include "client/ui/PoolableView.h"
#include "client/ui/ViewLink.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/services/Card.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::UI {

class GameResultCardUI : public Engine::Cloneable<GameResultCardUI, Client::UI::PoolableView> {
public:
    template <class T>
    using Link = Client::UI::ViewLink<T>;
    using Sprite = Client::UI::Common::Sprite;
    static constexpr const char* PoolKey = "GameResultCardUI";

    Link<Image> _avatarImage;
    Link<Image> _bgImage, _backgroundBsImage;
    Link<Text> _countText, _levelText;
    Link<Image> _mainAbilityBGImage, _mainAbilityImage;
    Link<Engine::GameObject> _secondAbilityGO;
    Link<Image> _secondAbilityBGImage, _secondAbilityImage;
    std::vector<Link<Engine::GameObject>> _bestSquadGO;
    Link<Text> _experienceText;

    using PoolableView::Setup; // the pool's one-time set-up
    void Setup(const Client::Cards::CardPrototype& cardPrototype, int32_t amountCopies, int32_t level, bool isBestSquad,
               Client::UI::Common::UIDataProvider& uiDataProvider, bool isSmallDeck, bool isLocal, int32_t experience);
    void SetAbilityCard(const Sprite& specCircle, const Sprite& mainAbility, const Sprite& secondAbility, bool isBestSquad);

    [[nodiscard]] std::string Key() const override { return PoolKey; }
    // Re-parents with the anchored position (0, 0).
    void ChangeParent(Engine::Transform* parent) override;
    // Resets the scale, then goes back to its pool.
    void Dispose() override;
};

} // namespace Halvrek::UI
