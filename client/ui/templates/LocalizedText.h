#pragma once
// A template's fixed label by its text key: the Text on the same object shows the key's text of the
// current language when the object wakes, and keeps its authored text while the key has none.
#include <string>

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::UI {

class LocalizedText final : public Engine::Cloneable<LocalizedText> {
public:
    std::string key;
    void Awake() override { Apply(); }
    // Shows the key's text now (after a language change, say).
    void Apply();
};

} // namespace Halvrek::Client::UI
