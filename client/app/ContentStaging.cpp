#include "client/app/ContentStaging.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ContentCatalog.h"
#include "platform/engine/JsonText.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

namespace Halvrek::Client::App {

namespace {
// A key below one of these folders carries its label in the catalog.
constexpr std::pair<std::string_view, std::string_view> GroupLabels[] = {{"Sounds/", "Sounds"}, {"UI/Cards/", "UIDynamic"}};
}  // namespace

bool StageDownloadableContent(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        error = "the content folder " + source.string() + " is missing (give --content <the source tree's content folder>)";
        return false;
    }
    fs::create_directories(target, ec);
    if (ec) {
        error = "cannot make " + target.string() + ": " + ec.message();
        return false;
    }
    struct Staged {
        std::string file;
        std::uintmax_t size = 0;
        std::string sha256;
    };
    std::map<std::string, Staged> entries;
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path relative = it->path().lexically_relative(source);
        const std::string file = relative.generic_string();
        std::string key = (relative.parent_path() / relative.stem()).generic_string();
        if (key.starts_with("templates/")) key = key.substr(std::string("templates/").size());
        // The index carries each file's hash, so a copy kept on the device from an older build of the same
        // size is known stale and replaced.
        std::ifstream in(it->path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            error = "cannot read the content file " + file;
            return false;
        }
        // The bytes read for the hash are the copy's: each file is read once.
        fs::create_directories((target / relative).parent_path(), ec);
        bool written = false;
        if (!ec) {
            std::ofstream out(target / relative, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            written = static_cast<bool>(out);
        }
        if (!written) {
            error = "cannot copy the content file " + file + " into " + target.string() + (ec ? ": " + ec.message() : "");
            return false;
        }
        entries[key] = {file, bytes.size(), Engine::ContentSha256Hex(bytes)};
    }
    if (ec) {
        error = "cannot read the content folder " + source.string() + ": " + ec.message();
        return false;
    }
    nlohmann::json index;
    index["entries"] = nlohmann::json::array();
    for (const auto& [key, entry] : entries)
    {
        // Loaded together by a label: the sound clips, and the lobby's card views it warms at once.
        nlohmann::json labels = nlohmann::json::array();
        for (const auto& [folder, label] : GroupLabels)
            if (key.starts_with(folder)) labels.push_back(std::string(label));
        index["entries"].push_back(
            {{"key", key}, {"file", entry.file}, {"labels", std::move(labels)}, {"size", entry.size}, {"sha256", entry.sha256}});
    }
    std::ofstream out(target / "catalog.json", std::ios::binary | std::ios::trunc);
    out << Halvrek::Engine::JsonText(index, 1);
    if (!out) {
        error = "cannot write " + (target / "catalog.json").string();
        return false;
    }
    return true;
}

} // namespace Halvrek::Client::App
