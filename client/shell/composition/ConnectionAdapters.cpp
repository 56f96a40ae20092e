/*
 * Sorts the connection services' log lines by channel: error lines go to the logger's error call
 * and lines of other channels to its plain one.
 */
#include "client/shell/composition/ConnectionAdapters.h"

#include "client/shell/util/Logger.h"

namespace Halvrek::Client {

void ShellClientLog::Write(SharedLogic::Hub::LogChannel channel, std::string_view line) {
    if (channel == SharedLogic::Hub::LogChannel::Error) Logger::LogError(line);
    else Logger::Log(line);
}

} // namespace Halvrek::Client
