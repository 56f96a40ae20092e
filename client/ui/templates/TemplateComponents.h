#pragma once
// The components a template file may name, each with the fields it takes, the links it sets from paths in
// the file and the named objects it finds by itself when it wakes. The template reader adds components and
// sets fields through this table only; the same table tells a check which links a view needs.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/ui/ViewLink.h"
#include "platform/engine/Animation.h"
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

// The clips of "name:seconds,name:seconds"; none when a piece has no name or no length above 0.
[[nodiscard]] std::vector<Engine::Animation::Clip> NamedClips(std::string_view text);

class ComponentKind {
public:
    struct Field {
        FieldForm form;
        std::function<void(Engine::Component&, const FieldValue&)> set;
        // Why a value of the right form is still refused (empty: taken); none takes every value.
        std::function<std::string(const FieldValue&)> check;
    };
    // A link: set on the owner to an object of the template; empty text when it took, else why not.
    struct Link {
        std::function<std::string(Engine::Component& owner, Engine::GameObject& target)> set;
        // Whether a copy's link leads to its target (every one, for a list).
        std::function<bool(const Engine::Component& owner)> resolves;
        // A list takes an array of paths, each set in turn (appended).
        bool list = false;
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

namespace Detail {
// A data member pointer kept as bytes beside a plain function that knows its type. The fields and links
// of every component type then share one std::function target type each, where a lambda per type and
// field would instantiate a std::function handler per component type (hundreds of them, in every table).
struct MemberBytes {
    alignas(8) unsigned char bytes[16]{};
};
template <class P>
MemberBytes Pack(P member) {
    static_assert(sizeof(P) <= sizeof(MemberBytes::bytes) && std::is_trivially_copyable_v<P>);
    MemberBytes m;
    std::memcpy(m.bytes, &member, sizeof member);
    return m;
}
template <class P>
P Unpack(const MemberBytes& m) {
    P member{};
    std::memcpy(&member, m.bytes, sizeof member);
    return member;
}
struct MemberSetter {
    void (*set)(Engine::Component&, const FieldValue&, const MemberBytes&);
    MemberBytes member;
    void operator()(Engine::Component& c, const FieldValue& v) const { set(c, v, member); }
};
struct MemberLinker {
    std::string (*set)(Engine::Component&, Engine::GameObject&, const MemberBytes&);
    MemberBytes member;
    std::string operator()(Engine::Component& owner, Engine::GameObject& target) const { return set(owner, target, member); }
};
struct MemberResolves {
    bool (*resolves)(const Engine::Component&, const MemberBytes&);
    MemberBytes member;
    bool operator()(const Engine::Component& owner) const { return resolves(owner, member); }
};
} // namespace Detail

// Typed registration of one component type.
template <class T>
class ComponentFields {
public:
    explicit ComponentFields(ComponentKind& kind) : kind_(&kind) {}

    ComponentFields& Field(const std::string& name, bool T::*member) {
        return PutMember(name, FieldForm::Bool, &SetBool, member);
    }
    ComponentFields& Field(const std::string& name, std::string T::*member) {
        return PutMember(name, FieldForm::Text, &SetText, member);
    }
    ComponentFields& Field(const std::string& name, float T::*member) {
        return PutMember(name, FieldForm::Number, &SetNumber, member);
    }
    // Whole numbers and enumerations (by their integer values), also of a base class of T.
    template <class I, class B>
        requires std::is_base_of_v<B, T> && (std::is_integral_v<I> || std::is_enum_v<I>) && (!std::is_same_v<I, bool>)
    ComponentFields& Field(const std::string& name, I B::*member) {
        return PutMember(name, FieldForm::Integer, &SetInteger<I, B>, member);
    }
    ComponentFields& Field(const std::string& name, Engine::Vector2 T::*member) {
        return PutMember(name, FieldForm::Vector2, &SetVector2, member);
    }
    ComponentFields& Field(const std::string& name, Mathf::Color T::*member) {
        return PutMember(name, FieldForm::Color, &SetColor, member);
    }
    // An enumeration given by the names of its values, in the enumeration's order ("UpperLeft", ...).
    template <class E, size_t N>
        requires std::is_enum_v<E>
    ComponentFields& Choice(const std::string& name, E T::*member, const std::array<const char*, N>& names) {
        Put(name, FieldForm::Text, [member, names](T& c, const FieldValue& v) {
            for (size_t i = 0; i < N; ++i)
                if (v.text == names[i]) c.*member = static_cast<E>(i);
        });
        kind_->fields[name].check = [names](const FieldValue& v) {
            std::string all;
            for (const char* n : names) {
                if (v.text == n) return std::string();
                all += all.empty() ? n : std::string(", ") + n;
            }
            return "one of " + all + " is expected";
        };
        return *this;
    }
    // Refuses a value of a field already declared that the form alone lets through: why, or empty to take it.
    ComponentFields& Check(const std::string& name, std::function<std::string(const FieldValue&)> check) {
        kind_->fields.at(name).check = std::move(check);
        return *this;
    }
    // A field set through the component's own setter.
    ComponentFields& Setter(const std::string& name, FieldForm form, std::function<void(T&, const FieldValue&)> set) {
        return Put(name, form, std::move(set));
    }

