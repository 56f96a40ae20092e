#pragma once
// A nullable, deep-copying holder of a value declared as a polymorphic base X (or one of its derived
// classes). The hierarchy's root is a class with a virtual destructor that names itself
//     using PolymorphicRoot = BaseChestSettings;
// (derived classes inherit the alias). Copies clone the actual class, never slice it. On the wire a
// Polymorphic<X> is the envelope of PolymorphicEnvelope.h.
#include <cstddef>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Halvrek::Wire {

template <class X>
class Polymorphic {
public:
    using Root = typename X::PolymorphicRoot;
    using Cloner = std::unique_ptr<Root> (*)(const Root&);
    static_assert(std::has_virtual_destructor_v<Root>, "a polymorphic root needs a virtual destructor");
    static_assert(std::is_base_of_v<Root, X>);

    Polymorphic() = default;
    Polymorphic(std::nullptr_t) {}
    template <class D>
        requires(std::derived_from<D, X> && !std::is_abstract_v<D>)
    Polymorphic(D value) : root_(std::make_unique<D>(std::move(value))), clone_(&CloneAs<D>) {}

    template <class D, class... Args>
    [[nodiscard]] static Polymorphic Make(Args&&... args) {
        static_assert(std::derived_from<D, X>);
        Polymorphic p;
        p.root_ = std::make_unique<D>(std::forward<Args>(args)...);
        p.clone_ = &CloneAs<D>;
        return p;
    }

    // Takes an object already known to be an X (the envelope reader checks it).
    [[nodiscard]] static Polymorphic Adopt(std::unique_ptr<Root> root, Cloner clone) {
        Polymorphic p;
        p.root_ = std::move(root);
        p.clone_ = clone;
        return p;
    }

    Polymorphic(const Polymorphic& o) : root_(o.root_ ? o.clone_(*o.root_) : nullptr), clone_(o.clone_) {}
    Polymorphic(Polymorphic&&) noexcept = default;
    Polymorphic& operator=(const Polymorphic& o) {
        if (this != &o) {
            root_ = o.root_ ? o.clone_(*o.root_) : nullptr;
            clone_ = o.clone_;
        }
        return *this;
    }
    Polymorphic& operator=(Polymorphic&&) noexcept = default;
    Polymorphic& operator=(std::nullptr_t) {
        root_.reset();
        return *this;
    }

    [[nodiscard]] bool HasValue() const { return root_ != nullptr; }
    explicit operator bool() const { return HasValue(); }
    [[nodiscard]] X* Get() { return root_ ? static_cast<X*>(root_.get()) : nullptr; }
    [[nodiscard]] const X* Get() const { return root_ ? static_cast<const X*>(root_.get()) : nullptr; }
    [[nodiscard]] const Root* GetRoot() const { return root_.get(); }
    X& operator*() { return Checked(); }
    const X& operator*() const { return Checked(); }
    X* operator->() { return &Checked(); }
    const X* operator->() const { return &Checked(); }
    // The actual class of the held value; typeid(nullptr_t) for none.
    [[nodiscard]] const std::type_info& DynamicType() const { return root_ ? typeid(*root_) : typeid(std::nullptr_t); }
    // The held value as a D, or null when it is not one.
    template <class D>
    [[nodiscard]] const D* As() const {
        return dynamic_cast<const D*>(root_.get());
    }
    template <class D>
    [[nodiscard]] D* As() {
        return dynamic_cast<D*>(root_.get());
    }

    template <class D>
    static std::unique_ptr<Root> CloneAs(const Root& r) {
        return std::make_unique<D>(static_cast<const D&>(r));
    }

private:
    X& Checked() const {
        if (!root_) throw std::logic_error("null polymorphic reference");
        return *static_cast<X*>(root_.get());
    }

    std::unique_ptr<Root> root_;
    Cloner clone_ = nullptr;
};

} // namespace Halvrek::Wire
