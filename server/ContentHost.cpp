/*
 * Serves the files below one folder by relative path, and makes a JSON index when the folder has
 * no catalog file of its own. The constructor resolves the root and builds that index once, so
 * files added later can be served but are not listed. Serve checks the text of the path, then
 * where it leads on disk, then the file's size. MakeIndex applies the same path rule and size
 * limit, which must stay in step with Serve.
 */
#include "server/ContentHost.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Halvrek::Server {

namespace {

// 256 shifted left by 20 is 268435456 bytes, or 256 MiB.
constexpr uintmax_t MaxFileBytes = 256u << 20;
constexpr size_t MaxIndexedFiles = 100000;
constexpr const char* IndexName = "catalog.json";

bool PlainRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // The bound is inclusive so that a trailing slash yields one last empty part: "a/" is refused,
    // as is "a//b". The test for a leading dot covers ".", ".." and hidden names.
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

// Hex SHA-256 of a file, read in pieces; none when it cannot be read.
std::optional<std::string> FileDigest(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually falls short and ends the stream but still delivers bytes, so
        // gcount decides what is hashed. The check of bad() afterwards tells a read error from a
        // plain end of file.
        if (in.gcount() > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(in.gcount())) != 1)
            return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return std::nullopt;
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// Every file Serve would give, in path order. Links are not followed: Serve refuses what leads out.
std::string MakeIndex(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, fs::path>> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // This describes a link itself and not its target, so links fail the regular file test
        // below and stay out of the index.
        const auto status = it->symlink_status(ec);
        if (ec) break;
        std::string relative = it->path().lexically_relative(root).generic_string();
        if (!PlainRelative(relative)) {
            // Nothing under a refused folder could pass the same check, so the walk does not enter
            // it.
            if (fs::is_directory(status)) it.disable_recursion_pending();
            continue;
        }
        if (!fs::is_regular_file(status) || relative == IndexName) continue;
        if (files.size() >= MaxIndexedFiles)
            throw std::runtime_error("content: more than " + std::to_string(MaxIndexedFiles) + " files to index");
        files.emplace_back(std::move(relative), it->path());
    }
    if (ec) throw std::runtime_error("content: the folder cannot be listed: " + ec.message());
    // Directory order is unspecified; sorting gives the same index for the same files.
    std::sort(files.begin(), files.end());
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& [relative, path] : files) {
        const uintmax_t size = fs::file_size(path, ec);
        if (ec || size > MaxFileBytes) continue;
        const auto digest = FileDigest(path);
        if (!digest) continue;
        const size_t slash = relative.find('/');
        nlohmann::ordered_json labels = nlohmann::ordered_json::array();
        // The top folder becomes the label: "ui/icons/a.png" gets "ui", and a file directly in the
        // root gets none.
        if (slash != std::string::npos) labels.push_back(relative.substr(0, slash));
        entries.push_back({{"key", relative}, {"file", relative}, {"labels", labels}, {"size", size}, {"sha256", *digest}});
    }
    return nlohmann::ordered_json{{"entries", entries}}.dump();
}

}  // namespace

ContentHost::ContentHost(const std::filesystem::path& root) {
    std::error_code ec;
    root_ = std::filesystem::canonical(root, ec);
    if (ec || !std::filesystem::is_directory(root_)) throw std::runtime_error("content: no folder at " + root.string());
    // A catalog that is a link does not count as the folder's own, so an index is made and Serve
    // answers with it before looking at the disk.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(root_ / IndexName, ec))) madeIndex_ = MakeIndex(root_);
}

WebAnswer ContentHost::Serve(const std::string& relativePath) const {
    if (!PlainRelative(relativePath)) return WebAnswer::Text(400, "not a plain relative content path");
    if (madeIndex_ && relativePath == IndexName) {
        WebAnswer a = WebAnswer::Text(200, *madeIndex_);
        a.contentType = "application/json";
        return a;
    }
    std::error_code ec;
    const auto path = std::filesystem::canonical(root_ / relativePath, ec);
    if (ec) return WebAnswer::Text(404, "no such content");
    // The path has its links resolved by now, so one that leads outside no longer begins with the
    // root. Comparing whole parts matters: a root of /srv/content does not match /srv/content2/x,
    // as a text prefix would.
    const auto [end, unused] = std::mismatch(root_.begin(), root_.end(), path.begin(), path.end());
    (void)unused;
    if (end != root_.end() || !std::filesystem::is_regular_file(path, ec))
        return WebAnswer::Text(404, "no such content");
    // The whole file is read into memory below, so its size is checked first. A failed size query
    // returns the largest value and is refused here too.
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