    // A view's link to a widget (or object, or transform) of its template.
    template <class U>
    ComponentFields& Link(const std::string& name, ViewLink<U> T::*member) {
        return PutLink(name, &SetLink<U>, &LinkResolves<U>, member, false);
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
        return PutLink(name, &SetReference<U>, &ReferenceResolves<U>, member, false);
    }
    // A view's list of links, given as an array of paths in file order.
    template <class U, class B>
        requires std::is_base_of_v<B, T>
    ComponentFields& LinkList(const std::string& name, std::vector<ViewLink<U>> B::*member) {
        return PutLink(name, &AddListLink<U, B>, &ListLinksResolve<U, B>, member, true);
    }
    // A list of references the component carries over to its copies itself (RemapReferences).
    template <class U, class B>
        requires std::is_base_of_v<B, T>
    ComponentFields& ReferenceList(const std::string& name, std::vector<U*> B::*member) {
        return PutLink(name, &AddListReference<U, B>, &ListReferencesResolve<U, B>, member, true);
    }
    // A reference held in a part of the component (a struct member, or a member of an interface type
    // U converts to), reached through access(T&) -> pointer&; the component remaps it itself.
    template <class U, class F>
    ComponentFields& ReferenceAt(const std::string& name, F access) {
        kind_->links[name] = ComponentKind::Link{
            [access](Engine::Component& owner, Engine::GameObject& target) -> std::string {
                U* widget = Target<U>(target);
                if (!widget) return "carries no such component";
                access(static_cast<T&>(owner)) = widget;
                return {};
            },
            [access](const Engine::Component& owner) { return InOwnTree(owner, access(const_cast<T&>(static_cast<const T&>(owner)))); }};
        return *this;
    }
    // The same for a list, access(T&) -> std::vector<U*>&, given as an array of paths.
    template <class U, class F>
    ComponentFields& ReferenceListAt(const std::string& name, F access) {
        kind_->links[name] = ComponentKind::Link{
            [access](Engine::Component& owner, Engine::GameObject& target) -> std::string {
                U* widget = Target<U>(target);
                if (!widget) return "carries no such component";
                access(static_cast<T&>(owner)).push_back(widget);
                return {};
            },
            [access](const Engine::Component& owner) {
                const std::vector<U*>& targets = access(const_cast<T&>(static_cast<const T&>(owner)));
                return !targets.empty() && std::all_of(targets.begin(), targets.end(), [&](const U* t) { return InOwnTree(owner, t); });
            },
            true};
        return *this;
    }
    // A link the component's own code sets (set answers empty text when it took, else why not); a list
    // link takes an array of paths, each set in turn.
    ComponentFields& CustomLink(const std::string& name, std::function<std::string(T&, Engine::GameObject&)> set,
                                std::function<bool(const T&)> resolves, bool list = false) {
        kind_->links[name] = ComponentKind::Link{
            [set](Engine::Component& owner, Engine::GameObject& target) { return set(static_cast<T&>(owner), target); },
            [resolves](const Engine::Component& owner) { return resolves(static_cast<const T&>(owner)); }, list};
        return *this;
    }
    // An object the component binds by name when it wakes; with U, one that carries a U.
    template <class U = Engine::GameObject>
    ComponentFields& Named(const std::string& name, const std::string& what = {}) {
        kind_->named.push_back({name, what, +[](const Engine::GameObject& object) {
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
    // A reference into the owner's own tree: a copy that still names the template's objects fails.
    // (An interface counts through the component behind it.)
    template <class P>
    static bool InOwnTree(const Engine::Component& owner, const P* target) {
        const Engine::Transform* top = nullptr;
        if constexpr (std::is_base_of_v<Engine::GameObject, P> || std::is_base_of_v<Engine::Component, P>) {
            if (target) top = &target->transform();
        } else if (const auto* component = dynamic_cast<const Engine::Component*>(target)) {
            top = &component->transform();
        }
        if (!top) return false;
        const Engine::Transform* root = &owner.transform();
        while (root->parent()) root = root->parent();
        while (top->parent()) top = top->parent();
        return top == root;
    }
    template <class U>
    static U* Target(Engine::GameObject& target) {
        if constexpr (std::is_same_v<U, Engine::GameObject>)
            return &target;
        else if constexpr (std::is_base_of_v<Engine::Transform, U>)
            return dynamic_cast<U*>(&target.transform());
        else
            return target.GetComponent<U>();
    }
    using Bytes = Detail::MemberBytes;
    template <class P>
    ComponentFields& PutMember(const std::string& name, FieldForm form, void (*set)(Engine::Component&, const FieldValue&, const Bytes&),
                               P member) {
        kind_->fields[name] = ComponentKind::Field{form, Detail::MemberSetter{set, Detail::Pack(member)}, {}};
        return *this;
    }
    template <class P>
    ComponentFields& PutLink(const std::string& name, std::string (*set)(Engine::Component&, Engine::GameObject&, const Bytes&),
                             bool (*resolves)(const Engine::Component&, const Bytes&), P member, bool list) {
        const Bytes bytes = Detail::Pack(member);
        kind_->links[name] = ComponentKind::Link{Detail::MemberLinker{set, bytes}, Detail::MemberResolves{resolves, bytes}, list};
        return *this;
    }

    static void SetBool(Engine::Component& c, const FieldValue& v, const Bytes& m) {
        static_cast<T&>(c).*Detail::Unpack<bool T::*>(m) = v.flag;
    }
    static void SetText(Engine::Component& c, const FieldValue& v, const Bytes& m) {
        static_cast<T&>(c).*Detail::Unpack<std::string T::*>(m) = v.text;
    }
    static void SetNumber(Engine::Component& c, const FieldValue& v, const Bytes& m) {
        static_cast<T&>(c).*Detail::Unpack<float T::*>(m) = static_cast<float>(v.number);
    }
    template <class I, class B>
    static void SetInteger(Engine::Component& c, const FieldValue& v, const Bytes& m) {
        static_cast<T&>(c).*Detail::Unpack<I B::*>(m) = static_cast<I>(static_cast<long long>(v.number));
    }
    static void SetVector2(Engine::Component& c, const FieldValue& v, const Bytes& m) {
        static_cast<T&>(c).*Detail::Unpack<Engine::Vector2 T::*>(m) = {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1])};
    }
    static void SetColor(Engine::Component& c, const FieldValue& v, const Bytes& m) {
        static_cast<T&>(c).*Detail::Unpack<Mathf::Color T::*>(m) = {
            static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1]), static_cast<float>(v.numbers[2]),
            v.numbers.size() > 3 ? static_cast<float>(v.numbers[3]) : 1.0f};
    }
    template <class U>
    static std::string SetLink(Engine::Component& owner, Engine::GameObject& target, const Bytes& m) {
        auto& view = static_cast<T&>(owner);
        U* widget = Target<U>(target);
        if (!widget) return "carries no such component";
        return (view.*Detail::Unpack<ViewLink<U> T::*>(m)).Set(view, widget) ? std::string() : "is outside the template";
    }
    template <class U>
    static bool LinkResolves(const Engine::Component& owner, const Bytes& m) {
        return (static_cast<const T&>(owner).*Detail::Unpack<ViewLink<U> T::*>(m)).Get(owner) != nullptr;
    }
    template <class U>
    static std::string SetReference(Engine::Component& owner, Engine::GameObject& target, const Bytes& m) {
        U* widget = Target<U>(target);
        if (!widget) return "carries no such component";
        static_cast<T&>(owner).*Detail::Unpack<U* T::*>(m) = widget;
        return {};
    }
    template <class U>
    static bool ReferenceResolves(const Engine::Component& owner, const Bytes& m) {
        return InOwnTree(owner, static_cast<const T&>(owner).*Detail::Unpack<U* T::*>(m));
    }
    template <class U, class B>
    static std::string AddListLink(Engine::Component& owner, Engine::GameObject& target, const Bytes& m) {
        auto& view = static_cast<T&>(owner);
        U* widget = Target<U>(target);
        if (!widget) return "carries no such component";
        ViewLink<U> link;
        if (!link.Set(view, widget)) return "is outside the template";
        (view.*Detail::Unpack<std::vector<ViewLink<U>> B::*>(m)).push_back(std::move(link));
        return {};
    }
    template <class U, class B>
    static bool ListLinksResolve(const Engine::Component& owner, const Bytes& m) {
        const auto& links = static_cast<const T&>(owner).*Detail::Unpack<std::vector<ViewLink<U>> B::*>(m);
        for (const ViewLink<U>& l : links)
            if (l.Get(owner) == nullptr) return false;
        return !links.empty();
    }
    template <class U, class B>
    static std::string AddListReference(Engine::Component& owner, Engine::GameObject& target, const Bytes& m) {
        U* widget = Target<U>(target);
        if (!widget) return "carries no such component";
        (static_cast<T&>(owner).*Detail::Unpack<std::vector<U*> B::*>(m)).push_back(widget);
        return {};
    }
    template <class U, class B>
    static bool ListReferencesResolve(const Engine::Component& owner, const Bytes& m) {
        const auto& targets = static_cast<const T&>(owner).*Detail::Unpack<std::vector<U*> B::*>(m);
        for (const U* t : targets)
            if (!InOwnTree(owner, t)) return false;
        return !targets.empty();
    }

