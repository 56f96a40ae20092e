/*
 * Inspects a drawn frame for visible defects such as cut-off texts, raw keys, covered buttons and
 * wrong bar fills, and sorts the findings against a list of known ones. CheckFrame compares what
 * the renderer last drew with the graphics collected from the world's canvases, so both must
 * describe the same frame. SampleTexts, filled from the templates beforehand, and FailedLoadWatch,
 * fed by the engine log, supply evidence the picture alone cannot give. CheckComposition needs no
 * drawing and examines a screen's links and text keys. Findings are identified by screen, object
 * path and kind, which CompareFindings matches with the entries from ReadKnownFindings.
 */
#include "client/app/FrameCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <regex>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

#include "client/shell/util/LocalizationTable.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "client/ui/templates/LocalizedText.h"
#include "client/ui/templates/TemplateComponents.h"
#include "platform/render/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::App {

using Engine::Rect;

// Builds the object's name path from below the UI root, without clone suffixes. Known findings are
// matched on this exact string, so a change in its form makes their entries stop matching.
std::string FindingPath(const Engine::GameObject& object) {
    // The chain runs from the object upwards, so the root is its last element.
    std::vector<const Engine::GameObject*> chain;
    for (const Engine::Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
    // The UI root everything hangs under (and the scene above it) says nothing.
    for (size_t i = chain.size(); i-- > 1;)
        if (chain[i]->name().starts_with("UIRoot")) {
            // Cuts off the UI root and what is above it. The search goes from the top down and
            // stops before index 0, so the object itself stays in the path even when its own name
            // starts with "UIRoot".
            chain.resize(i);
            break;
        }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        std::string name = (*it)->name();
        // The suffix has 7 characters. UIRoot/LobbyPanel(Clone)/Title thus becomes
        // "LobbyPanel/Title", the same path whether the panel was instantiated or placed directly.
        if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
        path += (path.empty() ? "" : "/") + name;
    }
    return path;
}

// Has the same four-part order that ReadKnownFindings splits, with the detail standing where a
// known entry has its issue.
std::string FindingLine(std::string_view screen, const Finding& finding) {
    return std::string(screen) + " | " + finding.path + " | " + finding.kind + " | " + finding.detail;
}

// --- sample texts ---

namespace {

// The last part of a link's path ("Window/_name" -> "_name"; "." is the object itself).
std::string LastPart(const std::string& path, const std::string& self) {
    if (path.empty() || path == ".") return self;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gathers the names of objects that components refer to, since code may write to those at run
// time. Bare names are kept, not paths, so two objects of one name in a template are not told
// apart.
void LinkTargets(const nlohmann::json& node, const UI::TemplateComponents& components, std::set<std::string, std::less<>>& out) {
    const std::string self = node.value("name", "");
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const nlohmann::json& c : *comps) {
            if (!c.is_object()) continue;
            if (auto links = c.find("links"); links != c.end() && links->is_object())
                for (const auto& [field, value] : links->items()) {
                    // A link is either one path or an array of paths; values of other types are
                    // passed over.
                    if (value.is_string()) out.insert(LastPart(value.get<std::string>(), self));
                    if (value.is_array())
                        for (const nlohmann::json& v : value)
                            if (v.is_string()) out.insert(LastPart(v.get<std::string>(), self));
                }
            // A component kind can also name objects itself, without a link in the template. A
            // type the registry does not know adds nothing here.
            if (const UI::ComponentKind* kind = components.Find(c.value("type", "")))
                for (const auto& named : kind->named) out.insert(named.name);
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children) LinkTargets(child, components, out);
}

// Records the name and text of objects whose template text is a mere sample: the object is a link
// target, and no LocalizedText sits beside its Text.
void SampleObjects(const nlohmann::json& node, const std::set<std::string, std::less<>>& targets,
                   std::set<std::pair<std::string, std::string>, std::less<>>& out) {
    const std::string name = node.value("name", "");
    std::string text;
    bool hasText = false, fixed = false;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const nlohmann::json& c : *comps) {
            if (!c.is_object()) continue;
            const std::string type = c.value("type", "");
            if (type == "Text" && c.contains("text") && c["text"].is_string()) {
                hasText = true;
                text = c["text"].get<std::string>();
            }
            // The components may come in either order, so the decision waits until the whole list
            // has been read.
            if (type == "LocalizedText") fixed = true;
        }
    // A one-letter sample ("0") is as likely the real value.
    if (hasText && !fixed && text.size() > 1 && targets.count(name)) out.emplace(name, text);
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children) SampleObjects(child, targets, out);
}

} // namespace

