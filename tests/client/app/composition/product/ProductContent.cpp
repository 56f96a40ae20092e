/*
 * Gathers the client content that the screen tests run on and hands it over as catalog entries,
 * stored templates, card views and texts. Template and data files come from the embedded lists,
 * while the sprite atlases are read from the content folder on disk. The loaders that take an
 * error string turn it into a returned message or a test failure, and the rectangle helpers at the
 * end compare places on the screen.
 */
#include "tests/client/app/composition/product/ProductContent.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/templates/LocalizationFile.h"
#include "platform/ui/ScreenRect.h"
#include "sim/rules/settings/BattleContent.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client::Testing {

std::string AddProductTemplate(Halvrek::UI::TemplateStore& store, const UI::TemplateFile& file) {
    // Built on the first call and shared by the later ones.
    static const auto components = ProductionTemplateComponents();
    std::string error;
    UI::TemplateBuilder build = UI::ReadTemplateJson(file.path, file.text, *components, error);
    // A reader that fails without a message still gives a non-empty result, since an empty string
    // means success to the caller.
    if (!build) return error.empty() ? file.key + ": refused" : error;
    const auto source = file.builtIn ? Halvrek::UI::TemplateSource::BuiltIn : Halvrek::UI::TemplateSource::Downloadable;
    if (!store.Add(file.key, source, build)) return file.key + ": the store refused it";
    return {};
}

// The keys gathered in authored decide which of the rig's entries are left out, so the rig's
// content has to be added after the templates and data assets.
std::vector<ContentEntry> ProductTemplatesContent() {
    std::vector<ContentEntry> entries;
    std::set<std::string> authored;
    for (const UI::TemplateFile& file : EmbeddedTemplateFiles())
        if (!file.builtIn) {
            entries.push_back({file.key, "templates/" + file.key + ".json", {}, std::string(file.text)});
            authored.insert(file.key);
        }
    // The shared UI data assets (card rarity and kind looks, lobby card and screen looks), the chests' views,
    // the trophy road's themed arena pictures and the card pictures' atlas, in place of the rig's stand-ins.
    for (const char* key : {"CommonCardData", "LobbyCardData", "LobbyUIData", "ChestsDatabase", "TrophyRoadArenas", "UI/Atlasses/CardIcons"}) {
        const std::string path = std::string("client/downloadable/") + key + ".json";
        for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
            if (file.Path == path) {
                entries.push_back({key, std::string(key) + ".json", {}, std::string(file.Text)});
                authored.insert(key);
            }
    }
    for (auto& entry : ClientContent())
        if (!authored.count(entry.key)) entries.push_back(std::move(entry));
    // The sprite atlases' name lists ("UI/Atlasses/<name>"), files of the content that are not JSON.
    const std::filesystem::path atlases = std::filesystem::path(HALVREK_CONTENT_DIR) / "client/downloadable/UI/Atlasses";
    // With the error code, a folder that can't be opened gives an empty loop instead of an
    // exception.
    std::error_code ec;
    for (const auto& file : std::filesystem::directory_iterator(atlases, ec)) {
        std::ifstream in(file.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = file.path().filename().string();
        // The key drops the extension and the path keeps it: Foo.txt becomes key UI/Atlasses/Foo
        // with path UI/Atlasses/Foo.txt.
        entries.push_back({"UI/Atlasses/" + file.path().stem().string(), "UI/Atlasses/" + name, {}, std::move(bytes)});
    }
    return entries;
}

void RestoreProductCardViews(Engine::Resources& resources) {
    // Loaded into a separate set first, so that only the views missing from the caller's resources
    // are copied over.
    Engine::Resources product;
    std::string error;
    ASSERT_TRUE(RegisterDefaultBuiltInResources(product, error)) << error;
    for (const auto& view : SettingsProvider::LoadCardsSOs(product))
        if (!resources.Load<CardViewSO>("Cards/" + view->_code)) resources.Register<CardViewSO>("Cards/" + view->_code, view);
}

void LoadProductEnglishTexts() {
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
        if (file.Path == UI::EnglishTextsFile) {
            std::string error;
            ASSERT_TRUE(UI::ReadLocalizationFile(file.Path, file.Text, LocalizationTable::Current(), error)) << error;
            return;
        }
    // Reached only when no embedded file has the texts' path, because a match returns above.
    FAIL() << "no English texts in the content";
}

Engine::Rect ScreenRect(const Engine::Transform& object) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object);
    return rect ? Halvrek::UI::ScreenRectOf(*rect, nullptr) : Engine::Rect{};
}

// Edges count as inside, so a rectangle lies inside itself; there is no tolerance for rounding.
bool RectInside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// A gap along one axis is enough, and touching edges count as apart: one ending at x 10 and one
// starting at x 10 do not overlap.
bool RectsApart(const Engine::Rect& a, const Engine::Rect& b) {
    return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
}

} // namespace Halvrek::Client::Testing
