/*
 * Draws each screen template among the embedded files to a PNG without a window and checks what
 * was drawn, then turns the findings into a report and an exit code. RunGallery reads the
 * arguments and calls WriteGallery, which builds one world, renderer and UI root and passes the
 * screens through them one after another. Because these are shared, each screen is sized, run for
 * a frame, drawn, checked, saved and destroyed before the next is made. A template that cannot be
 * used costs only its own picture, whereas a setup failure ends the whole run.
 */
#include "client/app/Gallery.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <optional>
#include <set>
#include <system_error>

#include "client/app/GalleryDailyRewards.h"
#include "client/app/UIArtRegistration.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/common/SoftTipViewUI.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "client/ui/templates/LocalizationFile.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/render/SdlRenderer.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateStore.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client::App {

// A key may hold slashes, which would otherwise name subfolders that nobody makes: "UI/Shop"
// becomes "UI_Shop.png".
std::string GalleryFileName(const std::string& key) {
    std::string name = key;
    std::replace(name.begin(), name.end(), '/', '_');
    return name + ".png";
}

// Findings of the picture with the tips shown are listed under this separate screen name, so a
// known finding for that picture has to use it too: "UI/Shop+SoftTips".
std::string GallerySoftTipsScreen(const std::string& key) { return key + "+SoftTips"; }

std::string GallerySoftTipsFileName(const std::string& key) {
    std::string name = GalleryFileName(key);
    // The 4 is the length of ".png", so the suffix lands before the extension: "UI_Shop.png" has
    // 11 characters, the insert goes in at 7 and gives "UI_Shop_SoftTips.png".
    return name.insert(name.size() - 4, "_SoftTips");
}

namespace {

// The English texts of the embedded content into the table the fixed labels read when they wake.
bool LoadEnglish(std::string& error) {
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
        if (file.Path == UI::EnglishTextsFile) return UI::ReadLocalizationFile(file.Path, file.Text, LocalizationTable::Current(), error);
    error = "the embedded content holds no " + std::string(UI::EnglishTextsFile);
    return false;
}

} // namespace