// Adds one template's samples to those gathered so far; equal pairs from several templates
// collapse in the set.
void SampleTexts::Add(const UI::TemplateFile& file, const UI::TemplateComponents& components) {
    const nlohmann::json doc = Halvrek::Engine::ParseJsonOrDiscarded(file.text);
    // Text that did not parse is not an object either, so a broken template adds no samples and
    // raises no error here.
    if (!doc.is_object() || !doc.contains("root")) return;
    std::set<std::string, std::less<>> targets;
    // The targets of the whole tree are needed before the first text is judged, because a link can
    // point to an object that comes earlier or in another branch.
    LinkTargets(doc["root"], components, targets);
    SampleObjects(doc["root"], targets, samples_);
}

// Both parts must match exactly. The text is compared untrimmed and with its markup, as the
// template holds it; the name loses its clone suffix because template names have none.
bool SampleTexts::IsSample(std::string_view objectName, std::string_view text) const {
    std::string name(objectName);
    if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
    return samples_.count(std::pair<std::string, std::string>(name, std::string(text))) != 0;
}

// --- the frame ---

namespace {

constexpr float Slack = 2;  // pixels a drawn box may pass an edge by (rounding, glyph bearings)

// The slack widens the outer rectangle on all four sides. With 2 pixels, a box starting at -2 is
// still inside one starting at 0, and a box starting at -3 is not; with 0, touching edges still
// count as inside.
bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

// Starts at the parent, so an object is not its own ancestor. Callers that accept the object
// itself test for equality separately.
bool IsAncestor(const Engine::GameObject& above, const Engine::GameObject& object) {
    for (const Engine::Transform* t = object.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &above) return true;
    return false;
}

// The screen an object belongs to: the object right below the UI root (a panel, a popup), else its top.
const Engine::GameObject* ScreenOf(const Engine::GameObject& object) {
    // Trails one step behind the climb, so when the UI root is reached it still points to the
    // child just below it.
    const Engine::GameObject* at = &object;
    for (const Engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        if (t->gameObject().name().starts_with("UIRoot")) return at;
        at = &t->gameObject();
    }
    return at;
}

// True when a canvas at or above the object is in world space. The frame checks leave such
// graphics out, since they belong to the scene and not to the screen's layout.
bool OnWorldCanvas(const Engine::GameObject& object) {
    for (const Engine::Transform* t = &object.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Halvrek::UI::Canvas>();
            canvas && canvas->renderMode == Halvrek::UI::RenderMode::WorldSpace)
            return true;
    return false;
}

// Shortens a text to 60 bytes for a finding's detail. Newlines and bars become blanks, as a
// finding is one line and the bar separates its parts.
std::string Quote(std::string_view text) {
    std::string out(text.substr(0, 60));
    for (char& c : out)
        if (c == '\n' || c == '|') c = ' ';
    return "\"" + out + (text.size() > 60 ? "...\"" : "\"");
}

// Strips blanks and newlines from both ends; other white space stays. A text of nothing else comes
// back empty, which callers use to skip it.
std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.remove_suffix(1);
    return std::string(s);
}

// The shape of a text key: "FinishType/Defeat/Points", or one word of three capitals or more run
// together ("LockedInBattleTutorial").
bool KeyShaped(const std::string& s) {
    // The path form needs a letter first and at least one slash, so a counter such as "3/5" does
    // not pass for a key.
    static const std::regex path("^[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)+$");
    if (std::regex_match(s, path)) return true;
    // Short single words are left alone, since a brand-like word with inner capitals is as likely
    // a real text.
    if (s.size() < 10) return false;
    int humps = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        // A capital counts at the start or after a small letter. "LockedInBattleTutorial" has four
        // (L, I, B, T), while "HTMLParser" has one, because its other capitals follow capitals.
        if (std::isupper(static_cast<unsigned char>(c)) && (i == 0 || std::islower(static_cast<unsigned char>(s[i - 1])))) ++humps;
    }
    const bool hasLower = std::any_of(s.begin(), s.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
    return humps >= 3 && hasLower;
}

// Recognises a text of the table followed by one blank and a number of up to three digits. For
// "level 1" it looks up "level" and then "Level", since a text may be shipped with a capital only.
// The pattern guarantees that the word has at least one character.
bool ShippedWordAndNumber(const std::string& text, const LocalizationTable& table) {
    static const std::regex shape("^(.*[^ ]) [0-9]{1,3}$");
    std::smatch m;
    if (!std::regex_match(text, m, shape)) return false;
    std::string word = m[1].str();
    if (table.IsSomeText(word)) return true;
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return table.IsSomeText(word);
}

// What a failed load's line names: the address asked for, or the sprite's quoted key.
std::string LoadedName(const std::string& line) {
    static constexpr std::string_view Address = "with Address: ";
    // The address runs to the end of the line, so "Unable to load Asset with Address: UI/X" gives
    // "UI/X". Without an address the first pair of single quotes decides, and without that the
    // whole line is the name.
    if (const size_t at = line.find(Address); at != std::string::npos) return line.substr(at + Address.size());
    if (const size_t open = line.find('\''); open != std::string::npos)
        if (const size_t close = line.find('\'', open + 1); close != std::string::npos) return line.substr(open + 1, close - open - 1);
    return line;
}

