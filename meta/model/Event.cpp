/*
 * Keeps subscribers as pairs of token and shared handler, in subscription order. Slots copies the
 * shared pointers, so a raise walks its own list while handlers add or remove entries here.
 */
#include "meta/model/Event.h"

#include <algorithm>

namespace Halvrek::SharedLogic {

EventCore::EventCore(EventCore&& other) noexcept : handlers_(std::move(other.handlers_)), next_(other.next_) {
    other.handlers_.clear();
}

EventCore& EventCore::operator=(EventCore&& other) noexcept {
    if (this != &other) {
        handlers_ = std::move(other.handlers_);
        // The counter moves too, so new tokens here cannot repeat those of the handlers taken
        // over.
        next_ = other.next_;
        other.handlers_.clear();
    }
    return *this;
}

EventCore::~EventCore() = default;

EventCore::Token EventCore::Add(void* handler, void (*destroy)(const void*)) {
    // Owned before the list grows: if that throws, the slot still destroys the handler.
    Slot slot(handler, destroy);
    const Token t = ++next_;
    handlers_.emplace_back(t, std::move(slot));
    return t;
}

bool EventCore::Remove(Token token) {
    const auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == token; });
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
}

std::vector<EventCore::Slot> EventCore::Slots() const {
    std::vector<Slot> out;
    out.reserve(handlers_.size());
    for (const auto& h : handlers_) out.push_back(h.second);
    return out;
}

}  // namespace Halvrek::SharedLogic
