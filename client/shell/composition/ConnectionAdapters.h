#pragma once
// The connection services' narrow views of the shell: their log lines go to the shell's logger.
#include <string_view>

#include "client/hub/ClientLog.h"

namespace Halvrek::Client {

// The connection services never write a credential into a line (their own rule), so every channel
// may go to the shell's log as it is.
class ShellClientLog final : public SharedLogic::Hub::IClientLog {
public:
    void Write(SharedLogic::Hub::LogChannel channel, std::string_view line) override;
};

} // namespace Halvrek::Client