// A selectable with the rectangles of the first graphic collected for it. The hit area is the
// rectangle cut by its clip and the screen, so it may be empty for a button scrolled out of view.
struct Selected {
    const Halvrek::UI::Selectable* selectable;
    const Engine::GameObject* object;
    Rect rect;       // of its own graphic
    Rect hitArea;    // where it takes pointers
    bool visible;
};

// Holds the state of one check. It keeps references to the world, the renderer and the options,
// which must outlive it, and Run moves the findings out, so an instance serves for a single run.
class Checker {
public:
    Checker(const Engine::World& world, const Render::SdlRenderer& renderer, const FrameCheckOptions& options)
        : world_(world), renderer_(renderer), options_(options),
          screen_{0, 0, static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)} {}

    // Judges drawn graphics one by one, then runs the checks that need the whole frame. The index
    // goes along to the text check because whatever lies under a text was drawn before it.
    std::vector<Finding> Run() {
        const std::vector<Render::DrawnGraphic>& all = renderer_.lastDrawn();
        for (size_t i = 0; i < all.size(); ++i) {
            const Render::DrawnGraphic& d = all[i];
            const Engine::GameObject& object = d.graphic->gameObject();
            if (OnWorldCanvas(object)) continue;
            if (d.standIn) Add(object, "stand-in", "a sprite or font the art lacks");
            if (auto* text = dynamic_cast<const Halvrek::UI::Text*>(d.graphic)) CheckText(*text, d, i);
            // An image with alpha 0.05 or less counts as unseen, so a clear area that merely takes
            // touches needs no picture.
            if (auto* image = dynamic_cast<const Halvrek::UI::Image*>(d.graphic); image && image->sprite.empty() && d.alpha > 0.05f)
                Add(object, "no-sprite", "an image drawn without a picture");
        }
        CheckOffScreen();
        CheckSelectables();
        CheckSliders();
        // Failed loads have no object, so they bypass Add and carry the asset's name in place of a
        // path.
        for (const std::string& load : options_.failedLoads) findings_.push_back({LoadedName(load), "asset-load", load});
        return std::move(findings_);
    }

