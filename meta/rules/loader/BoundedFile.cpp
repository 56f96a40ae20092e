/*
 * Reads a file as raw bytes in chunks of 64 KiB and gives up with a message once the limit is
 * passed.
 */
#include "meta/rules/loader/BoundedFile.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace Halvrek::SharedLogic::Utils::Sheets {

std::optional<std::string> ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + (std::filesystem::exists(path, ec) ? ": not a regular file" : ": no such file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text;
    std::array<char, 1 << 16> chunk{};
    // The last read usually comes up short and fails the stream, but gcount still reports its
    // bytes: 70,000 bytes arrive as 65,536 and then 4,464.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        text.append(chunk.data(), static_cast<size_t>(in.gcount()));
        if (text.size() > maxBytes) {
            error = path + ": longer than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
    }
    // End of file ends the loop too; bad() singles out real read errors.
    if (in.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return text;
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets
