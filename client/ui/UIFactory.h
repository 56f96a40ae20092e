#pragma once
// Creates a screen from its mediator type: the template "UI/" + the mediator's name without "MediatorUI",
// instantiated under the layer's root; the mediator built with the view and its services, then initialised.
// C++ has no reflection, so each screen is registered with its mediator's constructor parameters in order;
// the first parameter that is a reference to a view type (strictly derived from BaseViewUI) names the
// screen's view, and a mediator with no such parameter cannot be created. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/ui/MediatorUI.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::UI {

namespace Detail {
template <class P>
constexpr bool IsViewParameter =
    std::is_lvalue_reference_v<P> && std::is_base_of_v<BaseViewUI, std::remove_cvref_t<P>> &&
    !std::is_same_v<BaseViewUI, std::remove_cvref_t<P>>;

template <class... Ps>
struct FirstView {
    using Type = void;
};
template <class P, class... Ps>
struct FirstView<P, Ps...> {
    using Type = std::conditional_t<IsViewParameter<P>, std::remove_cvref_t<P>, typename FirstView<Ps...>::Type>;
};

// A view parameter gets the screen's view; any other parameter is a service from the container.
template <class TView, class P>
decltype(auto) Argument(DI::DiContainer& container, TView& view) {
    if constexpr (IsViewParameter<P>) {
        return static_cast<P>(view);
    } else {
        auto service = container.Resolve<P>();
        if (!service) throw DI::ResolutionException("no " + Wire::DottedTypeName(typeid(P)));
        return service;
    }
}
} // namespace Detail

// Every screen the scope can create: mediator type to view type and how the mediator is built.
class ScreenTable {
public:
    struct Entry {
        std::string mediatorName; // without namespaces
        BaseViewUI* (*findView)(Engine::GameObject&);
        std::function<std::shared_ptr<IMediatorUI>(DI::DiContainer&, BaseViewUI&)> build;
    };

    // Params: the mediator's constructor parameters, in order (a view as TView&, a service as its type).
    template <class TMediator, class... Params>
    ScreenTable& Add() {
        using TView = typename Detail::FirstView<Params...>::Type;
        if constexpr (!std::is_void_v<TView>) {
            entries_[typeid(TMediator)] = Entry{
                TemplatesProvider::TypeName<TMediator>(),
                [](Engine::GameObject& object) -> BaseViewUI* { return object.GetComponent<TView>(); },
                [](DI::DiContainer& container, BaseViewUI& view) -> std::shared_ptr<IMediatorUI> {
                    auto& typed = static_cast<TView&>(view);
                    return std::make_shared<TMediator>(Detail::Argument<TView, Params>(container, typed)...);
                }};
        }
        return *this;
    }
    // A screen opened by a contract type (an abstract mediator with IMediatorUI as virtual base) and made
    // as TMediator: its template is the contract's, "UI/" + TContract's name without "MediatorUI".
    template <class TContract, class TMediator, class... Params>
    ScreenTable& AddAs() {
        static_assert(std::is_base_of_v<TContract, TMediator>);
        using TView = typename Detail::FirstView<Params...>::Type;
        if constexpr (!std::is_void_v<TView>) {
            entries_[typeid(TContract)] = Entry{
                TemplatesProvider::TypeName<TContract>(),
                [](Engine::GameObject& object) -> BaseViewUI* { return object.GetComponent<TView>(); },
                [](DI::DiContainer& container, BaseViewUI& view) -> std::shared_ptr<IMediatorUI> {
                    auto& typed = static_cast<TView&>(view);
                    return std::make_shared<TMediator>(Detail::Argument<TView, Params>(container, typed)...);
                }};
        }
        return *this;
    }
    // A screen whose mediator takes what the container cannot hand over by type (references, records of
    // pointers): the maker builds it from the scope and its view.
    template <class TMediator, class TView>
    ScreenTable& AddMade(std::function<std::shared_ptr<TMediator>(DI::DiContainer&, TView&)> make) {
        entries_[typeid(TMediator)] = Entry{
            TemplatesProvider::TypeName<TMediator>(),
            [](Engine::GameObject& object) -> BaseViewUI* { return object.GetComponent<TView>(); },
            [make = std::move(make)](DI::DiContainer& container, BaseViewUI& view) -> std::shared_ptr<IMediatorUI> {
                return make(container, static_cast<TView&>(view));
            }};
        return *this;
    }
    // Every screen's entry, in no particular order (the templates a check must find).
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& [type, entry] : entries_) visit(entry);
    }
    [[nodiscard]] const Entry* Find(std::type_index mediator) const {
        auto it = entries_.find(mediator);
        return it == entries_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::type_index, Entry> entries_;
};

class UIFactory {
public:
    UIFactory(DI::DiContainer& container, TemplatesProvider& templates, TemplatesFactory& templatesFactory,
              ScreenTable viewMediatorMap)
        : container_(&container), templates_(&templates), templatesFactory_(&templatesFactory),
          viewMediatorMap_(std::move(viewMediatorMap)) {}

    template <class T>
    bool TryCreateUI(Engine::Transform* root, std::shared_ptr<T>& mediatorUI, KeepObjectsType memoryType) {
        std::shared_ptr<IMediatorUI> created;
        const bool ok = TryCreateUI(typeid(T), root, created, memoryType);
        mediatorUI = ok ? std::dynamic_pointer_cast<T>(created) : nullptr;
        return ok;
    }
    bool TryCreateUI(std::type_index mediator, Engine::Transform* root, std::shared_ptr<IMediatorUI>& mediatorUI,
                     KeepObjectsType memoryType);

    [[nodiscard]] const ScreenTable& Screens() const { return viewMediatorMap_; }

    // The "UI/DraggableContainer" template under the parent, as its root object.
    bool TryCreateDraggableItem(Engine::Transform* parent, Engine::GameObject*& draggableContainerUI);

private:
    DI::DiContainer* container_;
    TemplatesProvider* templates_;
    TemplatesFactory* templatesFactory_;
    ScreenTable viewMediatorMap_;
};

// The scope's entry to screen creation and the layers' roots.
class DirectorUI {
public:
    DirectorUI(UIFactory& uiFactory, TemplatesFactory& templatesFactory)
        : uiFactory_(&uiFactory), templatesFactory_(&templatesFactory) {}

    // The built-in "UI/UIRoot" under the scene root; the scene root itself when there is none.
    Engine::Transform* CreateUIRoot(Engine::Transform* sceneRoot);
    template <class T>
    bool TryGetPanel(Engine::Transform* root, std::shared_ptr<T>& mediatorUI, KeepObjectsType memoryType) {
        return uiFactory_->TryCreateUI<T>(root, mediatorUI, memoryType);
    }

private:
    UIFactory* uiFactory_;
    TemplatesFactory* templatesFactory_;
};

} // namespace Halvrek::Client::UI
