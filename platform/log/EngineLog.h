#pragma once
// The engine's log: information, error and exception entries. One sink per process; tests swap in a
// capturing sink to read what was written. Writing is safe from any thread (transports log too).
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Halvrek::Log {

enum class LogLevel { Info, Error, Exception };

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class EngineLog {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    // The failure's text form: what() for a std::exception, a fixed text otherwise.
    static void Exception(const std::exception_ptr& error);
    [[nodiscard]] static std::string ExceptionText(const std::exception_ptr& error);

    // Replaces the sink and returns the previous one; nullptr restores the standard-error sink.
    static ILogSink* SetSink(ILogSink* sink);
    // Listeners see every entry after the sink, on the writing thread, whatever sink is set. A listener
    // is removed before it goes; removal waits for a write in progress on another thread.
    static void AddListener(ILogSink* listener);
    static void RemoveListener(ILogSink* listener);
};

struct LogEntry {
    LogLevel level;
    std::string text;
};

class CapturingLogSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
    [[nodiscard]] std::vector<LogEntry> Entries() const;
    [[nodiscard]] size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

// Captures the engine log for the lifetime of the object, then restores the previous sink.
class ScopedLogCapture {
public:
    ScopedLogCapture() : previous_(EngineLog::SetSink(&sink_)) {}
    ~ScopedLogCapture() { EngineLog::SetSink(previous_); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    [[nodiscard]] std::vector<LogEntry> Entries() const { return sink_.Entries(); }
    [[nodiscard]] size_t Count(LogLevel level) const { return sink_.Count(level); }
    void Clear() { sink_.Clear(); }

private:
    CapturingLogSink sink_;
    ILogSink* previous_;
};

} // namespace Halvrek::Log
