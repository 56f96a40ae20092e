#pragma once
// A doubly linked list whose nodes live inside the waiting objects themselves (awaiters, callback
// registrations): linking and unlinking never allocate, and a node unlinks itself when destroyed.
namespace Halvrek::Tasks::Detail {

struct ListNode {
    ListNode* prev = nullptr;
    ListNode* next = nullptr;

    ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;
    ~ListNode() { Unlink(); }

    [[nodiscard]] bool Linked() const { return prev != nullptr; }
    void Unlink() {
        if (!prev) return;
        prev->next = next;
        next->prev = prev;
        prev = next = nullptr;
    }
};

class NodeList {
public:
    NodeList() { head_.prev = head_.next = &head_; }
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    // Nodes still listed are detached, so their own later unlink does not touch a dead list.
    ~NodeList() { Orphan(); }

    [[nodiscard]] bool Empty() const { return head_.next == &head_; }
    void PushBack(ListNode* node) {
        node->Unlink();
        node->prev = head_.prev;
        node->next = &head_;
        head_.prev->next = node;
        head_.prev = node;
    }
    ListNode* PopFront() {
        if (Empty()) return nullptr;
        ListNode* node = head_.next;
        node->Unlink();
        return node;
    }
    // Moves every node of this list to the end of other, keeping the order.
    void SpliceInto(NodeList& other) {
        while (ListNode* node = PopFront()) other.PushBack(node);
    }
    void Orphan() {
        while (PopFront()) {
        }
    }
    template <class F>
    void ForEach(F&& f) {
        for (ListNode* n = head_.next; n != &head_;) {
            ListNode* next = n->next;
            f(n);
            n = next;
        }
    }

private:
    struct Head : ListNode {
        ~Head() { prev = next = nullptr; }
    } head_;
};

} // namespace Halvrek::Tasks::Detail
