#pragma once
// The battle's registry of tutorial effect templates, by the pool key of each template's pooled object
// (a scene effect or a pooled view such as the tutorial's highlight ring). It never makes instances: a
// caller takes one of the template from the battle pool.
#include <map>
#include <string>
#include <vector>

#include "client/battlefield/effects/PooledObject.h"

namespace Halvrek::Effects {

// The object templates of the downloadable assets under a label (kept until the scene's assets are released).
class ILabelledTemplates {
public:
    virtual ~ILabelledTemplates() = default;
    [[nodiscard]] virtual std::vector<const Engine::GameObject*> LoadTemplatesByLabel(const std::string& label) = 0;
};

class VisualEffectProvider {
public:
    static constexpr const char* TutorialLabel = "tutorial";

    explicit VisualEffectProvider(ILabelledTemplates& assets) : assets_(assets) {}

    // Registers every tutorial template; a second template under a key already taken is ignored.
    void PrepareTutorialEffects();

    // The registered template as the asked type; false for an empty or unknown key or another type.
    template <class T>
    bool TryGetVisualEffect(const std::string& key, T*& effect) const {
        effect = nullptr;
        if (key.empty()) return false;
        auto it = visualEffectsOnUnitPerKey.find(key);
        if (it == visualEffectsOnUnitPerKey.end()) return false;
        effect = dynamic_cast<T*>(it->second);
        return effect != nullptr;
    }
    [[nodiscard]] size_t Count() const { return visualEffectsOnUnitPerKey.size(); }

private:
    ILabelledTemplates& assets_;
    std::map<std::string, Client::IPoolableGO*> visualEffectsOnUnitPerKey;
};

}  // namespace Halvrek::Effects
