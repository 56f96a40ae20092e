#include "client/app/ContentStaging.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

#include <fstream>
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
    std::map<std::string, std::pair<std::string, std::uintmax_t>> entries;  // key: file, size
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path relative = it->path().lexically_relative(source);
        const std::string file = relative.generic_string();
        std::string key = (relative.parent_path() / relative.stem()).generic_string();
        if (key.starts_with("templates/")) key = key.substr(std::string("templates/").size());
        fs::create_directories((target / relative).parent_path(), ec);
        if (!ec) fs::copy_file(it->path(), target / relative, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "cannot copy the content file " + file + " into " + target.string() + ": " + ec.message();
            return false;
        }
        entries[key] = {file, fs::file_size(it->path(), ec)};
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
        index["entries"].push_back({{"key", key}, {"file", entry.first}, {"labels", std::move(labels)}, {"size", entry.second}});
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
