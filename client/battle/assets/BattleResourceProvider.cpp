/*
 * Keeps, for each asset code, one template load and a stack of idle instances parented under the
 * provider's root object. A code is first registered with StartWarmingResource and its load
 * awaited; only then can WarmInstances clone the template, since it throws on one that isn't
 * ready. GetInstanceByCode moves an instance from the stack to the caller's parent and
 * ReturnInstance brings it back, so an instance that is handed out belongs to no container
 * meanwhile. ReleaseResources therefore destroys just the idle ones and gives up the loads.
 */
#include "client/battle/assets/BattleResourceProvider.h"

#include <algorithm>
#include <stdexcept>

#include "client/shell/util/Logger.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

BattleResourceProvider::BattleResourceProvider(std::string rootName, Tasks::FrameLoop& loop, TemplatesFactory& templatesFactory,
                                               IBattleTemplateSource& templates, IBattleCardLookup& cards)
    : loop_(loop), templatesFactory_(templatesFactory), templates_(templates), cardsDirector(cards) {
    root_ = &templatesFactory.World().CreateGameObject(std::move(rootName));
}

BattleResourceProvider::~BattleResourceProvider() = default;

Tasks::Task<void> BattleResourceProvider::WarmDecks(Systems::BattleMode, std::vector<Systems::DeckSlot>) { co_return; }

void BattleResourceProvider::StartWarmingResource(const std::string& code, int32_t instancesCount, const std::string& codeSuffix) {
    // A code already registered only has its count raised, so both decks share one load: requests
    // for 2 and then 3 give a MaxInstanceCount of 5. The suffix goes into the load key alone, so
    // later lookups must use the bare code.
    if (ResourceContainer* existing = GetContainerByCode(code)) {
        existing->MaxInstanceCount += instancesCount;
        return;
    }
    ResourceContainer container;
    container.Code = code;
    container.MaxInstanceCount = instancesCount;
    container.Handle = templates_.LoadTemplateAsync(code + codeSuffix);
    resourceContainers.push_back(std::move(container));
}

ResourceContainer* BattleResourceProvider::GetContainerByCode(const std::string& code) {
    for (ResourceContainer& c : resourceContainers)
        if (c.Code == code) return &c;
    return nullptr;
}

void BattleResourceProvider::WarmInstances(const std::string& code, int32_t amount) {
    ResourceContainer* container = GetContainerByCode(code);
    if (container == nullptr) throw std::runtime_error("No container with code " + code);
    if (!container->IsReady()) throw std::runtime_error("The template of " + code + " did not load");
    Engine::GameObject* root = root_.Get();
    if (root == nullptr) return;
    const Engine::GameObject& objectTemplate = *container->Handle->Template;
    // The amount is a target for the idle stack, not a number to add: with 3 idle and an amount of
    // 5, two are made, and with 5 or more idle none are. Instances handed out don't count.
    while (static_cast<int32_t>(container->Instances.size()) < amount) {
        Engine::GameObject& instance =
            templatesFactory_.InstantiateTemplate(objectTemplate, Engine::Vector3{}, Engine::Matrix3{}, &root->transform());
        instance.SetActive(false);
        container->Instances.emplace_back(&instance);
    }
}

Tasks::Task<void> BattleResourceProvider::AwaitLoads() {
    // Waits for Done rather than IsReady, so a failed load also ends the wait and is then reported
    // by the loop below.
    co_await loop_.WaitUntil([this] {
        return std::all_of(resourceContainers.begin(), resourceContainers.end(), [](const ResourceContainer& c) { return c.IsDone(); });
    });
    for (const ResourceContainer& c : resourceContainers)
        if (!c.IsReady()) throw std::runtime_error("The template of " + c.Code + " did not load");
}

void BattleResourceProvider::WarmAllInstances() {
    for (size_t i = 0; i < resourceContainers.size(); ++i) {
        const std::string code = resourceContainers[i].Code;
        WarmInstances(code, resourceContainers[i].MaxInstanceCount);
    }
}

bool BattleResourceProvider::GetInstanceByCode(const std::string& code, Engine::Transform* root, Engine::GameObject*& instance) {
    instance = nullptr;
    ResourceContainer* container = GetContainerByCode(code);
    if (container == nullptr) {
        Logger::LogBattle("Resource was not warmed: " + code);
        return false;
    }
    if (!container->IsReady()) return false;
    // Instances destroyed with their parents elsewhere are dropped from the stack.
    std::erase_if(container->Instances, [](const Engine::Ref<Engine::GameObject>& r) { return r.IsDestroyed(); });
    // An empty stack makes one instance on demand, so more than MaxInstanceCount can be in use at
    // once. The second check covers a destroyed root, where WarmInstances returns without making
    // any.
    if (container->Instances.empty()) WarmInstances(code, 1);
    if (container->Instances.empty()) return false;
    instance = container->Instances.back().Get();
    container->Instances.pop_back();
    instance->transform().SetParent(root);
    instance->transform().SetLocalPosition({});
    instance->transform().SetLocalRotation(Engine::Matrix3{});
    instance->SetActive(true);
    return true;
}

void BattleResourceProvider::ReturnInstance(const std::string& code, Engine::GameObject* instance) {
    Engine::GameObject* root = root_.Get();
    if (instance == nullptr || instance->IsDestroyed() || root == nullptr) return;
    instance->transform().SetParent(&root->transform());
    instance->SetActive(false);
    // Once ReleaseResources has cleared the containers there is no stack to take the instance
    // back, so it is destroyed.
    if (ResourceContainer* container = GetContainerByCode(code))
        container->Instances.emplace_back(instance);
    else
        instance->world().Destroy(*instance);
}

void BattleResourceProvider::GetSquadsByCardCode(const std::string& cardCode, std::vector<std::string>& squadCards) const {
    // Walks depth first, the card before its dependents, and a code that isn't a squad card ends
    // its branch. Duplicates aren't filtered here: a squad reached by two paths is listed twice.
    if (!cardsDirector.IsSquadCard(cardCode)) return;
    squadCards.push_back(cardCode);
    for (const std::string& dependent : cardsDirector.GetDependentSquads(cardCode)) GetSquadsByCardCode(dependent, squadCards);
}

void BattleResourceProvider::GetSpellsByCardCode(const std::string& cardCode, std::vector<std::string>& spellCards) const {
    if (cardsDirector.IsSpellCard(cardCode)) spellCards.push_back(cardCode);
}

void BattleResourceProvider::AddStringToList(const std::string& s, std::vector<std::string>& list) {
    if (!s.empty() && std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

void BattleResourceProvider::ReleaseResources() {
    for (ResourceContainer& c : resourceContainers) {
        for (auto& ref : c.Instances)
            if (Engine::GameObject* o = ref.Get()) o->world().Destroy(*o);
        if (c.Handle) templates_.Release(c.Handle);
    }
    resourceContainers.clear();
}

}  // namespace Halvrek::Client::Battle
