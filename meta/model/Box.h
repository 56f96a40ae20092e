#pragma once
// A nullable, heap-held record reference with value semantics: copying a Box copies the record.
// The model keeps "no record" apart from "a default record" (they hash differently), so record
// members that may be null on the wire are Boxes. Dereferencing an empty Box throws, the way a
// failing command throws to its runner, instead of being undefined behaviour.
#include <memory>
#include <stdexcept>
#include <utility>

namespace Halvrek::SharedLogic {

class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Box {
public:
    Box() = default;
    Box(std::nullptr_t) {}
    Box(const T& value) : ptr_(std::make_unique<T>(value)) {}
    Box(T&& value) : ptr_(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : ptr_(other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) ptr_ = other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr;
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;
    Box& operator=(std::nullptr_t) {
        ptr_.reset();
        return *this;
    }

    template <class... Args>
    T& Emplace(Args&&... args) {
        ptr_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *ptr_;
    }
    void Reset() { ptr_.reset(); }

    [[nodiscard]] bool HasValue() const { return ptr_ != nullptr; }
    explicit operator bool() const { return HasValue(); }

    [[nodiscard]] T* Get() { return ptr_.get(); }
    [[nodiscard]] const T* Get() const { return ptr_.get(); }

    T& operator*() { return Checked(); }
    const T& operator*() const { return Checked(); }
    T* operator->() { return &Checked(); }
    const T* operator->() const { return &Checked(); }

    // Deep comparison; two empty boxes are equal.
    friend bool operator==(const Box& a, const Box& b) {
        if (!a.ptr_ || !b.ptr_) return !a.ptr_ && !b.ptr_;
        return *a.ptr_ == *b.ptr_;
    }
    friend bool operator==(const Box& a, std::nullptr_t) { return !a.ptr_; }

private:
    T& Checked() const {
        if (!ptr_) throw NullReferenceError("null record reference");
        return *ptr_;
    }

    std::unique_ptr<T> ptr_;
};

template <class T, class... Args>
Box<T> MakeBox(Args&&... args) {
    Box<T> b;
    b.Emplace(std::forward<Args>(args)...);
    return b;
}

}  // namespace Halvrek::SharedLogic
