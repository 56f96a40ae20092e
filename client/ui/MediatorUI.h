#pragma once
// A screen is a view (a component on the screen's template, holding its widgets) and a mediator (a plain
// object built by the container with the view and its services, filling the view and answering its events).
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::UI {

// Base of every screen view; each view derives Engine::Cloneable<TheView, BaseViewUI> so clones keep it.
class BaseViewUI : public Engine::Component {};

class IMediatorUI {
public:
    virtual ~IMediatorUI() = default;
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void Dispose() = 0;
};

// IMediatorUI is a virtual base, so a screen can also implement a screen contract that another part of
// the client opens by its type (see ScreenTable::AddAs).
template <class TView>
class BaseMediatorUI : public virtual IMediatorUI {
public:
    explicit BaseMediatorUI(TView& view) : View(&view) {}

    // False once the view's object has been destroyed.
    [[nodiscard]] bool IsActive() const override {
        TView* view = View.Get();
        return view && view->gameObject().activeInHierarchy();
    }
    void Initialize() override {}
    void Show() override {}
    void Hide() override {}
    void SetActive(bool isActive) override {
        if (TView* view = View.Get()) view->gameObject().SetActive(isActive);
    }
    // Destroys the whole screen instance.
    void Dispose() override {
        if (TView* view = View.Get()) view->world().Destroy(view->gameObject());
    }

protected:
    const Engine::Ref<TView> View;
};

} // namespace Halvrek::Client::UI
