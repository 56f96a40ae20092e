// The production table of template components: the widgets here, each screen group's views in its file.
#include "client/app/composition/TemplateComponentTable.h"

#include "client/battle/scene/BattleMarkTemplateComponents.h"
#include "client/battle/scene/BattlefieldTemplateComponents.h"
#include "client/ui/templates/UIArt.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client {

// Built on the first call and shared from then on; the language makes concurrent first calls wait
// for the one that builds it. A new screen group's components reach production templates only if
// its Add function is called here.
std::shared_ptr<const UI::TemplateComponents> ProductionTemplateComponents() {
    static const std::shared_ptr<const UI::TemplateComponents> table = [] {
        auto components = std::make_shared<UI::TemplateComponents>();
        UI::AddWidgetComponents(*components);
        AddTopTemplateComponents(*components);
        AddStartTemplateComponents(*components);
        AddLobbyTemplateComponents(*components);
        AddBattlefieldTemplateComponents(*components);
        AddBattleMarkTemplateComponents(*components);
        AddHistoryTemplateComponents(*components);
        AddDialogTemplateComponents(*components);
        AddSocialTemplateComponents(*components);
        AddOptionsTemplateComponents(*components);
        AddShopTemplateComponents(*components);
        AddCollectionShopTemplateComponents(*components);
        AddCollectionEmojiTemplateComponents(*components);
        AddProgressionTemplateComponents(*components);
        AddMatchmakingTemplateComponents(*components);
        AddWarPassTemplateComponents(*components);
        AddTrophyRoadTemplateComponents(*components);
        AddBattleTemplateComponents(*components);
        AddProgressionSocialTemplateComponents(*components);
        AddCardTemplateComponents(*components);
        // The table turns const on return, so callers share it but cannot add to it.
        return components;
    }();
    return table;
}

// Parsed once; the reference stays valid until the program's statics are destroyed, so callers
// need no copy.
const std::vector<UI::TemplateFile>& EmbeddedTemplateFiles() {
    static const std::vector<UI::TemplateFile> files = [] {
        // The pairs are views of each path and text, not copies, so the embedded content must stay
        // in place while they are read.
        std::vector<std::pair<std::string_view, std::string_view>> all;
        for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) all.emplace_back(file.Path, file.Text);
        return UI::TemplateFiles(all);
    }();
    return files;
}

// Nothing is cached here: each call gathers the files again and registers them into the resources
// given. The result and the error text are those of RegisterUIArt, so a caller should check the
// bool before relying on the art.
bool RegisterEmbeddedUIArt(Engine::Resources& resources, std::string& error) {
    std::vector<std::pair<std::string_view, std::string_view>> files;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) files.emplace_back(file.Path, file.Text);
    return UI::RegisterUIArt(resources, files, error);
}

} // namespace Halvrek::Client
