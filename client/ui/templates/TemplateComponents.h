#pragma once
// The components a template file may name, each with the fields it takes, the links it sets from paths in
// the file and the named objects it finds by itself when it wakes. The template reader adds components and
// sets fields through this table only; the same table tells a check which links a view needs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "client/ui/ViewLink.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::UI {

// A field's value as the file gives it: a flag, a number, a text or a list of numbers.
enum class FieldForm : uint8_t { Bool, Integer, Number, Text, Vector2, Color };

struct FieldValue {
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<double> numbers;
};

[[nodiscard]] const char* FieldFormName(FieldForm form);

class ComponentKind {
public:
    struct Field {
        FieldForm form;
        std::function<void(Engine::Component&, const FieldValue&)> set;
    };
    // A link: set on the owner to an object of the template; empty text when it took, else why not.
    struct Link {
        std::function<std::string(Engine::Component& owner, Engine::GameObject& target)> set;
        // Whether a copy's link leads to its target.
        std::function<bool(const Engine::Component& owner)> resolves;
    };
    // An object the component looks up by name below its own object when it wakes.
    struct Named {
        std::string name;
        std::string what;  // the component it must carry, empty for a bare object
        std::function<bool(const Engine::GameObject&)> carries;
    };

    std::string name;
    std::function<Engine::Component&(Engine::GameObject&)> add;
    std::function<Engine::Component*(Engine::GameObject&)> find;
    std::map<std::string, Field, std::less<>> fields;
    std::map<std::string, Link, std::less<>> links;
    std::vector<Named> named;
};

// Typed registration of one component type.
template <class T>
class ComponentFields {
public:
    explicit ComponentFields(ComponentKind& kind) : kind_(&kind) {}

    ComponentFields& Field(const std::string& name, bool T::*member) {
        return Put(name, FieldForm::Bool, [member](T& c, const FieldValue& v) { c.*member = v.flag; });
    }
    ComponentFields& Field(const std::string& name, std::string T::*member) {
        return Put(name, FieldForm::Text, [member](T& c, const FieldValue& v) { c.*member = v.text; });
    }
    ComponentFields& Field(const std::string& name, float T::*member) {
        return Put(name, FieldForm::Number, [member](T& c, const FieldValue& v) { c.*member = static_cast<float>(v.number); });
    }
    // Whole numbers and enumerations (by their integer values), also of a base class of T.
    template <class I, class B>
        requires std::is_base_of_v<B, T> && (std::is_integral_v<I> || std::is_enum_v<I>) && (!std::is_same_v<I, bool>)
    ComponentFields& Field(const std::string& name, I B::*member) {
        return Put(name, FieldForm::Integer, [member](T& c, const FieldValue& v) { c.*member = static_cast<I>(static_cast<long long>(v.number)); });
    }
    ComponentFields& Field(const std::string& name, Engine::Vector2 T::*member) {
        return Put(name, FieldForm::Vector2, [member](T& c, const FieldValue& v) {
            c.*member = {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1])};
        });
    }
    ComponentFields& Field(const std::string& name, Mathf::Color T::*member) {
        return Put(name, FieldForm::Color, [member](T& c, const FieldValue& v) {
            c.*member = {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1]), static_cast<float>(v.numbers[2]),
                         v.numbers.size() > 3 ? static_cast<float>(v.numbers[3]) : 1.0f};
        });
    }
    // A field set through the component's own setter.
    ComponentFields& Setter(const std::string& name, FieldForm form, std::function<void(T&, const FieldValue&)> set) {
        return Put(name, form, std::move(set));
    }

    // A view's link to a widget (or object, or transform) of its template.
    template <class U>
    ComponentFields& Link(const std::string& name, ViewLink<U> T::*member) {
        kind_->links[name] = ComponentKind::Link{
            [member](Engine::Component& owner, Engine::GameObject& target) -> std::string {
                auto& view = static_cast<T&>(owner);
                U* widget = Target<U>(target);
                if (!widget) return "carries no such component";
                return (view.*member).Set(view, widget) ? std::string() : "is outside the template";
            },
            [member](const Engine::Component& owner) { return (static_cast<const T&>(owner).*member).Get(owner) != nullptr; }};
        return *this;
    }
    // A link held inside one of the view's parts (a settings struct, an array): reached through `at`.
    template <class U, class At>
    ComponentFields& LinkAt(const std::string& name, At at) {
        kind_->links[name] = ComponentKind::Link{
            [at](Engine::Component& owner, Engine::GameObject& target) -> std::string {
                auto& view = static_cast<T&>(owner);
                U* widget = Target<U>(target);
                if (!widget) return "carries no such component";
                ViewLink<U>& link = at(view);
                return link.Set(view, widget) ? std::string() : "is outside the template";
            },
            [at](const Engine::Component& owner) {
                auto& view = const_cast<T&>(static_cast<const T&>(owner));
                return at(view).Get(view) != nullptr;
            }};
        return *this;
    }
    // A reference the component carries over to its copies itself (RemapReferences).
    template <class U>
    ComponentFields& Reference(const std::string& name, U* T::*member) {
        kind_->links[name] = ComponentKind::Link{
            [member](Engine::Component& owner, Engine::GameObject& target) -> std::string {
                U* widget = Target<U>(target);
                if (!widget) return "carries no such component";
                static_cast<T&>(owner).*member = widget;
                return {};
            },
            [member](const Engine::Component& owner) {
                const U* target = static_cast<const T&>(owner).*member;
                return target && &target->gameObject().world() == &owner.gameObject().world();
            }};
        return *this;
    }
    // A list of references, one link per element ("<name>.0", "<name>.1"...), carried over like Reference.
    template <class U>
    ComponentFields& References(const std::string& name, std::vector<U*> T::*member, size_t count) {
        for (size_t i = 0; i < count; ++i)
            kind_->links[name + "." + std::to_string(i)] = ComponentKind::Link{
                [member, i](Engine::Component& owner, Engine::GameObject& target) -> std::string {
                    U* widget = Target<U>(target);
                    if (!widget) return "carries no such component";
                    auto& list = static_cast<T&>(owner).*member;
                    if (list.size() <= i) list.resize(i + 1, nullptr);
                    list[i] = widget;
                    return {};
                },
                [member, i](const Engine::Component& owner) {
                    const auto& list = static_cast<const T&>(owner).*member;
                    return i < list.size() && list[i] && &list[i]->gameObject().world() == &owner.gameObject().world();
                }};
        return *this;
    }
    // An object the component binds by name when it wakes; with U, one that carries a U.
    template <class U = Engine::GameObject>
    ComponentFields& Named(const std::string& name, const std::string& what = {}) {
        kind_->named.push_back({name, what, [](const Engine::GameObject& object) {
                                    if constexpr (std::is_same_v<U, Engine::GameObject> || std::is_same_v<U, Engine::Transform>)
                                        return true;
                                    else if constexpr (std::is_base_of_v<Engine::Transform, U>)
                                        return dynamic_cast<const U*>(&object.transform()) != nullptr;
                                    else
                                        return const_cast<Engine::GameObject&>(object).GetComponent<U>() != nullptr;
                                }});
        return *this;
    }

