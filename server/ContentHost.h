#pragma once
// Serves the files of one content folder read-only (its "catalog.json" index and the files it
// names), for a content catalog whose remote base address is this host's "/content/". Only plain
// relative paths are served: no "..", no hidden names, no links out of the folder, regular files only.
// A folder without its own index gets one made at start (never written into the folder): one entry per
// servable file, keyed by its relative path, labelled with its first folder, with size and SHA-256. It
// is a snapshot: files added later are served but not listed.
#include <filesystem>
#include <optional>
#include <string>

#include "server/WebServer.h"

namespace Halvrek::Server {

class ContentHost {
public:
    // Throws std::runtime_error when `root` is not a folder.
    explicit ContentHost(const std::filesystem::path& root);
    [[nodiscard]] WebAnswer Serve(const std::string& relativePath) const;
    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
    // The index made at start; none when the folder has its own.
    [[nodiscard]] const std::optional<std::string>& MadeIndex() const { return madeIndex_; }

private:
    std::filesystem::path root_;
    std::optional<std::string> madeIndex_;
};

}  // namespace Halvrek::Server
