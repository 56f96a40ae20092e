#pragma once
// A typed view of one list in a frame's heap. The view holds the heap and the handle, never a raw
// address, so it stays usable while the list grows; element pointers it hands out are valid until
// the next change of the heap's size (an Add to any list, an allocation).
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/simkit/FrameHeap.h"
#include "platform/simkit/FrameHeapRef.h"

namespace Halvrek::SimKit {

template <class T>
class FrameList {
    static_assert(std::is_trivially_copyable_v<T>, "frame-heap elements are plain values");
    static_assert(alignof(T) <= 16, "frame-heap blocks are 16-byte aligned");

public:
    FrameList() = default;
    FrameList(FrameHeap* heap, FrameHeapRef ref) : heap_(heap), ref_(ref) {}

    // False for the none handle, a freed list, a list of another element size, or no heap.
    [[nodiscard]] bool IsValid() const { return heap_ != nullptr && heap_->IsValid(ref_, sizeof(T)); }
    explicit operator bool() const { return IsValid(); }
    [[nodiscard]] FrameHeapRef Ref() const { return ref_; }
    [[nodiscard]] FrameListPtr<T> Ptr() const { return FrameListPtr<T>(ref_); }

    [[nodiscard]] int32_t Count() const { return IsValid() ? static_cast<int32_t>(heap_->Count(ref_)) : 0; }

    // The element at index; a default value when the index is out of range or the list is invalid.
    [[nodiscard]] T Get(int32_t index) const {
        const T* p = GetPointer(index);
        return p != nullptr ? *p : T{};
    }
    [[nodiscard]] bool TryGet(int32_t index, T& out) const {
        const T* p = GetPointer(index);
        if (p == nullptr) return false;
        out = *p;
        return true;
    }
    [[nodiscard]] T* GetPointer(int32_t index) {
        if (index < 0 || index >= Count()) return nullptr;
        return reinterpret_cast<T*>(heap_->Data(ref_)) + index;
    }
    [[nodiscard]] const T* GetPointer(int32_t index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return reinterpret_cast<const T*>(heap_->Data(ref_)) + index;
    }
    bool Set(int32_t index, const T& value) {
        T* p = GetPointer(index);
        if (p == nullptr) return false;
        *p = value;
        return true;
    }
    bool Add(const T& value) {
        if (!IsValid()) return false;
        const T copy = value;  // value may live inside this very list
        return heap_->Append(ref_, &copy);
    }
    // Removes the element at index; the elements after it move down by one.
    bool RemoveAt(int32_t index) {
        if (index < 0 || index >= Count()) return false;
        return heap_->RemoveAt(ref_, static_cast<uint32_t>(index));
    }
    [[nodiscard]] int32_t IndexOf(const T& value) const {
        const int32_t n = Count();
        for (int32_t i = 0; i < n; ++i) {
            if (*GetPointer(i) == value) return i;
        }
        return -1;
    }
    [[nodiscard]] bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    // Removes the first element equal to value; false when there is none.
    bool Remove(const T& value) {
        const int32_t i = IndexOf(value);
        return i >= 0 && RemoveAt(i);
    }
    void Clear() {
        if (IsValid()) heap_->Clear(ref_);
    }

    // Iteration over the elements as they are now; do not add to the list while iterating.
    [[nodiscard]] T* begin() { return Count() > 0 ? reinterpret_cast<T*>(heap_->Data(ref_)) : nullptr; }
    [[nodiscard]] T* end() { return begin() + Count(); }
    [[nodiscard]] const T* begin() const { return Count() > 0 ? reinterpret_cast<const T*>(heap_->Data(ref_)) : nullptr; }
    [[nodiscard]] const T* end() const { return begin() + Count(); }

private:
    FrameHeap* heap_ = nullptr;
    FrameHeapRef ref_{};
};

}  // namespace Halvrek::SimKit