private:
    template <class U>
    static U* Target(Engine::GameObject& target) {
        if constexpr (std::is_same_v<U, Engine::GameObject>)
            return &target;
        else if constexpr (std::is_base_of_v<Engine::Transform, U>)
            return dynamic_cast<U*>(&target.transform());
        else
            return target.GetComponent<U>();
    }
    template <class F>
    ComponentFields& Put(const std::string& name, FieldForm form, F set) {
        kind_->fields[name] = ComponentKind::Field{form, [set](Engine::Component& c, const FieldValue& v) { set(static_cast<T&>(c), v); }};
        return *this;
    }
    ComponentKind* kind_;
};

class TemplateComponents {
public:
    // Registers T under the name (a name given twice replaces the first).
    template <class T>
    ComponentFields<T> Add(const std::string& name) {
        ComponentKind& kind = kinds_[name];
        kind = ComponentKind{};
        kind.name = name;
        kind.add = [](Engine::GameObject& object) -> Engine::Component& { return object.AddComponent<T>(); };
        kind.find = [](Engine::GameObject& object) -> Engine::Component* { return object.GetComponent<T>(); };
        return ComponentFields<T>(kind);
    }
    [[nodiscard]] const ComponentKind* Find(std::string_view name) const {
        auto it = kinds_.find(name);
        return it == kinds_.end() ? nullptr : &it->second;
    }
    [[nodiscard]] const std::map<std::string, ComponentKind, std::less<>>& Kinds() const { return kinds_; }

private:
    std::map<std::string, ComponentKind, std::less<>> kinds_;
};

// The engine's and the UI kit's own components: Image, Text, Button, Toggle, Slider, InputField,
// ScrollRect, LayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter, Canvas, CanvasGroup,
// CanvasScaler, AdapterCanvasScaler, LocalizedText.
void AddWidgetComponents(TemplateComponents& components);

// What an instance's components miss of what they need: a link that leads nowhere, a named object that
// is not there or lacks its component. One line per fault, "<object path>: <component>.<link>: ...".
[[nodiscard]] std::vector<std::string> MissingLinks(const TemplateComponents& components, Engine::GameObject& root);

} // namespace Halvrek::Client::UI
