#pragma once
// The client's template files (content/client/templates/, content/client/downloadable/templates/): a
// tree of objects, each with its rectangle, its components and their fields, and the links its views
// set to objects of the tree. The format is described in content/README.md.
//
// A file is read whole or refused: broken JSON, an unknown component, a field of the wrong form or one
// the component does not have, or a link to an object that is not there refuses it with one line naming
// the file, the object's path and the field. A refused template is never added, so its screen takes the
// path of a missing template.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/assets/TemplatesProvider.h"
#include "client/ui/templates/TemplateComponents.h"
#include "platform/ui/TemplateStore.h"

namespace Halvrek::Client::UI {

using TemplateBuilder = std::function<void(Engine::GameObject& root)>;

// The builder of the file's tree, checked by building it once aside; none with the reason.
[[nodiscard]] TemplateBuilder ReadTemplateJson(std::string_view file, std::string_view text, const TemplateComponents& components,
                                               std::string& error);

// The production reader of downloadable template assets: an asset's bytes are its template file, named
// "<key>.json" in messages. A refused asset is logged as an error and gives no builder.
[[nodiscard]] TemplatesProvider::TemplateReader JsonTemplateReader(std::shared_ptr<const TemplateComponents> components);

// One template file of the content.
struct TemplateFile {
    std::string key;   // "UI/ModalPanel"
    std::string path;  // its content path, "client/templates/UI/ModalPanel.json"
    std::string_view text;
    bool builtIn = false;
};
inline constexpr std::string_view BuiltInTemplatesFolder = "client/templates/";
inline constexpr std::string_view DownloadableTemplatesFolder = "client/downloadable/templates/";

// The template files among content files given as (path, text), in the order given.
[[nodiscard]] std::vector<TemplateFile> TemplateFiles(const std::vector<std::pair<std::string_view, std::string_view>>& files);

// Adds the built-in templates of the files to the store (a key the store holds already is kept); the
// refusals, one line each.
[[nodiscard]] std::vector<std::string> AddBuiltInTemplates(Halvrek::UI::TemplateStore& store, const std::vector<TemplateFile>& files,
                                                           const TemplateComponents& components);

} // namespace Halvrek::Client::UI
