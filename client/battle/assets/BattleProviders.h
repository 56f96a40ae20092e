#pragma once
// The battle's four asset providers: unit bodies, projectiles with their hit effects, unit and spell
// effects, and aura effects. Each gathers the codes a deck will need and warms them; both decks go
// through the same providers, so their codes share containers.
#include <string>
#include <vector>

#include "client/battle/assets/BattleResourceProvider.h"
#include "client/battle/assets/ProviderSettings.h"
#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Battle {

// Base of the four: waits for one code's load.
class BattleDeckProvider : public BattleResourceProvider {
public:
    BattleDeckProvider(std::string rootName, Tasks::FrameLoop& loop, TemplatesFactory& templatesFactory,
                       IBattleTemplateSource& templates, IBattleCardLookup& cards, IProviderSettings& settings)
        : BattleResourceProvider(std::move(rootName), loop, templatesFactory, templates, cards), settings_(settings) {}

protected:
    // Completes when the code's load has ended (WarmInstances then refuses a failed one).
    Tasks::Task<void> AwaitLoad(std::string code);
    // First pass: every entry starts loading with the count; second pass, in order: its load, then amount
    // instances (or the container's whole count when amount is none).
    Tasks::Task<void> WarmList(std::vector<std::string> codes, int32_t count, std::optional<int32_t> amount);
    void GatherSquads(const std::vector<Systems::DeckSlot>& deckSlots, std::vector<std::string>& squads) const;
    void GatherSpells(const std::vector<Systems::DeckSlot>& deckSlots, std::vector<std::string>& spells) const;

    IProviderSettings& settings_;
};

class BattleUnitProvider final : public BattleDeckProvider {
public:
    static constexpr const char* TemplateSuffix = "_prefab";
    static constexpr int32_t CardToWarmCount = 2;
    using BattleDeckProvider::BattleDeckProvider;

    Tasks::Task<void> WarmDecks(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots) override;
    // A body that stays on the ground after its unit's death; destroyed when the resources are released.
    void KeepInstanceUntilReleasingResources(Engine::GameObject& instance) { instancesToDeleteOnReleasingResources.emplace_back(&instance); }
    void ReleaseResources() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> instancesToDeleteOnReleasingResources;
};

class BattleProjectileProvider final : public BattleDeckProvider {
public:
    using BattleDeckProvider::BattleDeckProvider;
    Tasks::Task<void> WarmDecks(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots) override;
};

class BattleVfxProvider final : public BattleDeckProvider {
public:
    using BattleDeckProvider::BattleDeckProvider;
    Tasks::Task<void> WarmDecks(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots) override;

    // The component T of the loaded effect template (not an instance); false with a warning for a code
    // that was not warmed or whose load has not finished or failed; false for an empty code.
    template <class T>
    bool GetTemplateByCode(const std::string& code, T*& effectTemplate) {
        effectTemplate = nullptr;
        const Engine::GameObject* loaded = nullptr;
        if (!TryGetLoadedTemplate(code, loaded)) return false;
        effectTemplate = loaded->GetComponent<T>();
        return effectTemplate != nullptr;
    }

private:
    bool TryGetLoadedTemplate(const std::string& code, const Engine::GameObject*& loaded);
};

class BattleAuraProvider final : public BattleDeckProvider {
public:
    using BattleDeckProvider::BattleDeckProvider;
    Tasks::Task<void> WarmDecks(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots) override;

private:
    void AddAuraOfEffect(const std::string& effectKey, std::vector<std::string>& auras) const;
};

}  // namespace Halvrek::Client::Battle
