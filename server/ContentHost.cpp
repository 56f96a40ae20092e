#include "server/ContentHost.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Halvrek::Server {

namespace {

constexpr uintmax_t MaxFileBytes = 256u << 20;

bool PlainRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        if (part.empty() || part.front() == '.') return false;
        for (unsigned char c : part)
            if (c < 0x20 || c == 0x7F || c == '%') return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

ContentHost::ContentHost(const std::filesystem::path& root) {
    std::error_code ec;
    root_ = std::filesystem::canonical(root, ec);
    if (ec || !std::filesystem::is_directory(root_)) throw std::runtime_error("content: no folder at " + root.string());
}

WebAnswer ContentHost::Serve(const std::string& relativePath) const {
    if (!PlainRelative(relativePath)) return WebAnswer::Text(400, "not a plain relative content path");
    std::error_code ec;
    const auto path = std::filesystem::canonical(root_ / relativePath, ec);
    if (ec) return WebAnswer::Text(404, "no such content");
    const auto [end, unused] = std::mismatch(root_.begin(), root_.end(), path.begin(), path.end());
    (void)unused;
    if (end != root_.end() || !std::filesystem::is_regular_file(path, ec))
        return WebAnswer::Text(404, "no such content");
    if (std::filesystem::file_size(path, ec) > MaxFileBytes) return WebAnswer::Text(403, "the file is too large to serve");
    std::ifstream in(path, std::ios::binary);
    if (!in) return WebAnswer::Text(404, "no such content");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    WebAnswer a = WebAnswer::Text(200, bytes.str());
    a.contentType = path.extension() == ".json" ? "application/json" : "application/octet-stream";
    return a;
}

}  // namespace Halvrek::Server