private:
    // Keeps the first finding for a path and kind. A list of equal cells shares one path and so
    // yields one line, which a single known entry can cover.
    void Add(const Engine::GameObject& object, const char* kind, std::string detail) {
        std::string path = FindingPath(object);
        for (const Finding& f : findings_)
            if (f.path == path && f.kind == kind) return;
        findings_.push_back({std::move(path), kind, std::move(detail)});
    }

    // Checks a text's place first (its own rectangle, then the plate behind it) and afterwards its
    // content. One text can give findings of several kinds.
    void CheckText(const Halvrek::UI::Text& text, const Render::DrawnGraphic& d, size_t index) {
        const Engine::GameObject& object = text.gameObject();
        const std::string plain = Trim(text.richText ? text.PlainText() : text.text);
        if (plain.empty()) return;
        // A text wider than its rectangle would often leave its plate too, so the plate is
        // examined only when the text fits. For example, lines of 130x20 starting at the left edge
        // of a 120x24 box pass its right edge by 10 pixels, more than the slack of 2. A zero width
        // skips both checks, yet the content is still examined.
        if (d.extent.width > 0 && !Inside(d.extent, d.rect, Slack)) {
            Add(object, "text-overflow", Quote(plain) + " needs " + std::to_string(int(d.extent.width)) + "x" +
                                             std::to_string(int(d.extent.height)) + " px in " + std::to_string(int(d.rect.width)) + "x" +
                                             std::to_string(int(d.rect.height)));
        } else if (d.extent.width > 0) {
            CheckPlate(object, plain, d, index);
        }
        const LocalizationTable& table = LocalizationTable::Current();
        // Two signs of a key shown in place of its text: the table lists this very string among
        // its misses, or the string has the shape of a key.
        if (table.Missed().count(plain) || KeyShaped(plain))
            Add(object, "raw-key", Quote(plain));
        // Matches format slots left unfilled, by number as in "{0}" or "{0:N0}", or by name as in
        // "{count}". Empty braces or braces around several words do not match.
        static const std::regex placeholder("\\{[0-9]+(:[^}]*)?\\}|\\{[A-Za-z_][A-Za-z0-9_]*\\}");
        if (std::regex_search(plain, placeholder)) Add(object, "placeholder", Quote(plain));
        // Searched in the runs the rich text parser leaves, so a tag is reported only if it would
        // be shown as letters. "</color>" matches, but "a < b" does not, as a letter must follow
        // the bracket.
        static const std::regex tag("</?[A-Za-z][A-Za-z-]*(=[^>]*)?>");
        std::string shown;
        for (const Render::TextRun& run : Render::ParseRichText(text.text, text.richText)) shown += run.text;
        if (std::regex_search(shown, tag)) Add(object, "rich-tag", Quote(shown));
        // A sample that is one of the shipped texts, a small number, or a shipped word with a small number
        // after it ("level 1", "Arena 2") is as likely the real value.
        static const std::regex small("^[0-9]{1,3}(/[0-9]{1,3})?%?$");
        // Without samples this check is off. A sample "12/50" or "75%" passes as a small number,
        // while a sample "1500" still on screen is reported, unless it is also a shipped text.
        if (options_.samples && options_.samples->IsSample(object.name(), text.text) && !table.IsSomeText(text.text) &&
            !std::regex_match(text.text, small) && !ShippedWordAndNumber(text.text, table))
            Add(object, "sample-text", Quote(plain));
    }

    // The plate a text is on is what is seen under the middle of its rectangle: the topmost image drawn
    // before it whose pixels cover that point (or the bare screen). What is seen under each corner of its
    // lines' box (a pixel in) must be that plate or something on it: else the text runs past a rounded
    // corner, over a frame's edge or beyond the plate's side.
    // Only the part that shows counts: what a mask, a scroll view or the screen's edge cuts off is hidden on
    // purpose (a list's cell at the edge of its view).
    void CheckPlate(const Engine::GameObject& object, const std::string& plain, const Render::DrawnGraphic& d, size_t index) {
        // The clip and the screen both cut the box, so the corners tested below are points that
        // can really be seen.
        const Rect e = Halvrek::UI::Intersect(d.extent, Halvrek::UI::Intersect(d.clip, screen_));
        if (e.width <= 0 || e.height <= 0) return;
        // Keeps the points from crossing in a tiny box: at 3 pixels high the inset is 1.5 and the
        // upper and lower points meet in the middle.
        const float in = std::min(Slack, std::min(e.width, e.height) / 2);
        const Engine::Vector2 corners[] = {{e.x + in, e.y + in}, {e.xMax() - in, e.y + in}, {e.x + in, e.yMax() - in}, {e.xMax() - in, e.yMax() - in}};
        // The middle of the rectangle's shown part: a cell half scrolled out of its list has its plate there.
        const Rect shown = Halvrek::UI::Intersect(d.rect, Halvrek::UI::Intersect(d.clip, screen_));
        // When no part of the rectangle shows although the lines do, the whole rectangle gives the
        // middle.
        const Rect& seen = shown.width > 0 && shown.height > 0 ? shown : d.rect;
        const Engine::Vector2 middle{seen.x + seen.width / 2, seen.y + seen.height / 2};
        const Render::DrawnGraphic* plate = SeenUnder(middle, index);
        // With a plate from x 0 to 80 and lines from 10 to 95, the corner points lie at 12 and 93.
        // The plate is seen at 12 but something else at 93, so the text leaves it. The first such
        // corner ends the check.
        for (Engine::Vector2 p : corners) {
            const Render::DrawnGraphic* under = SeenUnder(p, index);
            if (under == plate || (plate && under && IsAncestor(plate->graphic->gameObject(), under->graphic->gameObject()))) continue;
            // A bar and its fill are one plate, however far the fill reaches.
            if (plate && under && BarOf(*plate) && BarOf(*plate) == BarOf(*under)) continue;
            // The two cannot both be null here, since equal pointers were passed over above.
            // Without a plate, the image found under the corner is named instead.
            const Render::DrawnGraphic* named = plate ? plate : under;
            Add(object, "text-off-plate", Quote(plain) + " leaves the plate " + FindingPath(named->graphic->gameObject()));
            return;
        }
    }

    // The nearest object with a Slider, starting at the graphic's own; null when the graphic is
    // not part of a bar.
    static const Engine::GameObject* BarOf(const Render::DrawnGraphic& g) {
        for (const Engine::Transform* t = &g.graphic->gameObject().transform(); t; t = t->parent())
            if (t->gameObject().GetComponent<Halvrek::UI::Slider>()) return &t->gameObject();
        return nullptr;
    }

    // The topmost image drawn before the index whose seen pixels cover the point; none for the bare screen.
    const Render::DrawnGraphic* SeenUnder(Engine::Vector2 at, size_t index) const {
        const std::vector<Render::DrawnGraphic>& all = renderer_.lastDrawn();
        // Later graphics lie above earlier ones, so walking back from the index meets the topmost
        // candidate first.
        for (size_t i = index; i-- > 0;) {
            const Render::DrawnGraphic& g = all[i];
            if (g.alpha < 0.05f || !dynamic_cast<const Halvrek::UI::Image*>(g.graphic)) continue;
            // The threshold follows the graphic's own alpha: at 0.6 a coverage of 0.3 is enough. A
            // faded plate thus still counts, while the clear pixels of a rounded corner do not.
            if (renderer_.CoverageAt(g, at) >= 0.5f * g.alpha && !OnWorldCanvas(g.graphic->gameObject())) return &g;
        }
        return nullptr;
    }

    // First collects the objects that pass the screen's edge, then reports the outermost of them,
    // so a panel moved out does not bring a line for its children too.
    void CheckOffScreen() {
        std::vector<const Engine::GameObject*> out;
        for (const auto& g : graphics_) {
            const Engine::GameObject& object = g.graphic->gameObject();
            if (OnWorldCanvas(object) || !(g.alpha * g.graphic->color.a > 0.05f)) continue;
            // Inside a mask or scroll view, what lies outside it is hidden on purpose.
            if (!Inside(screen_, g.clip, 0.5f)) continue;
            const Rect r = g.rect;
            if (r.width <= 0 || r.height <= 0) continue;
            // Each axis is judged by itself. On a screen 1280 wide, a box from -40 to 1320 spans
            // it and is accepted, while one from -40 to 160 passes the left edge without spanning
            // and is listed.
            const bool spansX = r.x <= 0.5f && r.xMax() >= screen_.width - 0.5f;
            const bool spansY = r.y <= 0.5f && r.yMax() >= screen_.height - 0.5f;
            const bool outX = r.x < -Slack || r.xMax() > screen_.width + Slack;
            const bool outY = r.y < -Slack || r.yMax() > screen_.height + Slack;
            // A backdrop wider or taller than the screen overhangs it by design.
            if ((outX && !spansX) || (outY && !spansY)) out.push_back(&object);
        }
        for (const Engine::GameObject* o : out) {
            // An object below another listed one is left out, as its place follows from its
            // parent's.
            const bool parentNamed = std::any_of(out.begin(), out.end(), [&](const Engine::GameObject* p) { return IsAncestor(*p, *o); });
            if (parentNamed) continue;
            for (const auto& g : graphics_)
                if (&g.graphic->gameObject() == o) {
                    // "Wholly" means no part of the rectangle reaches into the screen on at least
                    // one axis.
                    const bool whole = g.rect.xMax() <= 0 || g.rect.x >= screen_.width || g.rect.yMax() <= 0 || g.rect.y >= screen_.height;
                    Add(*o, "off-screen", std::string(whole ? "wholly" : "partly") + " outside the screen at " +
                                             std::to_string(int(g.rect.x)) + "," + std::to_string(int(g.rect.y)) + " " +
                                             std::to_string(int(g.rect.width)) + "x" + std::to_string(int(g.rect.height)));
                    break;
                }
        }
    }

    // Half a pixel is allowed on each side, so rounding in the layout does not make a full
    // backdrop look smaller.
    bool SpansScreen(const Rect& r) const {
        return r.x <= 0.5f && r.y <= 0.5f && r.xMax() >= screen_.width - 0.5f && r.yMax() >= screen_.height - 0.5f;
    }

    // The selectable an object belongs to (its own or its nearest above it), among those checked.
    const Selected* OwnerOf(const Engine::GameObject& object) const {
        // The nearest entry wins, so a hit on a button's label counts for the button. Disabled
        // selectables are not in the list, and the climb goes on past them.
        for (const Engine::Transform* t = &object.transform(); t; t = t->parent())
            for (const Selected& s : selected_)
                if (s.object == &t->gameObject()) return &s;
        return nullptr;
    }

    // Tests whether a button's own area really receives pointers. Unseen selectables are collected
    // too, because a clear one can still take touches from a visible one.
    void CheckSelectables() {
        // The list must be complete before the second loop: the loop keeps pointers to its
        // elements, which growth of the vector could invalidate.
        for (const auto& g : graphics_) {
            const Engine::GameObject& object = g.graphic->gameObject();
            if (OnWorldCanvas(object)) continue;
            auto* selectable = object.GetComponent<Halvrek::UI::Selectable>();
            if (!selectable || !selectable->enabled()) continue;
            // An object may have several graphics; the first one collected stands for it.
            if (std::any_of(selected_.begin(), selected_.end(), [&](const Selected& s) { return s.object == &object; })) continue;
            const bool visible = g.alpha * g.graphic->color.a > 0.05f;
            selected_.push_back({selectable, &object, g.rect, Halvrek::UI::Intersect(Halvrek::UI::Intersect(g.rect, g.clip), screen_), visible});
        }
        for (const Selected& s : selected_) {
            // An area of 2 pixels or less in either direction is too small to judge and is
            // skipped.
            if (!s.visible || s.hitArea.width <= 2 || s.hitArea.height <= 2) continue;
            std::map<const Selected*, int> by;
            int points = 0;
            // Nine points at one, three and five sixths of each side. For an area from x 100 with
            // width 60 they lie at 110, 130 and 150, clear of the edges where neighbours may
            // touch.
            for (int j = 1; j <= 5; j += 2)
                for (int i = 1; i <= 5; i += 2) {
                    const Engine::Vector2 p{s.hitArea.x + s.hitArea.width * static_cast<float>(i) / 6,
                                            s.hitArea.y + s.hitArea.height * static_cast<float>(j) / 6};
                    ++points;
                    const Engine::GameObject* hit = TopHit(p);
                    if (!hit) continue;
                    const Selected* owner = OwnerOf(*hit);
                    // A popup's button over the screen under it is the popup doing its work, and so is a
                    // seen backdrop over the whole screen that closes what it dims (an open menu's blur).
                    if (!owner || owner == &s || IsAncestor(*owner->object, *s.object) || IsAncestor(*s.object, *owner->object) ||
                        ScreenOf(*owner->object) != ScreenOf(*s.object) || (owner->visible && SpansScreen(owner->rect)))
                        continue;
                    ++by[owner];
                }
            // One selectable must take at least a third of the points, that is 3 of 9. Hits by
            // several others are not added up, and one finding per button is enough.
            for (const auto& [other, count] : by)
                if (count * 3 >= points) {
                    Add(*s.object, "covered", "by " + FindingPath(*other->object) + " (" + std::to_string(count) + " of " +
                                                  std::to_string(points) + " points)");
                    break;
                }
        }
        CheckLabelledPlates();
    }

    // A labelled plate (an image with a text on it: a counter, a badge) that a button drawn later
    // partly hides, where nothing else drawn between them hides it already.
    void CheckLabelledPlates() {
        const std::vector<Render::DrawnGraphic>& all = renderer_.lastDrawn();
        // The button is the later graphic, so the plates it could hide are among those with a
        // smaller index.
        for (size_t b = 0; b < all.size(); ++b) {
            const Engine::GameObject& button = all[b].graphic->gameObject();
            const auto* selectable = button.GetComponent<Halvrek::UI::Selectable>();
            if (!selectable || !selectable->enabled() || all[b].alpha < 0.05f || OnWorldCanvas(button) || SpansScreen(all[b].rect)) continue;
            const Rect top = Halvrek::UI::Intersect(all[b].rect, all[b].clip);
            for (size_t p = 0; p < b; ++p) {
                const Engine::GameObject& plate = all[p].graphic->gameObject();
                if (all[p].alpha < 0.05f || !dynamic_cast<const Halvrek::UI::Image*>(all[p].graphic)) continue;
                // Parts of one another overlap on purpose, and a plate that is itself selectable
                // is the business of the pointer test above.
                if (&plate == &button || IsAncestor(plate, button) || IsAncestor(button, plate) || plate.GetComponent<Halvrek::UI::Selectable>()) continue;
                if (!Labelled(plate) || ScreenOf(plate) != ScreenOf(button)) continue;
                const Rect under = Halvrek::UI::Intersect(all[p].rect, all[p].clip);
                const Rect both = Halvrek::UI::Intersect(top, under);
                // A button wholly within the plate is taken as placed on it, like a close button
                // on a panel.
                if (both.width <= 0 || both.height <= 0 || Inside(top, under, 0)) continue;
                // An overlap below a seventh of the plate is let pass. For a plate of 140x50
                // (7000), an overlap of 20x50 reaches the limit exactly and counts, while 19x50
                // gives 6650 and does not.
                if (both.width * both.height * 7 < under.width * under.height) continue;
                // What is seen at the middle of the overlap just below the button must be the plate (or
                // something on it).
                const Engine::Vector2 middle{both.x + both.width / 2, both.y + both.height / 2};
                const Engine::GameObject* seen = nullptr;
                // Looks for the topmost graphic beneath the button at that point, ignoring the
                // button's own parts. If it is neither the plate nor on it, something else hid the
                // plate already and the button is not to blame.
                for (size_t q = b; q-- > 0;)
                    if (all[q].alpha >= 0.05f && Halvrek::UI::Contains(Halvrek::UI::Intersect(all[q].rect, all[q].clip), middle) &&
                        !IsAncestor(button, all[q].graphic->gameObject())) {
                        seen = &all[q].graphic->gameObject();
                        break;
                    }
                if (seen && (seen == &plate || IsAncestor(plate, *seen)))
                    Add(plate, "covered", "by " + FindingPath(button) + " (" + std::to_string(static_cast<int>(100 * both.width * both.height /
                                                                                                              (under.width * under.height))) +
                                              "% of it)");
            }
        }
    }

    // Looks at direct children only; a text deeper down does not make the image a labelled plate.
    static bool Labelled(const Engine::GameObject& plate) {
        for (const Engine::Transform* child : plate.transform().children())
            if (child->gameObject().activeInHierarchy() && child->gameObject().GetComponent<Halvrek::UI::Text>()) return true;
        return false;
    }

    // The object whose graphic takes a pointer at the point: the topmost raycast target there.
    const Engine::GameObject* TopHit(Engine::Vector2 p) const {
        // Graphics collected later lie above, hence the reverse walk. Visibility is not asked,
        // since a clear graphic can still take a pointer, but the part cut off by the clip takes
        // none.
        for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
            if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
            if (!Halvrek::UI::Contains(Halvrek::UI::Intersect(it->clip, it->rect), p)) continue;
            return &it->graphic->gameObject();
        }
        return nullptr;
    }

    // Compares the share a slider's value stands for with the share its fill shows on screen.
    void CheckSliders() {
        for (const auto& g : graphics_) {
            const Engine::GameObject& object = g.graphic->gameObject();
            auto* slider = object.GetComponent<Halvrek::UI::Slider>();
            if (!slider || checkedSliders_.count(slider) || OnWorldCanvas(object)) continue;
            // Marked before the other tests, so a slider whose object has several graphics is
            // judged once, by the first of them.
            checkedSliders_.insert(slider);
            // A bar faded out from above is skipped. One whose own colour is fully clear goes on,
            // because it may merely hold the fill that is seen.
            if (!(g.alpha * g.graphic->color.a > 0.05f) && g.graphic->color.a > 0) continue;
            // An empty or reversed range has no share to compute and counts as 0.
            const float value = slider->maxValue > slider->minValue ? slider->normalizedValue() : 0;
            // The fill: a filled image below it, else the first image below it, measured against the bar.
            const Render::DrawnGraphic* fill = nullptr;
            bool filledType = false;
            for (const Render::DrawnGraphic& d : renderer_.lastDrawn()) {
                if (!IsAncestor(object, d.graphic->gameObject())) continue;
                auto* image = dynamic_cast<const Halvrek::UI::Image*>(d.graphic);
                if (!image) continue;
                // A filled image ends the search even if a plain image, such as the bar's
                // background, was drawn earlier and taken as a candidate.
                if (image->type == Halvrek::UI::ImageType::Filled) {
                    fill = &d;
                    filledType = true;
                    break;
                }
                if (!fill) fill = &d;
            }
            if (!fill) {
                Add(object, "bar-fill", "value " + Share(value) + " but no fill drawn");
                continue;
            }
            float drawnShare = fill->fill;
            // A plain image shows its share by its width: 50 pixels drawn in a bar of 200 give
            // 0.25. A bar without width counts as 0, which avoids the division.
            if (!filledType) {
                const Rect bar = g.rect;
                drawnShare = bar.width > 0 ? std::clamp(fill->extent.width / bar.width, 0.0f, 1.0f) : 0;
            }
            // Two percent plus two pixels. For a bar 200 wide that is 0.03, so at a value of 0.50
            // a fill of 104 pixels (0.52) passes and one of 108 (0.54) is reported.
            const float slack = 0.02f + (g.rect.width > 0 ? 2 / g.rect.width : 0);
            if (std::fabs(drawnShare - value) > slack)
                Add(object, "bar-fill", "value " + Share(value) + " but " + Share(drawnShare) + " drawn by " +
                                            FindingPath(fill->graphic->gameObject()));
        }
    }

    static std::string Share(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; }

    const Engine::World& world_;
    const Render::SdlRenderer& renderer_;
    const FrameCheckOptions& options_;
    Rect screen_;
    // Initialised from world_, which must therefore stay declared above it.
    std::vector<Halvrek::UI::CanvasGraphic> graphics_ = Halvrek::UI::CollectCanvasGraphics(world_, world_.MainCamera());
    std::vector<Selected> selected_;
    std::set<const Halvrek::UI::Slider*> checkedSliders_;
    std::vector<Finding> findings_;
};

} // namespace