bool WriteGallery(const std::filesystem::path& out, const std::filesystem::path& content, std::vector<GalleryPicture>& pictures,
                  std::string& error) {
    pictures.clear();
    std::error_code made;
    std::filesystem::create_directories(out, made);
    // The error code is tested and not the return value, because create_directories also returns
    // false when the folder already exists, which is fine here.
    if (made) {
        error = "cannot make " + out.string() + ": " + made.message();
        return false;
    }
    // Has to come before the first template is instantiated, since a label that wakes earlier
    // would find the table without its text.
    if (!LoadEnglish(error)) return false;

    // Declared in order of dependence: the loop refers to both clocks and the world to the loop,
    // so they must outlive it. The clocks are manual, so the views see the same time on every run,
    // however long the drawing takes.
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Render::SdlRenderer renderer;
    if (!renderer.Open(Render::OutputMode::Offscreen, 1920, 1080)) {
        error = "no off-screen frame could be made";
        return false;
    }
    if (!RegisterUIArt(renderer, content, error)) return false;

    const auto components = ProductionTemplateComponents();
    const std::vector<UI::TemplateFile>& files = EmbeddedTemplateFiles();
    Halvrek::UI::TemplateStore store(world);
    if (auto refused = UI::AddBuiltInTemplates(store, files, *components); !refused.empty()) {
        error = refused.front();
        return false;
    }
    Engine::GameObject* root = store.Instantiate(Halvrek::UI::TemplateStore::UIRoot);
    if (!root) {
        error = "the UI root template could not be made";
        return false;
    }
    auto* scaler = root->GetComponent<Halvrek::UI::CanvasScaler>();
    // Starts listening only now, so loads that failed while the art was registered or the root was
    // made do not count against a screen. Take() hands over what has gathered since the previous
    // check, so each failure is reported once, with the picture checked next.
    FailedLoadWatch loads;
    auto check = [&](std::vector<Finding>& into) {
        for (Finding& f : CheckFrame(world, renderer, {nullptr, loads.Take()})) into.push_back(std::move(f));
    };

    for (const UI::TemplateFile& file : files) {
        // Screens only: the battlefield's world views are drawn by the battle's own pictures.
        if (file.builtIn || !file.key.starts_with("UI/")) continue;
        GalleryPicture picture;
        picture.key = file.key;
        picture.file = out / GalleryFileName(file.key);
        // The reader puts its reason into picture.error; the general message below is used only if
        // it gave none. An empty builder never reaches the store, because the && stops before Add.
        UI::TemplateBuilder build = UI::ReadTemplateJson(file.path, file.text, *components, picture.error);
        Engine::GameObject* screen = nullptr;
        if (build && store.Add(file.key, Halvrek::UI::TemplateSource::Downloadable, build))
            screen = store.Instantiate(file.key, &root->transform());
        else if (picture.error.empty())
            picture.error = "the store refused the template";
        // Done before the frame below, so that what it changes on the screen is there when the
        // views start and the picture is drawn.
        if (screen && file.key == DailyRewardsScreenKey) FillDailyRewardDays(*screen, store, *components, world);
        if (screen) {
            // Each screen at the size it is laid out for (a portrait screen gives a portrait picture).
            const auto* place = dynamic_cast<const Engine::RectTransform*>(&screen->transform());
            // Each axis falls back by itself: a sizeDelta of 1080 x 1920 gives that portrait
            // picture, while 0 x 0, as a stretched rectangle may have, gives 1920 x 1080. The
            // resolution and the scaler's reference are then set to the same size, and anew for
            // each screen, as the root still carries the previous one's.
            picture.width = place && place->sizeDelta.x > 0 ? static_cast<int>(place->sizeDelta.x) : 1920;
            picture.height = place && place->sizeDelta.y > 0 ? static_cast<int>(place->sizeDelta.y) : 1080;
            world.screen.SetResolution(picture.width, picture.height, false);
            if (scaler) scaler->referenceResolution = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
            // A screen that fades in when it opens starts at alpha 0: drawn opened.
            if (auto* group = screen->GetComponent<Halvrek::UI::CanvasGroup>(); group && group->alpha == 0) group->alpha = 1;
            // One frame: the views start, as they do when a screen opens.
            realtime.AdvanceSeconds(0.1);
            loop.RunFrame(0.1);
            // A view that hides its screen when it starts, until its first step shows it: drawn shown.
            if (auto* group = screen->GetComponent<Halvrek::UI::CanvasGroup>(); group && group->alpha == 0) group->alpha = 1;
            renderer.DrawFrame(world, nullptr);
            // The counts are copied out now, because drawing the tips makes another last frame.
            const Render::FrameStats& stats = renderer.lastFrame();
            picture.graphics = stats.graphics;
            picture.texts = stats.texts;
            picture.standIns = stats.standIns;
            // Reads what the renderer drew last, so no other drawing may come between. The
            // composition check looks at the screen's links and keys, not at the drawn frame, and
            // is not repeated for the tips.
            check(picture.findings);
            for (Finding& f : CheckComposition(*components, *screen)) picture.findings.push_back(std::move(f));
            if (!renderer.SavePng(picture.file.string())) picture.error = "cannot write " + picture.file.string();
            // The hints the game shows one at a time, all at once, so their looks can be checked.
            const std::vector<Engine::GameObject*> tips = UI::Common::SoftTipViewUI::Below(screen->transform());
            if (!tips.empty() && picture.error.empty()) {
                // A tip inside a closed part of the screen (the side menu) is shown with that part open.
                for (Engine::GameObject* tip : tips)
                    for (Engine::Transform* t = &tip->transform(); t && t != &screen->transform(); t = t->parent()) t->gameObject().SetActive(true);
                // No loop frame runs between switching the tips on and drawing them, so no view
                // gets a step in which to hide them again.
                renderer.DrawFrame(world, nullptr);
                picture.softTips = static_cast<int>(tips.size());
                picture.softTipsTexts = renderer.lastFrame().texts;
                picture.standIns += renderer.lastFrame().standIns;
                check(picture.softTipsFindings);
                picture.softTipsFile = out / GallerySoftTipsFileName(file.key);
                if (!renderer.SavePng(picture.softTipsFile.string())) picture.error = "cannot write " + picture.softTipsFile.string();
            }
            // The next screen hangs under the same root, so this one must be gone first or it
            // would appear in that picture and its findings.
            world.Destroy(*screen);
            loop.RunFrame(0.1);
        }
        pictures.push_back(std::move(picture));
    }
    world.Destroy(*root);
    // True means the setup worked, not that each screen was drawn; callers must look at each
    // picture's error.
    return true;
}

