#pragma once
// Reads a settings file that a user names: only a regular file (a FIFO would block, a device would
// read for ever) and only up to a size, so a wrong path cannot hang or exhaust the process.
#include <cstddef>
#include <optional>
#include <string>

namespace Halvrek::SharedLogic::Utils::Sheets {

inline constexpr size_t MaxSettingsFileBytes = size_t{16} << 20;

// The text, or none with `error` set ("<path>: not a regular file", "...: longer than N bytes", ...).
[[nodiscard]] std::optional<std::string> ReadBoundedFile(const std::string& path, size_t maxBytes,
                                                         std::string& error);

}  // namespace Halvrek::SharedLogic::Utils::Sheets
