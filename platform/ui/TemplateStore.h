#pragma once
// Object templates by text key. The built-in ones ship with the application; the downloadable ones are
// added once their content has arrived. Templates live in a world of their own that never runs, so
// their hooks never fire; Instantiate copies one into the live world as "<name>(Clone)".
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/World.h"

namespace Halvrek::UI {

enum class TemplateSource : uint8_t { BuiltIn, Downloadable };

class TemplateStore {
public:
    inline static const char* const ModalPanel = "UI/ModalPanel";
    inline static const char* const RestartGameLoadingPanel = "UI/RestartGameLoadingPanel";
    // The start scene's loading panels: shown before any content is downloaded.
    inline static const char* const StartLoadingPanel = "UI/StartLoadingPanel";
    inline static const char* const UIRoot = "UI/UIRoot";
    [[nodiscard]] static bool IsBuiltInKey(std::string_view key);

    explicit TemplateStore(Engine::World& live);
    ~TemplateStore();

    // Builds the template's objects under a fresh root named after the key's last part. A built-in key
    // can only be added as built-in and the other keys only as downloadable (false otherwise).
    bool Add(const std::string& key, TemplateSource source, const std::function<void(Engine::GameObject& root)>& build,
             bool rect = true);
    [[nodiscard]] bool Contains(std::string_view key) const { return templates_.count(std::string(key)) != 0; }
    // How many templates were built so far: one per content read, none for a template taken again.
    [[nodiscard]] size_t Builds() const { return builds_; }
    [[nodiscard]] std::optional<TemplateSource> SourceOf(std::string_view key) const;
    [[nodiscard]] const Engine::GameObject* Get(std::string_view key) const;
    // None for an unknown key.
    Engine::GameObject* Instantiate(std::string_view key, Engine::Transform* parent = nullptr);
    // Drops the downloadable templates (their content was released).
    void ClearDownloadable();

private:
    struct Entry {
        TemplateSource source;
        Engine::GameObject* root;
    };
    Engine::World* live_;
    std::unique_ptr<Tasks::FrameLoop> idleLoop_;
    std::unique_ptr<Engine::World> store_;
    std::map<std::string, Entry, std::less<>> templates_;
    size_t builds_ = 0;
};

} // namespace Halvrek::UI