// Returns 2 for bad arguments or an unreadable known-findings file, 1 when the gallery could not
// be made or did not pass, and 0 otherwise.
int RunGallery(int argc, char** argv, int first, std::ostream& out, std::ostream& err) {
    std::filesystem::path folder;
    std::filesystem::path content = HALVREK_CONTENT_DIR;
    std::optional<std::filesystem::path> knownFile;
    bool strict = false;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else if (arg == "--known" && i + 1 < argc) {
            knownFile = argv[++i];
        } else if (arg == "--strict") {
            strict = true;
        } else if (!arg.starts_with("--") && folder.empty()) {
            folder = arg;
        } else {
            // Also reached by a second folder, and by "--content" or "--known" as the last
            // argument with no value after it.
            err << "halvrek gallery: unexpected argument '" << arg << "'\n";
            return 2;
        }
    }
    if (folder.empty()) {
        err << "halvrek gallery: the output folder is missing (gallery <out-folder> [--content <folder>] [--strict [--known <file>]])\n";
        return 2;
    }
    std::vector<KnownFinding> known;
    if (knownFile) {
        std::ifstream in(*knownFile);
        std::stringstream text;
        text << in.rdbuf();
        std::string bad;
        // Tests the file's stream, which is in a failed state if the file did not open. An empty
        // file makes only the copy into text fail, so it goes on as an empty list.
        if (!in) {
            err << "halvrek gallery: cannot read the known findings " << knownFile->string() << "\n";
            return 2;
        }
        known = ReadKnownFindings(text.str(), bad);
        if (!bad.empty()) {
            err << "halvrek gallery: " << knownFile->string() << ": " << bad << "\n";
            return 2;
        }
    }
    std::vector<GalleryPicture> pictures;
    std::string error;
    if (!WriteGallery(folder, content, pictures, error)) {
        err << "halvrek gallery: " << error << "\n";
        return 1;
    }
    int faults = 0;
    for (const GalleryPicture& p : pictures) {
        out << p.key << ": ";
        if (!p.error.empty()) {
            out << "not drawn: " << p.error << "\n";
        } else {
            out << p.file.string() << " (" << p.width << "x" << p.height << ", " << p.graphics << " graphics, " << p.texts << " texts, "
                << p.standIns << " stand-ins)";
            if (p.softTips > 0) out << "; its " << p.softTips << " soft tips shown: " << p.softTipsFile.string();
            out << "\n";
        }
        for (const Finding& f : p.findings) out << "  finding: " << FindingLine(p.key, f) << "\n";
        for (const Finding& f : p.softTipsFindings) out << "  finding: " << FindingLine(GallerySoftTipsScreen(p.key), f) << "\n";
        if (!p.Sound()) ++faults;
    }
    out << pictures.size() << " screens, " << faults << " with a fault\n";
    std::vector<std::pair<std::string, Finding>> seen;
    std::set<std::string> screens;
    for (const GalleryPicture& p : pictures) {
        // Entered even when the screen has no findings, since a known finding counts as gone only
        // on a screen that was checked. The tips' name is added only if there were tips to show.
        screens.insert(p.key);
        for (const Finding& f : p.findings) seen.emplace_back(p.key, f);
        if (p.softTips > 0) screens.insert(GallerySoftTipsScreen(p.key));
        for (const Finding& f : p.softTipsFindings) seen.emplace_back(GallerySoftTipsScreen(p.key), f);
    }
    const FindingsVerdict verdict = CompareFindings(seen, known, screens);
    for (const auto& [screen, f] : verdict.fresh) out << "new finding: " << FindingLine(screen, f) << "\n";
    for (const KnownFinding& k : verdict.gone)
        out << "no longer seen (take it out of the known findings): line " << k.line << ": " << k.screen << " | " << k.path << " | " << k.kind << "\n";
    out << seen.size() << " findings, " << verdict.fresh.size() << " not known, " << verdict.gone.size() << " known ones gone\n";
    const bool clean = verdict.fresh.empty() && verdict.gone.empty();
    // Findings affect the result only with --strict, and then known ones no longer seen fail it as
    // well: 12 findings, all known, plus one gone give 1 with --strict and 0 without, if there are
    // no faults. A run without pictures fails either way.
    return faults == 0 && !pictures.empty() && (!strict || clean) ? 0 : 1;
}

} // namespace Halvrek::Client::App
