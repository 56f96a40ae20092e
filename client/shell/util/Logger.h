#pragma once
// The client's one static log with named channels. A coloured channel writes one information entry
// wrapped in the console's colour markup; a silent channel accepts its text and writes nothing.
// Which channels are silent is fixed here, not configured.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mathf/Vector.h"

namespace Halvrek::Client {

class Logger {
public:
    static constexpr Mathf::Color defaultLogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Mathf::Color redColor{0.8f, 0.27f, 0.27f, 1.0f};
    static constexpr Mathf::Color greenColor{0.27f, 0.8f, 0.27f, 1.0f};
    static constexpr Mathf::Color pinkColor{0.8f, 0.27f, 0.8f, 1.0f};
    // The engine's named colours used by two channels.
    static constexpr Mathf::Color engineYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr Mathf::Color engineGray{0.5f, 0.5f, 0.5f, 1.0f};

    // Red, green and blue as six upper-case hex digits: each × 255, nearest integer (halves to even), clamped.
    [[nodiscard]] static std::string ColorHex(Mathf::Color color);
    [[nodiscard]] static std::string Colored(std::string_view message, Mathf::Color color);

    static void Log(std::string_view message);
    static void Log(std::string_view message, Mathf::Color color);
    // The object's text form at the error level, without markup.
    static void LogError(std::string_view text);
    static void LogError(const std::exception& error);
    static void LogError(const std::exception_ptr& error);

    static void LogRoom(std::string_view message);
    // Red, but an information entry, not an error.
    static void LogRoomError(std::string_view message);
    static void LogMetaModel(std::string_view message);
    static void LogAds(std::string_view message);
    static void LogApprovedCommands(const std::vector<std::string>& messages, bool approved);

    // Silent channels.
    static void LogWebRequest(std::string_view) {}
    static void LogNetwork(std::string_view) {}
    static void LogBattle(std::string_view) {}
    static void LogNotification(std::string_view) {}
    static void LogMigration(std::string_view) {}
    static void LogDeckBuilding(std::string_view) {}
    static void LogScene(std::string_view) {}
    static void LogWarPass(std::string_view) {}
    static void LogQuest(std::string_view) {}
    static void LogPool(std::string_view) {}
};

} // namespace Halvrek::Client
