#pragma once
// A nullable, heap-held reference to a record of a class family (a base and its derived kinds) with
// value semantics: copying a PolyBox copies the record with its kind, so a copied settings tree shares
// nothing with the original. The base declares `virtual std::unique_ptr<Base> Clone() const` and
// `virtual bool Equals(const Base&) const` (same kind and equal members).
// Dereferencing an empty PolyBox throws NullReferenceError, like Box.
#include <memory>
#include <type_traits>
#include <utility>

#include "meta/model/Box.h"

namespace Halvrek::SharedLogic {

template <class Base>
class PolyBox {
public:
    PolyBox() = default;
    PolyBox(std::nullptr_t) {}
    template <class Derived, class = std::enable_if_t<std::is_base_of_v<Base, std::decay_t<Derived>>>>
    PolyBox(Derived&& value) : ptr_(std::make_unique<std::decay_t<Derived>>(std::forward<Derived>(value))) {}
    explicit PolyBox(std::unique_ptr<Base> owned) : ptr_(std::move(owned)) {}
    PolyBox(const PolyBox& other) : ptr_(other.ptr_ ? other.ptr_->Clone() : nullptr) {}
    PolyBox(PolyBox&&) noexcept = default;
    PolyBox& operator=(const PolyBox& other) {
        if (this != &other) ptr_ = other.ptr_ ? other.ptr_->Clone() : nullptr;
        return *this;
    }
    PolyBox& operator=(PolyBox&&) noexcept = default;

    template <class Derived = Base, class... Args>
    Derived& Emplace(Args&&... args) {
        auto owned = std::make_unique<Derived>(std::forward<Args>(args)...);
        Derived& ref = *owned;
        ptr_ = std::move(owned);
        return ref;
    }
    void Reset() { ptr_.reset(); }

    [[nodiscard]] bool HasValue() const { return ptr_ != nullptr; }
    explicit operator bool() const { return HasValue(); }

    [[nodiscard]] Base* Get() { return ptr_.get(); }
    [[nodiscard]] const Base* Get() const { return ptr_.get(); }

    // The held record as the kind asked for; null when empty or of another kind.
    template <class Derived>
    [[nodiscard]] Derived* As() {
        return dynamic_cast<Derived*>(ptr_.get());
    }
    template <class Derived>
    [[nodiscard]] const Derived* As() const {
        return dynamic_cast<const Derived*>(ptr_.get());
    }

    // Deep comparison through the family's virtual Equals; two empty references are equal.
    friend bool operator==(const PolyBox& a, const PolyBox& b) {
        if (!a.ptr_ || !b.ptr_) return !a.ptr_ && !b.ptr_;
        return a.ptr_->Equals(*b.ptr_);
    }
    friend bool operator==(const PolyBox& a, std::nullptr_t) { return !a.ptr_; }

    Base& operator*() { return Checked(); }
    const Base& operator*() const { return Checked(); }
    Base* operator->() { return &Checked(); }
    const Base* operator->() const { return &Checked(); }

private:
    Base& Checked() const {
        if (!ptr_) throw NullReferenceError("null record reference");
        return *ptr_;
    }

    std::unique_ptr<Base> ptr_;
};

}  // namespace Halvrek::SharedLogic
