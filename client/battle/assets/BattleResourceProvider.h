#pragma once
// Base of the battle's asset providers: per asset code a loaded template and a stack of ready,
// inactive instances under the provider's root, so that a battle never waits for a download or an
// instantiation when a card is played. Containers only accumulate during a battle; the provider
// releases every idle instance and every load when the battle scope ends.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/assets/BattleTemplateSource.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Client::Battle {

// What the providers read of the player's cards (the cards director).
class IBattleCardLookup {
public:
    virtual ~IBattleCardLookup() = default;
    [[nodiscard]] virtual bool IsSquadCard(const std::string& code) const = 0;
    [[nodiscard]] virtual bool IsSpellCard(const std::string& code) const = 0;
    // The squad codes that the card's static and perk effects depend on.
    [[nodiscard]] virtual std::vector<std::string> GetDependentSquads(const std::string& code) const = 0;
};

struct ResourceContainer {
    std::string Code;
    std::shared_ptr<TemplateLoad> Handle;
    std::vector<Engine::Ref<Engine::GameObject>> Instances;  // a stack: the last is taken first
    int32_t MaxInstanceCount = 0;
    [[nodiscard]] bool IsReady() const { return Handle && Handle->IsReady(); }
    [[nodiscard]] bool IsDone() const { return Handle && Handle->Done; }
};

class BattleResourceProvider : public DI::IDisposable {
public:
    static constexpr const char* TowerCode = "tower";

    BattleResourceProvider(std::string rootName, Tasks::FrameLoop& loop, TemplatesFactory& templatesFactory,
                           IBattleTemplateSource& templates, IBattleCardLookup& cards);
    ~BattleResourceProvider() override;
    BattleResourceProvider(const BattleResourceProvider&) = delete;
    BattleResourceProvider& operator=(const BattleResourceProvider&) = delete;

    void Dispose() override { ReleaseResources(); }
    // The base has nothing to warm.
    virtual Tasks::Task<void> WarmDecks(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots);
    virtual void ReleaseResources();

    void StartWarmingResource(const std::string& code, int32_t instancesCount, const std::string& codeSuffix = {});
    [[nodiscard]] ResourceContainer* GetContainerByCode(const std::string& code);
    // Fills the code's stack up to amount instances. Throws std::runtime_error for a code without a container.
    void WarmInstances(const std::string& code, int32_t amount);
    // Completes when every container's load has ended; throws std::runtime_error naming the first that failed.
    Tasks::Task<void> AwaitLoads();
    // Warms each container to its MaxInstanceCount.
    void WarmAllInstances();

    bool GetInstanceByCode(const std::string& code, Engine::Transform* root, Engine::GameObject*& instance);
    void ReturnInstance(const std::string& code, Engine::GameObject* instance);

    void GetSquadsByCardCode(const std::string& cardCode, std::vector<std::string>& squadCards) const;
    void GetSpellsByCardCode(const std::string& cardCode, std::vector<std::string>& spellCards) const;
    static void AddStringToList(const std::string& s, std::vector<std::string>& list);

    [[nodiscard]] const std::vector<ResourceContainer>& Containers() const { return resourceContainers; }
    [[nodiscard]] Engine::GameObject* Root() const { return root_.Get(); }
    std::map<std::string, int32_t> EndlessDeckResources{{"base-portal_prefab", 2}, {"base-tower_prefab", 4}};

protected:
    Tasks::FrameLoop& loop_;
    TemplatesFactory& templatesFactory_;
    IBattleTemplateSource& templates_;
    IBattleCardLookup& cardsDirector;
    std::vector<ResourceContainer> resourceContainers;

private:
    Engine::Ref<Engine::GameObject> root_;
};

// The scene's entity views as the warmer starts it with each deck: their templates read and their
// pooled parts made while the battle loads and counts down, so that a troop coming onto the field reads
// no template. The deck's readiness does not wait for it: the views' reading is kept out of when the
// battle starts.
class IBattleViewWarmer {
public:
    virtual ~IBattleViewWarmer() = default;
    virtual void Warm(std::vector<Systems::DeckSlot> deck) = 0;
};

// The battle's emoji-view factory as the warmer runs it.
class IBattleEmojiWarmer {
public:
    virtual ~IBattleEmojiWarmer() = default;
    virtual Tasks::Task<void> Warm() = 0;
};

}  // namespace Halvrek::Client::Battle
