/*
 * Sends each log entry to one process-wide sink and then to the registered listeners, on the
 * calling thread. The public entry points all pass through the file-local Write, which loads the
 * current sink from an atomic pointer and walks the listener list under a recursive lock. Sink and
 * listeners are held as raw pointers and never deleted here, so their owners must keep them alive
 * while they are registered.
 */
#include "platform/log/EngineLog.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace Halvrek::Log {

namespace {

class StandardErrorSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view text) override {
        // Indexed by the numeric value of LogLevel, so the order must match the enum and a new
        // level needs an entry here.
        static constexpr const char* prefixes[] = {"", "error: ", "exception: "};
        std::lock_guard lock(mutex_);
        // The precision argument bounds the read, because a string_view need not end in a null
        // character.
        std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    }

private:
    std::mutex mutex_;
};

StandardErrorSink& DefaultSink() {
    static StandardErrorSink sink;
    return sink;
}

// A function-local static is built on first use, so logging also works from the initialisers of
// other static objects.
std::atomic<ILogSink*>& CurrentSink() {
    static std::atomic<ILogSink*> sink{&DefaultSink()};
    return sink;
}

struct Listeners {
    // Recursive: a listener may write to the log itself.
    std::recursive_mutex mutex;
    std::vector<ILogSink*> list;
};

Listeners& LogListeners() {
    static Listeners listeners;
    return listeners;
}

void Write(LogLevel level, std::string_view text) {
    CurrentSink().load()->Write(level, text);
    auto& listeners = LogListeners();
    std::lock_guard lock(listeners.mutex);
    // By index: a listener may remove itself while it is called.
    for (size_t i = 0; i < listeners.list.size();) {
        ILogSink* listener = listeners.list[i];
        listener->Write(level, text);
        // Advance only if the slot still holds the listener just called. With [A, B], if A removes
        // itself at index 0, B moves into slot 0 and is called next instead of being skipped.
        if (i < listeners.list.size() && listeners.list[i] == listener) ++i;
    }
}

} // namespace

void EngineLog::Info(std::string_view text) { Write(LogLevel::Info, text); }
void EngineLog::Error(std::string_view text) { Write(LogLevel::Error, text); }
void EngineLog::Exception(std::string_view text) { Write(LogLevel::Exception, text); }
void EngineLog::Exception(const std::exception_ptr& error) { Write(LogLevel::Exception, ExceptionText(error)); }

std::string EngineLog::ExceptionText(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so the empty case is answered first.
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

ILogSink* EngineLog::SetSink(ILogSink* sink) {
    ILogSink* previous = CurrentSink().exchange(sink ? sink : &DefaultSink());
    // The built-in sink is reported as nullptr, which SetSink accepts as the request to restore
    // it, so a caller can pass the result straight back.
    return previous == &DefaultSink() ? nullptr : previous;
}

void EngineLog::AddListener(ILogSink* listener) {
    if (!listener) return;
    auto& listeners = LogListeners();
    std::lock_guard lock(listeners.mutex);
    listeners.list.push_back(listener);
}

void EngineLog::RemoveListener(ILogSink* listener) {
    auto& listeners = LogListeners();
    std::lock_guard lock(listeners.mutex);
    // Drops every registration of this listener, even if it was added twice; an unknown pointer
    // changes nothing.
    listeners.list.erase(std::remove(listeners.list.begin(), listeners.list.end(), listener), listeners.list.end());
}

void CapturingLogSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> CapturingLogSink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

size_t CapturingLogSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& e : entries_) n += e.level == level ? 1 : 0;
    return n;
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace Halvrek::Log
