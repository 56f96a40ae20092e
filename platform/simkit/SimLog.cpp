/*
 * Filters log messages by a global switch, a minimum level and a set of switched-off channels,
 * then passes them to the installed sink or to stderr. The level templates ask WouldLog before
 * they format, so a filtered message costs no formatting; Write itself filters nothing.
 */
#include "platform/simkit/SimLog.h"

#include <cstdio>
#include <set>

namespace Halvrek::SimKit {
namespace {

struct LogState {
    bool enabled = true;
    LogLevel minimum = LogLevel::Info;
    std::set<std::string, std::less<>> disabledChannels;
    SimLog::Sink sink;
};

LogState& State() {
    // Built on first use, so logging already works while other static objects are being
    // constructed.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void SimLog::SetEnabled(bool enabled) { State().enabled = enabled; }
bool SimLog::IsEnabled() { return State().enabled; }
void SimLog::SetMinimumLevel(LogLevel level) { State().minimum = level; }

void SimLog::SetChannelEnabled(std::string_view channel, bool enabled) {
    auto& off = State().disabledChannels;
    if (enabled) {
        // The set's transparent comparator lets a string_view be looked up without building a
        // string.
        auto it = off.find(channel);
        if (it != off.end()) off.erase(it);
    } else {
        off.emplace(channel);
    }
}

void SimLog::SetSink(Sink sink) { State().sink = std::move(sink); }

bool SimLog::WouldLog(LogLevel level, std::string_view channel) {
    const auto& s = State();
    if (!s.enabled || level < s.minimum) return false;
    return s.disabledChannels.empty() || s.disabledChannels.find(channel) == s.disabledChannels.end();
}

void SimLog::Write(LogLevel level, std::string_view channel, std::string_view message) {
    const auto& s = State();
    if (s.sink) {
        s.sink(level, channel, message);
        return;
    }
    // A string_view need not end in a null character, so the lengths are passed explicitly.
    std::fprintf(stderr, "[sim %s] %.*s: %.*s\n", LevelName(level), static_cast<int>(channel.size()), channel.data(),
                 static_cast<int>(message.size()), message.data());
}

}  // namespace Halvrek::SimKit