// Uses a new Checker for each call, so no finding carries over from one frame to the next.
std::vector<Finding> CheckFrame(const Engine::World& world, const Render::SdlRenderer& renderer, const FrameCheckOptions& options) {
    return Checker(world, renderer, options).Run();
}

// --- the composition ---

namespace {
// Walks the whole tree without asking whether objects are active, so labels on hidden tabs and
// popups are checked as well. Disabled labels and empty keys are passed over.
void LabelKeys(const Engine::GameObject& object, std::vector<Finding>& out) {
    if (auto* label = object.GetComponent<UI::LocalizedText>(); label && label->enabled() && !label->key.empty() &&
                                                                !LocalizationTable::Current().Has(label->key))
        out.push_back({FindingPath(object), "no-text-key", "the texts have no \"" + label->key + "\""});
    for (const Engine::Transform* child : object.transform().children())
        if (!child->gameObject().IsDestroyed()) LabelKeys(child->gameObject(), out);
}
} // namespace

std::vector<Finding> CheckComposition(const UI::TemplateComponents& components, Engine::GameObject& screen) {
    std::vector<Finding> out;
    const std::string base = FindingPath(screen);
    for (const std::string& line : UI::MissingLinks(components, screen)) {
        // "<path from the screen>: <what>"
        const size_t colon = line.find(": ");
        std::string path = colon == std::string::npos ? line : line.substr(0, colon);
        if (path.ends_with("(Clone)")) path.resize(path.size() - 7);
        const size_t slash = path.find('/');
        // The line's path begins with the screen itself, so its first part is exchanged for the
        // screen's own finding path. With base "Lobby", "Lobby(Clone)/Window(Clone)/_name: no
        // target" becomes "Lobby/Window/_name", with "no target" as the detail.
        path = slash == std::string::npos ? base : base + path.substr(slash);
        for (size_t at; (at = path.find("(Clone)")) != std::string::npos;) path.erase(at, 7);
        out.push_back({path, "unbound-link", colon == std::string::npos ? line : line.substr(colon + 2)});
    }
    LabelKeys(screen, out);
    return out;
}

