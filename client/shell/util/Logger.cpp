/*
 * Wraps messages in colour markup and writes them to the engine log. The coloured channels differ
 * in the colour they pass to Log, which goes through Colored and ColorHex and ends as an
 * information entry. The LogError overloads skip that path and write plain text at the error
 * level.
 */
#include "client/shell/util/Logger.h"

#include <algorithm>
#include <cmath>

#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

namespace {
void AppendHexByte(std::string& out, float component) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode: 127.5 -> 128.
    const float scaled = std::nearbyint(component * 255.0f);
    // Clamping keeps both digit indices within 0 to 15: a component of 1.2 scales to 306 and is
    // written as FF.
    const int value = static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
    static constexpr char digits[] = "0123456789ABCDEF";
    out += digits[value >> 4];
    out += digits[value & 15];
}
} // namespace

// Alpha is left out. greenColor (0.27, 0.8, 0.27) scales to 69, 204, 69 and gives "45CC45".
std::string Logger::ColorHex(Mathf::Color color) {
    std::string hex;
    AppendHexByte(hex, color.r);
    AppendHexByte(hex, color.g);
    AppendHexByte(hex, color.b);
    return hex;
}

std::string Logger::Colored(std::string_view message, Mathf::Color color) {
    std::string text = "<color=#" + ColorHex(color) + ">";
    text += message;
    text += "</color>";
    return text;
}

void Logger::Log(std::string_view message) { Log(message, defaultLogColor); }
void Logger::Log(std::string_view message, Mathf::Color color) { Halvrek::Log::EngineLog::Info(Colored(message, color)); }
void Logger::LogError(std::string_view text) { Halvrek::Log::EngineLog::Error(text); }
void Logger::LogError(const std::exception& error) { Halvrek::Log::EngineLog::Error(error.what()); }
// An exception_ptr has no what() to call, so the engine log turns it into text.
void Logger::LogError(const std::exception_ptr& error) { Halvrek::Log::EngineLog::Error(Halvrek::Log::EngineLog::ExceptionText(error)); }

void Logger::LogRoom(std::string_view message) { Log(message, engineYellow); }
void Logger::LogRoomError(std::string_view message) { Log(message, redColor); }
void Logger::LogMetaModel(std::string_view message) { Log(message, greenColor); }
void Logger::LogAds(std::string_view message) { Log(message, engineGray); }

// Writes one entry for the whole batch: a line with the count and the verdict, then one line for
// each message, all in the verdict's colour. An empty list still logs its "0 is approved" line.
void Logger::LogApprovedCommands(const std::vector<std::string>& messages, bool approved) {
    const std::string c = ColorHex(approved ? greenColor : redColor);
    std::string text = "<color=#" + c + ">" + std::to_string(messages.size()) + " is approved: " +
                       (approved ? "True" : "False") + "</color>\n";
    // Each message gets its own colour tags, closed before the line break.
    for (const auto& m : messages) text += "<color=#" + c + ">" + m + "</color>\n";
    Halvrek::Log::EngineLog::Info(text);
}

} // namespace Halvrek::Client
