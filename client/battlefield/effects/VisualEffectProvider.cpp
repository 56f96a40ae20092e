#include "client/battlefield/effects/VisualEffectProvider.h"

namespace Halvrek::Effects {

void VisualEffectProvider::PrepareTutorialEffects() {
    for (const Engine::GameObject* object : assets_.LoadTemplatesByLabel(TutorialLabel)) {
        if (object == nullptr) continue;
        if (auto* pooled = object->GetComponent<Client::IPoolableGO>()) visualEffectsOnUnitPerKey.emplace(pooled->Key(), pooled);
    }
}

}  // namespace Halvrek::Effects