    template <class F>
    ComponentFields& Put(const std::string& name, FieldForm form, F set) {
        kind_->fields[name] = ComponentKind::Field{form, [set](Engine::Component& c, const FieldValue& v) { set(static_cast<T&>(c), v); }, {}};
        return *this;
    }
    ComponentKind* kind_;
};

class TemplateComponents {
public:
    // Registers T under the name (a name given twice replaces the first, and is listed in Replaced()).
    template <class T>
    ComponentFields<T> Add(const std::string& name) {
        if (kinds_.contains(name)) replaced_.push_back(name);
        ComponentKind& kind = kinds_[name];
        kind = ComponentKind{};
        kind.name = name;
        // Plain function pointers: one std::function target type for every component type.
        kind.add = +[](Engine::GameObject& object) -> Engine::Component& { return object.AddComponent<T>(); };
        kind.find = +[](Engine::GameObject& object) -> Engine::Component* { return object.GetComponent<T>(); };
        return ComponentFields<T>(kind);
    }
    [[nodiscard]] const ComponentKind* Find(std::string_view name) const {
        auto it = kinds_.find(name);
        return it == kinds_.end() ? nullptr : &it->second;
    }
    [[nodiscard]] const std::map<std::string, ComponentKind, std::less<>>& Kinds() const { return kinds_; }
    [[nodiscard]] const std::vector<std::string>& Replaced() const { return replaced_; }

private:
    std::map<std::string, ComponentKind, std::less<>> kinds_;
    std::vector<std::string> replaced_;
};

// The engine's and the UI kit's own components: Image, Text, Button, Toggle, Slider, InputField,
// ScrollRect, LayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter, Canvas, CanvasGroup,
// CanvasScaler, AdapterCanvasScaler, LocalizedText.
void AddWidgetComponents(TemplateComponents& components);

// What an instance's components miss of what they need: a link that leads nowhere, a named object that
// is not there or lacks its component. One line per fault, "<object path>: <component>.<link>: ...".
[[nodiscard]] std::vector<std::string> MissingLinks(const TemplateComponents& components, Engine::GameObject& root);

} // namespace Halvrek::Client::UI
