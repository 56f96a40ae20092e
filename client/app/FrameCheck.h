#pragma once
// The check of a drawn frame: what a player would see wrong on it, each finding with the object's path.
// It reads the UI state and what the renderer drew (DrawnGraphic), after SdlRenderer::DrawFrame:
//   text-overflow   a text's laid-out lines leave its rectangle (cut at its edge)
//   text-off-plate  a text's lines leave the plate it sits on (the nearest visible image above it)
//   raw-key         a text shows a text key (one the table lacks or has, or one shaped like "A/B")
//   placeholder     a text shows "{0}" or "{Name}" unfilled
//   rich-tag        a text shows a rich-text tag as letters
//   sample-text     a text a view drives still shows its template's sample text (driven screens only; a
//                   sample that is one of the shipped texts or a number of up to three digits is taken
//                   as a real value)
//   covered         a button, toggle, input or slider whose taps go to another one of its screen above it,
//                   or a labelled plate (a counter) a button of its screen drawn over it partly hides
//   off-screen      a visible graphic wholly or partly outside the screen (outside masks)
//   bar-fill        a slider whose drawn fill does not follow its value, or that draws none
//   no-sprite       a visible screen image without a picture (its view left it empty)
//   stand-in        a sprite or font the art lacks, drawn as a magenta stand-in
//   asset-load      an asset the game asked for and did not get (from the log)
//   unbound-link    a view's link or looked-up child that leads to nothing (composition)
//   no-text-key     a fixed label whose text key the shipped texts lack (composition)
// World-space canvases (banners over the battlefield) are left to the battle's own pictures.
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "platform/render/SdlRenderer.h"

namespace Halvrek::Client::UI {
struct TemplateFile;
class TemplateComponents;
} // namespace Halvrek::Client::UI

namespace Halvrek::Client::App {

struct Finding {
    std::string path;    // "ShopLobbyPanel/Top/HomeButton" ("(Clone)" and the UI root left out); a failed load's asset
    std::string kind;    // "covered"
    std::string detail;  // what was seen, for the reader
    friend bool operator==(const Finding&, const Finding&) = default;
};

// The sample texts of template files: a text object a view links to or looks up, with the text its file
// gives it (a fixed label, one with a text key, is no sample).
class SampleTexts {
public:
    void Add(const UI::TemplateFile& file, const UI::TemplateComponents& components);
    [[nodiscard]] bool IsSample(std::string_view objectName, std::string_view text) const;
    [[nodiscard]] size_t size() const { return samples_.size(); }

private:
    std::set<std::pair<std::string, std::string>, std::less<>> samples_;
};

struct FrameCheckOptions {
    // Sample texts to look for: only on screens their views drive (the tour), not on the gallery's.
    const SampleTexts* samples = nullptr;
    // Asset loads that failed since the last check, as the log named them.
    std::vector<std::string> failedLoads;
};

// The findings of the frame the renderer drew last from the world, in drawing order, one per object
// and kind (an off-screen object's children are not named again).
[[nodiscard]] std::vector<Finding> CheckFrame(const Engine::World& world, const Render::SdlRenderer& renderer,
                                              const FrameCheckOptions& options = {});

// The composition of a screen made from its template: links and looked-up children that lead nowhere,
// fixed labels whose key the current texts lack.
[[nodiscard]] std::vector<Finding> CheckComposition(const UI::TemplateComponents& components, Engine::GameObject& screen);

// The path a finding names for an object.
[[nodiscard]] std::string FindingPath(const Engine::GameObject& object);

// Collects the asset loads that failed from the engine log while it lives.
class FailedLoadWatch final : public Log::ILogSink {
public:
    FailedLoadWatch();
    ~FailedLoadWatch() override;
    FailedLoadWatch(const FailedLoadWatch&) = delete;
    FailedLoadWatch& operator=(const FailedLoadWatch&) = delete;
    void Write(Log::LogLevel level, std::string_view text) override;
    // The loads failed since the last call, each once.
    [[nodiscard]] std::vector<std::string> Take();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The known findings: one a line, "<screen> | <object path> | <kind> | <issue>"; "#" starts a comment.
struct KnownFinding {
    std::string screen, path, kind, issue;
    int line = 0;
};
[[nodiscard]] std::vector<KnownFinding> ReadKnownFindings(std::string_view text, std::string& error);

// A screen's findings against the known ones: the new ones, and the known ones of the screens checked
// that were not seen (fixed, to be taken out of the file).
struct FindingsVerdict {
    std::vector<std::pair<std::string, Finding>> fresh;
    std::vector<KnownFinding> gone;
};
[[nodiscard]] FindingsVerdict CompareFindings(const std::vector<std::pair<std::string, Finding>>& seen,
                                              const std::vector<KnownFinding>& known, const std::set<std::string>& screensChecked);

// "<screen> | <path> | <kind> | <detail>"
[[nodiscard]] std::string FindingLine(std::string_view screen, const Finding& finding);

} // namespace Halvrek::Client::App
