#pragma once
// Where the hub layer and the command executor write their log lines, by channel. A line never
// carries an access token.
#include <string_view>

namespace Halvrek::SharedLogic::Hub {

enum class LogChannel {
    Network,
    ApprovedCommands,
    Error,
};

class IClientLog {
public:
    virtual ~IClientLog() = default;
    virtual void Write(LogChannel channel, std::string_view line) = 0;
};

// Writes nothing.
class NullClientLog final : public IClientLog {
public:
    void Write(LogChannel, std::string_view) override {}
};

}  // namespace Halvrek::SharedLogic::Hub
