#pragma once
// The simulation's own log: named channels and levels, one process-wide sink.
// Logging never changes simulation state, so it may live outside the frame; tests and
// benchmarks switch it off or capture it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Halvrek::SimKit {

enum class LogLevel : int32_t { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class SimLog {
public:
    using Sink = std::function<void(LogLevel level, std::string_view channel, std::string_view message)>;

    // Channels the kit writes to; the game may use any other name.
    static constexpr std::string_view Frame = "Frame";
    static constexpr std::string_view Assets = "Assets";
    static constexpr std::string_view Heap = "Heap";
    static constexpr std::string_view Systems = "Systems";

    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();
    static void SetMinimumLevel(LogLevel level);
    // Switches one channel off (or on again); all channels start on.
    static void SetChannelEnabled(std::string_view channel, bool enabled);
    // nullptr restores the default sink (stderr).
    static void SetSink(Sink sink);

    [[nodiscard]] static bool WouldLog(LogLevel level, std::string_view channel);
    static void Write(LogLevel level, std::string_view channel, std::string_view message);

    template <class... Args>
    static void Error(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
        if (WouldLog(LogLevel::Error, channel)) Write(LogLevel::Error, channel, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
        if (WouldLog(LogLevel::Warning, channel)) Write(LogLevel::Warning, channel, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
        if (WouldLog(LogLevel::Info, channel)) Write(LogLevel::Info, channel, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Debug(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
        if (WouldLog(LogLevel::Debug, channel)) Write(LogLevel::Debug, channel, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace Halvrek::SimKit
