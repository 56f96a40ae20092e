// The product's own content for the screen tests: its template files and its English texts.
#pragma once

#include <string>
#include <vector>

#include "client/ui/templates/JsonTemplateReader.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/TemplateStore.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Testing {

// The content's template files in the local catalog in place of the rig's named stand-ins.
[[nodiscard]] std::vector<ContentEntry> ProductTemplatesContent();

// The English texts, as the host reads them at its start (a test failure if the content has none).
void LoadProductEnglishTexts();

// The product's card views that the rig's resources lack put back (the rig's own views stay).
void RestoreProductCardViews(Engine::Resources& resources);

// Reads one of the content's template files with the production components into the store under its key
// (built in or downloadable, as the file is): "" or the reader's or the store's refusal.
[[nodiscard]] std::string AddProductTemplate(Halvrek::UI::TemplateStore& store, const UI::TemplateFile& file);

// Screen rectangles of laid-out objects (a rectangle transform's; none is a zero one), and how two lie.
[[nodiscard]] Engine::Rect ScreenRect(const Engine::Transform& object);
[[nodiscard]] bool RectInside(const Engine::Rect& inner, const Engine::Rect& outer);
[[nodiscard]] bool RectsApart(const Engine::Rect& a, const Engine::Rect& b);

// The lobby frame on the product's templates instead of the rig's stand-ins.
struct ProductTemplatesTest : LobbyFrameTest {
    void SetUp() override {
        StageContent(ProductTemplatesContent());
        RestoreProductCardViews(resources);
        LobbyFrameTest::SetUp();
    }
    // None: the composition reads the product's own templates.
    TemplatesProvider::TemplateReader Views() override { return {}; }
};

} // namespace Halvrek::Client::Testing
