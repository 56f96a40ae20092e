#pragma once
// A nullable, heap-held record reference with value semantics: copying a Box copies the record.
// The model keeps "no record" apart from "a default record" (they hash differently), so record
// members that may be null on the wire are Boxes. Dereferencing an empty Box throws, the way a
// failing command throws to its runner, instead of being undefined behaviour.
//
// A box also carries a stamp: which box it is (unique in the process) and how many times it was reached for
// writing. Every path to a change of the record passes a non-const accessor, so two equal stamps mean the
// same bytes: a cache of the model's bytes skips what kept its stamp. A reference kept across such a check
// must not be written through.
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Halvrek::SharedLogic {

class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct BoxStamp {
    uint64_t box = 0;
    uint64_t writes = 0;
    friend bool operator==(const BoxStamp&, const BoxStamp&) = default;
};

namespace Detail {
inline uint64_t NewBoxId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace Detail

template <class T>
class Box {
public:
    Box() = default;
    Box(std::nullptr_t) {}
    Box(const T& value) : ptr_(new T(value)) {}
    Box(T&& value) : ptr_(new T(std::move(value))) {}
    Box(const Box& other) : ptr_(other.ptr_ ? new T(*other.ptr_) : nullptr) {}
    Box(Box&& other) noexcept : ptr_(other.ptr_) {
        other.ptr_ = nullptr;
        ++other.writes_;
    }
    ~Box() { delete ptr_; }
    Box& operator=(const Box& other) {
        if (this != &other) Replace(other.ptr_ ? new T(*other.ptr_) : nullptr);
        return *this;
    }
    Box& operator=(Box&& other) noexcept {
        if (this != &other) {
            delete ptr_;
            ptr_ = other.ptr_;
            other.ptr_ = nullptr;
            ++writes_;
            ++other.writes_;
        }
        return *this;
    }
    Box& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    template <class... Args>
    T& Emplace(Args&&... args) {
        Replace(new T(std::forward<Args>(args)...));
        return *ptr_;
    }
    void Reset() { Replace(nullptr); }

    [[nodiscard]] bool HasValue() const { return ptr_ != nullptr; }
    explicit operator bool() const { return HasValue(); }

    [[nodiscard]] T* Get() {
        ++writes_;
        return ptr_;
    }
    [[nodiscard]] const T* Get() const { return ptr_; }

    T& operator*() {
        ++writes_;
        return Checked();
    }
    const T& operator*() const { return Checked(); }
    T* operator->() {
        ++writes_;
        return &Checked();
    }
    const T* operator->() const { return &Checked(); }

    [[nodiscard]] BoxStamp Stamp() const { return {id_, writes_}; }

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

    void Replace(T* next) {
        T* old = ptr_;
        ptr_ = next;
        ++writes_;
        delete old;
    }

    T* ptr_ = nullptr;
    uint64_t id_ = Detail::NewBoxId();
    uint64_t writes_ = 0;
};

template <class T, class... Args>
Box<T> MakeBox(Args&&... args) {
    Box<T> b;
    b.Emplace(std::forward<Args>(args)...);
    return b;
}

}  // namespace Halvrek::SharedLogic
