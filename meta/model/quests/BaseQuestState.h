#pragma once
// The progress state of one handed-out quest. Each quest kind derives its own state with its
// counter(s); the model holds them through PolyBox, which copies by Clone.
#include <memory>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::Quests {

class BaseQuestState {
public:
    NullableString Code;
    bool IsComplete = false;
    bool IsViewedQuest = false;
    bool IsWarpass = false;

    virtual ~BaseQuestState() = default;

    // A copy of the whole state, of its own kind.
    [[nodiscard]] virtual std::unique_ptr<BaseQuestState> Clone() const = 0;
    // Same kind and same fields.
    [[nodiscard]] virtual bool Equals(const BaseQuestState& other) const = 0;

protected:
    BaseQuestState() = default;
    BaseQuestState(const BaseQuestState&) = default;
    BaseQuestState& operator=(const BaseQuestState&) = default;

    [[nodiscard]] bool BaseEquals(const BaseQuestState& o) const {
        return Code == o.Code && IsComplete == o.IsComplete && IsViewedQuest == o.IsViewedQuest &&
               IsWarpass == o.IsWarpass;
    }
};

// A nullable, deep-copying reference to a polymorphic record (copies through Clone).
template <class T>
class PolyBox {
public:
    PolyBox() = default;
    explicit PolyBox(std::unique_ptr<T> p) : ptr_(std::move(p)) {}
    PolyBox(const PolyBox& o) : ptr_(o.ptr_ ? o.ptr_->Clone() : nullptr) {}
    PolyBox(PolyBox&&) noexcept = default;
    PolyBox& operator=(const PolyBox& o) {
        if (this != &o) ptr_ = o.ptr_ ? o.ptr_->Clone() : nullptr;
        return *this;
    }
    PolyBox& operator=(PolyBox&&) noexcept = default;

    [[nodiscard]] bool HasValue() const { return ptr_ != nullptr; }
    explicit operator bool() const { return HasValue(); }
    [[nodiscard]] T* Get() { return ptr_.get(); }
    [[nodiscard]] const T* Get() const { return ptr_.get(); }
    T* operator->() { return &Checked(); }
    const T* operator->() const { return &Checked(); }
    T& operator*() { return Checked(); }
    const T& operator*() const { return Checked(); }

    friend bool operator==(const PolyBox& a, const PolyBox& b) {
        if (!a.ptr_ || !b.ptr_) return !a.ptr_ && !b.ptr_;
        return a.ptr_->Equals(*b.ptr_);
    }

private:
    T& Checked() const {
        if (!ptr_) throw NullReferenceError("null record reference");
        return *ptr_;
    }
    std::unique_ptr<T> ptr_;
};

}  // namespace Halvrek::SharedLogic::Quests