// --- failed loads ---

struct FailedLoadWatch::State {
    std::mutex mutex;
    // Lines in seen stay for the life of the watch and stop repeats; taken holds those not yet
    // fetched.
    std::vector<std::string> seen, taken;
};

// The state exists before the listener is added, since a log line may arrive as soon as it is.
FailedLoadWatch::FailedLoadWatch() : state_(std::make_unique<State>()) { Log::EngineLog::AddListener(this); }
// Leaves the log before the members are destroyed, so state_ still exists while the listener is
// registered.
FailedLoadWatch::~FailedLoadWatch() { Log::EngineLog::RemoveListener(this); }

void FailedLoadWatch::Write(Log::LogLevel level, std::string_view text) {
    // The asset provider's words for a key no content location holds, and the renderer's for a picture
    // file that did not read.
    static constexpr std::string_view Markers[] = {"Unable to load Asset with Address: ", "Render: cannot read sprite",
                                                   "Render: cannot read the sprite sheet"};
    (void)level;
    // The words decide, not the level. The lock is taken after a marker is found, so ordinary log
    // lines cost just the searches.
    for (std::string_view marker : Markers) {
        const size_t at = text.find(marker);
        if (at == std::string_view::npos) continue;
        // Drops whatever stands before the marker, so the same failure logged with different
        // prefixes counts once.
        std::string what(text.substr(at));
        std::lock_guard lock(state_->mutex);
        if (std::find(state_->seen.begin(), state_->seen.end(), what) == state_->seen.end()) {
            state_->seen.push_back(what);
            state_->taken.push_back(std::move(what));
        }
        return;
    }
}

