#pragma once
// The battle scope's card-view factory: result cards from the battle pool and hand cards instantiated
// under the hand's roots.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/battle/assets/BattlePool.h"
#include "client/battle/hand/HandPorts.h"
#include "client/ui/cards/BaseUICardFactory.h"

namespace Halvrek::UI {
class GameResultCardUI;
}

namespace Halvrek::Client::Battle {

namespace Hud {
class HandCardUI;
}

class BattleUICardFactory final : public UI::BaseUICardFactory {
public:
    static constexpr const char* battleResultCardAddress = "UI/Cards/ResultCardUI";
    static constexpr const char* gameHandCardAddress = "UI/Cards/HandCardUI";

    BattleUICardFactory(RemoteAssetProvider& remoteAssetProvider, TemplatesFactory& templatesFactory,
                        std::shared_ptr<UI::Common::UIDataProvider> uiDataProvider, std::shared_ptr<UI::ICardsLookup> cardsDirector,
                        TemplatesProvider& templatesProvider, BattlePool& pool)
        : BaseUICardFactory(remoteAssetProvider, templatesFactory, std::move(uiDataProvider), std::move(cardsDirector),
                            templatesProvider),
          pool_(&pool) {}

    [[nodiscard]] BaseSceneObjectsPool& GetPool() override { return *pool_; }

    // A pooled result card under the parent, set up for the card; false when none can be had.
    bool TryCreateBattleResultCardUI(const Cards::CardPrototype& card, Engine::Transform* parent, int32_t amountCopies,
                                     int32_t level, bool isBestSquad, bool isSmallDeck, bool isLocal, int32_t experience,
                                     Halvrek::UI::GameResultCardUI*& gameResultCardUI);
    // A hand card of a known card code instantiated under the parent and set up; false for an unknown code
    // or a template without the view.
    bool TryCreateBattleHandCardUI(const std::string& cardCode, int32_t cardsAmount, int32_t idGrade, Engine::Transform* parent,
                                   Hud::HandCardUI*& gameHandItemUI);

private:
    BattlePool* pool_;
};

// The hand controller's factory port: hand cards under the hand view's cards root or next-card root.
class BattleHandCardFactory final : public IHandCardFactory {
public:
    using Roots = std::function<Engine::Transform*(bool underNextRoot)>;
    BattleHandCardFactory(BattleUICardFactory& factory, Roots roots) : factory_(&factory), roots_(std::move(roots)) {}
    bool TryCreateBattleHandCardUI(const std::string& cardCode, int32_t cardsAmount, int32_t idGrade, bool underNextRoot,
                                   std::shared_ptr<IHandCard>& card) override;

private:
    BattleUICardFactory* factory_;
    Roots roots_;
};

}  // namespace Halvrek::Client::Battle
