#pragma once
// The source tree's downloadable content as the local catalog the client reads: the files copied into the
// data folder with an index. A template file "templates/UI/X.json" is the asset "UI/X"; any other file is
// the asset of its name without the extension ("ClientSettingsDatabase"); the files under Sounds/ carry the
// label "Sounds", the card views under "UI/Cards/" the label "UIDynamic" (the lobby warms them together).
#include <filesystem>
#include <string>

namespace Halvrek::Client::App {

// False with the reason when the source cannot be read or the target written.
bool StageDownloadableContent(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error);

} // namespace Halvrek::Client::App
