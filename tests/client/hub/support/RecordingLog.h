/*
 * Collects each log line with its channel in memory, in the order of writing, so a test can search
 * the lines or print them all.
 */
#pragma once
// A client log that keeps its lines for the test to read.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/hub/ClientLog.h"

namespace Halvrek::Testing {

class RecordingLog final : public SharedLogic::Hub::IClientLog {
public:
    void Write(SharedLogic::Hub::LogChannel channel, std::string_view line) override {
        // The view is copied, since its characters may be gone after the call.
        lines.emplace_back(channel, std::string(line));
    }
    // Looks within single lines, so text that spans two lines is not found.
    [[nodiscard]] bool Contains(std::string_view part) const {
        for (const auto& [c, l] : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    [[nodiscard]] std::string All() const {
        std::string out;
        for (const auto& [c, l] : lines) out += l + "\n";
        return out;
    }
    std::vector<std::pair<SharedLogic::Hub::LogChannel, std::string>> lines;
};

}  // namespace Halvrek::Testing
