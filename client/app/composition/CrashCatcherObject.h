#pragma once
// The crash catcher's own scene object: made when the application scope is built (before the first scene
// starts), moved into the scene that survives scene loads, and destroyed with the scope.
#include <functional>
#include <memory>
#include <string>

namespace Halvrek::Engine {
class GameObject;
class World;
}
namespace Halvrek::Prefs {
class PrefsStore;
}
namespace Halvrek::Client::Integrations::Analytics {
class CrashCatcher;
}

namespace Halvrek::Client {

class CrashCatcherObject {
public:
    static constexpr const char* ObjectName = "CrashCatcher";
    CrashCatcherObject(Engine::World& world, Prefs::PrefsStore& prefs, std::function<std::string()> previousTrail);
    ~CrashCatcherObject();
    CrashCatcherObject(const CrashCatcherObject&) = delete;
    CrashCatcherObject& operator=(const CrashCatcherObject&) = delete;

    // None when another catcher of the process already lived and this one's object was destroyed.
    [[nodiscard]] Integrations::Analytics::CrashCatcher* Catcher() const;

private:
    Engine::World* world_;
    Engine::GameObject* object_;
    std::weak_ptr<const bool> alive_;
};

} // namespace Halvrek::Client
