#pragma once
// Templates of the battlefield's pooled visuals by downloadable-asset key (the remote asset provider's
// loads turned into object templates, kept until the battle's content is cleared).
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Battle {

class IBattleTemplates {
public:
    virtual ~IBattleTemplates() = default;
    // None when the key names no template.
    [[nodiscard]] virtual const Engine::GameObject* LoadTemplate(const std::string& key) = 0;
    // Calls back on the main thread once loaded (with none on a failure).
    virtual void LoadTemplateAsync(const std::string& key, std::function<void(const Engine::GameObject*)> loaded) = 0;
};

}  // namespace Halvrek::Client::Battle
