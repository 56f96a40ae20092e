#pragma once
// Finds the templates of UI panels and models by key, in the built-in templates or in downloadable
// content, remembers the last one found per type and warms them in advance. A panel's key is "UI/" and
// its mediator type's name without "MediatorUI"; a view's, "UI/" and its type's name without "View".
// Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/tasks/Task.h"
#include "platform/ui/TemplateStore.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::Client {

class TemplatesProvider {
public:
    // Builds the template a downloaded asset describes (its objects under the template's root); an empty
    // builder refuses the asset.
    using TemplateReader = std::function<std::function<void(Engine::GameObject&)>(const Asset&)>;

    static constexpr const char* MarksViewsPath = "Views/Marks/";
    static constexpr const char* DraggableContainerKey = "UI/DraggableContainer";

    TemplatesProvider(Tasks::FrameLoop& loop, RemoteAssetProvider& remoteAssetProvider, Halvrek::UI::TemplateStore& templates,
                      TemplateReader reader = {});

    // A type's own name, without its namespaces.
    template <class T>
    [[nodiscard]] static std::string TypeName() {
        return ShortName(Wire::DottedTypeName(typeid(T)));
    }
    [[nodiscard]] static std::string PanelKey(std::string_view mediatorTypeName);
    [[nodiscard]] static std::string ViewKey(std::string_view viewTypeName);

    // By mediator type name: the built-in template for the two resource panels, else downloadable content.
    bool TryGetUITemplate(std::string_view mediatorTypeName, const ObjectTemplate*& objectTemplate, KeepObjectsType memoryType);
    template <class TMediator>
    bool TryGetUITemplate(const ObjectTemplate*& objectTemplate, KeepObjectsType memoryType) {
        return TryGetUITemplate(TypeName<TMediator>(), objectTemplate, memoryType);
    }
    bool TryGetUITemplateByType(std::string_view viewTypeName, const ObjectTemplate*& objectTemplate);
    template <class TView>
    bool TryGetUITemplateByType(const ObjectTemplate*& objectTemplate) {
        return TryGetUITemplateByType(TypeName<TView>(), objectTemplate);
    }
    // The component of type T of the template under the key.
    template <class T>
    bool TryGetModel(const std::string& key, KeepObjectsType keepType, T*& component) {
        component = nullptr;
        if (key.empty()) return false;
        const ObjectTemplate* objectTemplate = LoadTemplate(key, keepType);
        if (!objectTemplate) return false;
        component = objectTemplate->GetComponent<T>();
        return component != nullptr;
    }
    // A battle mark's template: "Views/Marks/" and the view type's name without "View", loaded once per
    // run (kept in memory) and then answered from the type's entry.
    [[nodiscard]] static std::string MarkKey(std::string_view viewTypeName);
    bool TryGetBattleMarkView(std::string_view viewTypeName, const ObjectTemplate*& objectTemplate);
    template <class T>
    bool TryGetBattleMarkView(const ObjectTemplate*& objectTemplate) {
        return TryGetBattleMarkView(TypeName<T>(), objectTemplate);
    }
    bool TryGetDraggableContainerUITemplate(const ObjectTemplate*& objectTemplate);
    bool TryGet3DModelTemplate(const std::string& code, const ObjectTemplate*& objectTemplate);
    bool TryGetSceneFor3DUnit(const std::string& code, const ObjectTemplate*& objectTemplate);

    // Starts the load of the panel's downloadable template and returns at once.
    void WarmTemplate(std::string_view mediatorTypeName, KeepObjectsType memoryType);
    // Completes once the load has ended and its result is stored.
    Tasks::Task<void> WarmTemplateAsync(std::string mediatorTypeName, KeepObjectsType memoryType);
    template <class TMediator>
    void WarmTemplate(KeepObjectsType memoryType) {
        WarmTemplate(TypeName<TMediator>(), memoryType);
    }
    template <class TMediator>
    Tasks::Task<void> WarmTemplateAsync(KeepObjectsType memoryType) {
        return WarmTemplateAsync(TypeName<TMediator>(), memoryType);
    }

    // The last template found or warmed per type name (none after a failed warm-up).
    [[nodiscard]] const ObjectTemplate* ActiveLink(std::string_view typeName) const;
    [[nodiscard]] const std::vector<std::string>& ResourcePanelTypes() const { return resourcePanelTypes; }

private:
    static std::string ShortName(const std::string& dotted);
    // The template of a loaded downloadable asset, built by the reader when the store has none yet.
    const ObjectTemplate* TemplateOf(const AssetRef& asset);
    const ObjectTemplate* LoadTemplate(const std::string& key, KeepObjectsType keepType);

    Tasks::FrameLoop* loop_;
    RemoteAssetProvider* remoteAssetProvider;
    Halvrek::UI::TemplateStore* templates_;
    TemplateReader reader_;
    std::vector<std::string> resourcePanelTypes{"ModalPanelMediatorUI", "RestartGameLoadingPanelMediatorUI"};
    std::map<std::string, const ObjectTemplate*, std::less<>> activeLinksToTemplates;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Halvrek::Client
