#pragma once
// Serves the files of one content folder read-only (its "catalog.json" index and the files it
// names), for a content catalog whose remote base address is this host's "/content/". Only plain
// relative paths are served: no "..", no hidden names, no links out of the folder, regular files only.
#include <filesystem>
#include <string>

#include "server/WebServer.h"

namespace Halvrek::Server {

class ContentHost {
public:
    // Throws std::runtime_error when `root` is not a folder.
    explicit ContentHost(const std::filesystem::path& root);
    [[nodiscard]] WebAnswer Serve(const std::string& relativePath) const;
    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace Halvrek::Server