std::vector<std::string> FailedLoadWatch::Take() {
    std::lock_guard lock(state_->mutex);
    // Empties taken but not seen: a failure already handed out does not come back when the same
    // load fails again.
    return std::exchange(state_->taken, {});
}

// --- known findings ---

std::vector<KnownFinding> ReadKnownFindings(std::string_view text, std::string& error) {
    // Reads one finding per line and skips blank and comment lines. The error is set on failure
    // but not cleared on success, so the caller should pass it in empty.
    std::vector<KnownFinding> out;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // A hash starts a comment anywhere in the line, so none of the four parts can contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        if (Trim(line).empty()) continue;
        std::vector<std::string> parts;
        size_t from = 0;
        for (size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1) parts.push_back(Trim(line.substr(from, bar - from)));
        parts.push_back(Trim(line.substr(from)));
        // An entry without an issue is refused too, so each accepted one says why it is listed.
        // One bad line gives up the whole list, with its number counted from 1, blank and comment
        // lines included.
        if (parts.size() != 4 || parts[0].empty() || parts[1].empty() || parts[2].empty() || parts[3].empty()) {
            error = "line " + std::to_string(number) + ": \"<screen> | <object path> | <kind> | <issue>\" is expected";
            return {};
        }
        out.push_back({parts[0], parts[1], parts[2], parts[3], number});
    }
    return out;
}

// Splits the result in two: fresh findings that no entry covers, and entries whose finding is
// gone.
FindingsVerdict CompareFindings(const std::vector<std::pair<std::string, Finding>>& seen, const std::vector<KnownFinding>& known,
                                const std::set<std::string>& screensChecked) {
    FindingsVerdict verdict;
    auto matches = [](const KnownFinding& k, const std::string& screen, const Finding& f) {
        // The detail is not compared, because it carries measured pixels and shares that can shift
        // while the finding stays the same.
        return k.screen == screen && k.path == f.path && k.kind == f.kind;
    };
    for (const auto& s : seen)
        if (std::none_of(known.begin(), known.end(), [&](const KnownFinding& k) { return matches(k, s.first, s.second); }))
            verdict.fresh.emplace_back(s.first, s.second);
    // An entry counts as gone only if its screen was checked. If just "lobby" was, an unseen
    // "battle" entry is left out of the verdict, as nothing is known about it.
    for (const KnownFinding& k : known)
        if (screensChecked.count(k.screen) &&
            std::none_of(seen.begin(), seen.end(), [&](const auto& s) { return matches(k, s.first, s.second); }))
            verdict.gone.push_back(k);
    return verdict;
}

} // namespace Halvrek::Client::App
