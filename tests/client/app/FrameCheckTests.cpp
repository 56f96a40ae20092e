// The check of a drawn frame on small screens made to show each kind of finding, and on right ones that
// show none: each fixture is a template file read by the production reader, drawn through the content's art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "client/app/FrameCheck.h"
#include "client/app/UIArtRegistration.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "platform/render/SdlRenderer.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/TemplateStore.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::App {
namespace {

// A fixture screen's file, "UI/S": a full-screen root (named "S" after its key) holding the given children.
std::string Screen(const std::string& key, const std::string& children) {
    // The children go into the JSON array as they stand, so they must be empty or whole objects
    // parted by commas. The key is only the template's name; the root is called "S" whatever the
    // key, which is why the expected paths below begin with "S".
    return R"({"template": ")" + key + R"(", "root": {"name": "S", "rect": {"size": [1920, 1080]}, "children": [)" + children + "]}}";
}
// Here more is spliced in straight after the Image component, so a non-empty one must begin with a
// comma, as in the Button and Slider pieces below. Neither names nor sprites are escaped, so a
// quote in one would break the JSON.
std::string Plate(const std::string& name, const std::string& sprite, int x, int y, int w, int h, const std::string& children = "",
                  const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "rect": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(], "size": [)" +
           std::to_string(w) + ", " + std::to_string(h) + R"(]}, "components": [{"type": "Image", "sprite": ")" + sprite + "\"}" + more +
           R"(], "children": [)" + children + "]}";
}
// No position is written, so a label stays where its parent's layout puts it by default; fixtures
// that need an offset write the object out in full. The extra text lands inside the Text
// component, so it too must begin with a comma.
std::string Label(const std::string& name, const std::string& text, int w, int h, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "rect": {"size": [)" + std::to_string(w) + ", " + std::to_string(h) +
           R"(]}, "components": [{"type": "Text", "fontSize": 36, "text": ")" + text + "\"" + extra + "}]}";
}
// Without this piece a label keeps the default alignment, and its text can start in the corner of
// its box. The fixture with a caption in its plate's rounded corner leaves it out for just that.
const std::string Centred = R"(, "alignment": "MiddleCenter")";

// A world with its own clocks, renderer and template store for one drawn screen. Draw runs a file
// through the reader, the store, one frame of the loop and the renderer, and leaves the picture
// ready for CheckFrame. Members are built from top to bottom and destroyed in reverse, so the
// order matters: the loop takes the clocks, the world takes the loop and the store takes the
// world.
struct Fixture {
    Fixture() {
        // SDL picks its video driver when video starts, so this has to come before the renderer
        // opens. The last argument replaces a value already in the environment, which lets the
        // tests run without a display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The same size as the root rectangle that Screen writes, so one unit of a fixture's
        // layout is meant to be one pixel.
        world.screen.SetResolution(1920, 1080, false);
        EXPECT_TRUE(renderer.Open(Render::OutputMode::Offscreen, 1920, 1080));
        std::string error;
        EXPECT_TRUE(RegisterUIArt(renderer, HALVREK_CONTENT_DIR, error)) << error;
        // The root instantiated next comes from these templates, so they must be in the store
        // first. An empty result means that nothing went wrong.
        EXPECT_TRUE(UI::AddBuiltInTemplates(store, EmbeddedTemplateFiles(), *components).empty());
        root = store.Instantiate(Halvrek::UI::TemplateStore::UIRoot);
        EXPECT_NE(root, nullptr);
    }
    // The screen of the file, opened under the UI root and drawn; none when the reader refused it.
    Engine::GameObject* Draw(const std::string& key, const std::string& text) {
        std::string error;
        UI::TemplateBuilder build = UI::ReadTemplateJson(key + ".json", text, *components, error);
        EXPECT_TRUE(build) << key << ": " << error;
        // A null result also covers a store that does not take the template, so callers assert on
        // the screen before they use it. The build is tested first, so a refused file does not
        // reach the store.
        if (!build || !store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build)) return nullptr;
        Engine::GameObject* screen = store.Instantiate(key, &root->transform());
        // The clock and the loop move by the same tenth of a second, so time read from either
        // agrees.
        realtime.AdvanceSeconds(0.1);
        loop.RunFrame(0.1);
        // The check is given the renderer as well as the world, so a test that changes an object
        // after this point draws again before it checks.
        renderer.DrawFrame(world, nullptr);
        return screen;
    }

    // First among the members, so it is in place before the others are built and goes only after
    // they are destroyed.
    Log::ScopedLogCapture logs;
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Render::SdlRenderer renderer;
    // One table serves the built-in templates, the fixture files, the sample texts and the
    // composition check, so they agree on what a component's type name means.
    std::shared_ptr<const UI::TemplateComponents> components = ProductionTemplateComponents();
    Halvrek::UI::TemplateStore store{world};
    Engine::GameObject* root = nullptr;
};

using Seen = std::vector<std::pair<std::string, std::string>>;  // (path, kind)

// Leaves out the finding's detail, so the cases do not depend on its wording. Order and repeats
// are kept: a finding told twice, or two told in another order, fails the comparison.
Seen PathsAndKinds(const std::vector<Finding>& findings) {
    Seen out;
    for (const Finding& f : findings) out.emplace_back(f.path, f.kind);
    return out;
}

TEST(FrameCheck, EachFixtureShowsItsKindOfFindingAndTheRightOnesNone) {
    // The table is shared by the whole process, so texts left by an earlier test would decide what
    // counts as a raw key here.
    LocalizationTable::Current().Clear();
    LocalizationTable::Current().SetText("Fixture/Known", "A known text");
    // A key a view asked for and the texts lack: drawn as it is, it is a raw key whatever its shape.
    EXPECT_FALSE(LocalizationTable::Current().Text("nokey"));
    struct Case {
        const char* name;
        // Objects under the root, a later one drawn over an earlier one. Positions count from the
        // parent's centre: button A at -100 and 300 wide spans -250 to 50, B at 50 spans -100 to
        // 200, so B hides the 150 units from -100 to 50, half of A. Moved to -200 and 200, they
        // span -350 to -50 and 50 to 350 and do not touch.
        std::string children;
        // Findings in the order the check tells them; an empty list means the screen must give
        // none.
        Seen expected;
    };
    // Most faults stand near a right screen that differs in little, so the check must neither miss
    // nor overreach. A panel at 900 and 400 wide spans 700 to 1100, past the screen's right edge
    // at 960, and is found; a backdrop 2400 wide passes both edges and is not. A slider at 0.25
    // whose fill is drawn over all 600 units is found; the same fill with an amount of 0.25 is
    // not.
    const std::vector<Case> cases{
        {"a centred caption on its plate", Plate("P", "ui/plate", 0, 0, 400, 100, Label("L", "Battle", 300, 80, Centred)), {}},
        {"a caption cut at its box", Plate("P", "ui/panel", 0, 0, 600, 200, Label("L", "A caption far too long for its box", 200, 50, R"(, "wrap": false)")),
         {{"S/P/L", "text-overflow"}}},
        {"a caption in the rounded corner of its plate", Plate("P", "ui/plate", 0, 0, 300, 80, Label("L", "Gold", 300, 80)), {{"S/P/L", "text-off-plate"}}},
        {"a caption crossing a frame's edge", Plate("F", "ui/frame", 0, 0, 400, 300, R"({"name": "L", "rect": {"position": [-200, 0], "size": [200, 60]}, "components": [{"type": "Text", "fontSize": 36, "text": "Music", "alignment": "MiddleCenter"}]})"),
         {{"S/F/L", "text-off-plate"}}},
        {"a caption beside its icon, on the panel", Plate("P", "ui/panel", 0, 0, 800, 300,
                                                     Plate("Icon", "icons/gold", -200, 0, 64, 64, R"({"name": "L", "rect": {"position": [150, 0], "size": [200, 60]}, "components": [{"type": "Text", "fontSize": 36, "text": "100", "alignment": "MiddleCenter"}]})")),
         {}},
        {"a button half under another", Plate("A", "ui/button_blue", -100, 0, 300, 100, "", R"(, {"type": "Button"})") + ", " +
                                            Plate("B", "ui/button_blue", 50, 0, 300, 100, "", R"(, {"type": "Button"})"),
         {{"S/A", "covered"}}},
        {"an open menu's backdrop over the screen's buttons", Plate("Play", "ui/button_blue", 0, 0, 300, 100, "", R"(, {"type": "Button"})") + ", " +
                                                               Plate("Counter", "ui/panel", 400, 0, 260, 80, Label("V", "2", 100, 60, Centred)) + ", " +
                                                               Plate("Blur", "ui/dim", 0, 0, 1920, 1080, "", R"(, {"type": "Button"})"),
         {}},
        {"an unseen button over the whole screen", Plate("Play", "ui/button_blue", 0, 0, 300, 100, "", R"(, {"type": "Button"})") + ", " +
                                                      R"({"name": "Catch", "rect": {"size": [1920, 1080]}, "components": [{"type": "Image", "sprite": "ui/dim", "color": [0, 0, 0, 0]}, {"type": "Button"}]})",
         {{"S/Play", "covered"}}},
        {"two buttons side by side", Plate("A", "ui/button_blue", -200, 0, 300, 100, "", R"(, {"type": "Button"})") + ", " +
                                         Plate("B", "ui/button_blue", 200, 0, 300, 100, "", R"(, {"type": "Button"})"),
         {}},
        {"a button over a counter's side", Plate("Counter", "ui/panel", 0, 0, 260, 80, Label("V", "0", 100, 60, Centred)) + ", " +
                                               Plate("Home", "ui/button_blue", 130, 0, 110, 110, "", R"(, {"type": "Button"})"),
         {{"S/Counter", "covered"}}},
        {"texts shown as keys", Plate("P", "ui/panel", 0, 0, 1200, 400,
                                      Label("Path", "FinishType/Defeat/Points", 1000, 60, Centred) + ", " +
                                          R"({"name": "Asked", "rect": {"position": [0, -100], "size": [400, 60]}, "components": [{"type": "Text", "fontSize": 36, "text": "nokey", "alignment": "MiddleCenter"}]})" +
                                          ", " + R"({"name": "Word", "rect": {"position": [0, 100], "size": [900, 60]}, "components": [{"type": "Text", "fontSize": 36, "text": "LockedInBattleTutorial", "alignment": "MiddleCenter"}]})"),
         {{"S/P/Path", "raw-key"}, {"S/P/Asked", "raw-key"}, {"S/P/Word", "raw-key"}}},
        {"plain words and numbers", Plate("P", "ui/panel", 0, 0, 1200, 400,
                                          Label("A", "Level 3", 400, 60, Centred) + ", " +
                                              R"({"name": "B", "rect": {"position": [0, -100], "size": [400, 60]}, "components": [{"type": "Text", "fontSize": 36, "text": "3/10", "alignment": "MiddleCenter"}]})"),
         {}},
        {"an unformatted placeholder", Plate("P", "ui/panel", 0, 0, 600, 200, Label("L", "Level {0}", 400, 60, Centred)), {{"S/P/L", "placeholder"}}},
        {"a rich-text tag shown as letters", Plate("P", "ui/panel", 0, 0, 600, 200, Label("L", "<b>Win</b>", 400, 60, Centred + R"(, "richText": false)")),
         {{"S/P/L", "rich-tag"}}},
        {"a drawn tag", Plate("P", "ui/panel", 0, 0, 600, 200, Label("L", "<b>Win</b>", 400, 60, Centred)), {}},
        {"a bar whose fill ignores its value", Plate("Bar", "ui/bar_back", 0, 0, 600, 40, Plate("Fill", "ui/bar_fill", 0, 0, 600, 40), R"(, {"type": "Slider", "value": 0.25})"),
         {{"S/Bar", "bar-fill"}}},
        {"a bar with no fill", Plate("Bar", "ui/bar_back", 0, 0, 600, 40, "", R"(, {"type": "Slider", "value": 0.5})"), {{"S/Bar", "bar-fill"}}},
        {"a bar filled to its value", Plate("Bar", "ui/bar_back", 0, 0, 600, 40, R"({"name": "Fill", "rect": {"size": [600, 40]}, "components": [{"type": "Image", "sprite": "ui/bar_fill", "imageType": 2, "fillAmount": 0.25}]})", R"(, {"type": "Slider", "value": 0.25})"),
         {}},
        // The bar's pictures show a band across the middle of their rectangle: the number sits in it.
        {"a number on a half-filled bar", Plate("Bar", "ui/bar_back", 0, 0, 600, 120, std::string(R"({"name": "Fill", "rect": {"size": [600, 120]}, "components": [{"type": "Image", "sprite": "ui/bar_fill", "imageType": 2, "fillAmount": 0.5}]}, )") + R"({"name": "Value", "rect": {"size": [300, 40]}, "components": [{"type": "Text", "fontSize": 24, "text": "50/100", "alignment": "MiddleCenter"}]})", R"(, {"type": "Slider", "value": 0.5})"),
         {}},
        {"a picture the art lacks", Plate("Icon", "icons/no-such-picture", 0, 0, 100, 100), {{"S/Icon", "stand-in"}}},
        {"a caption on a plate half scrolled out of its list",
         R"({"name": "List", "rect": {"size": [400, 300]}, "components": [{"type": "ScrollRect"}], "children": [)" +
             Plate("P", "ui/plate", -250, 0, 300, 100, Label("L", "Wooden", 260, 80, Centred)) + "]}",
         {}},
        {"a plate partly off the screen", Plate("P", "ui/panel", 900, 0, 400, 100, Plate("Inner", "ui/plate", 0, 0, 300, 80)), {{"S/P", "off-screen"}}},
        {"a backdrop wider than the screen", Plate("Back", "ui/panel", 0, 0, 2400, 1080), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world and store for each case, so no earlier screen is left in the frame and the
        // key "UI/S" can be used again.
        Fixture fixture;
        Engine::GameObject* screen = fixture.Draw("UI/S", Screen("UI/S", c.children));
        // A failed assertion leaves the whole test, so the cases after this one would not run; a
        // wrong list of findings below only marks its own case as failed.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(PathsAndKinds(CheckFrame(fixture.world, fixture.renderer)), c.expected);
    }
}

// Play spans -150 to 150 and Claim -100 to 200, so 250 of Play's 300 units lie under Claim. Within
// one screen such an overlap counts as covered; here the buttons belong to two templates opened
// one after the other under the UI root.
TEST(FrameCheck, APopupsButtonOverTheScreenUnderItIsNoFinding) {
    Fixture fixture;
    ASSERT_NE(fixture.Draw("UI/S", Screen("UI/S", Plate("Play", "ui/button_blue", 0, 0, 300, 100, "", R"(, {"type": "Button"})"))), nullptr);
    // Written by hand because Screen would name this root "S" as well, and the two screens' paths
    // could not be told apart.
    const std::string popup = R"({"template": "UI/Popup", "root": {"name": "Popup", "rect": {"size": [1920, 1080]}, "children": [)" +
                              Plate("Claim", "ui/button_blue", 50, 0, 300, 100, "", R"(, {"type": "Button"})") + "]}}";
    ASSERT_NE(fixture.Draw("UI/Popup", popup), nullptr);
    EXPECT_EQ(PathsAndKinds(CheckFrame(fixture.world, fixture.renderer)), Seen{});
}

TEST(FrameCheck, AnImageAViewLeftWithoutAPictureIsFound) {
    Fixture fixture;
    Engine::GameObject* screen = fixture.Draw("UI/S", Screen("UI/S", Plate("Icon", "icons/gold", 0, 0, 100, 100)));
    ASSERT_NE(screen, nullptr);
    // The same screen gives nothing while the picture is there, so the finding below can come only
    // from the cleared sprite.
    EXPECT_EQ(PathsAndKinds(CheckFrame(fixture.world, fixture.renderer)), Seen{});
    screen->transform().Find("Icon")->gameObject().GetComponent<Halvrek::UI::Image>()->sprite.clear();
    fixture.renderer.DrawFrame(fixture.world, nullptr);
    EXPECT_EQ(PathsAndKinds(CheckFrame(fixture.world, fixture.renderer)), (Seen{{"S/Icon", "no-sprite"}}));
}

TEST(FrameCheck, ASampleTextIsFoundOnlyWhereAViewDrivesItAndOnlyWhenAsked) {
    // The message line a view looks up by name keeps its file's sample; the title, a plain label, does not count.
    const std::string file = Screen("UI/S", Plate("P", "ui/panel", 0, 0, 1000, 300,
                                                                R"({"name": "Message", "rect": {"size": [900, 100]}, "components": [{"type": "MessageDisplayUI"}], "children": [)" +
                                                                    Label("_MessageText", "Sample message", 900, 90, Centred) + "]}, " +
                                                                    R"({"name": "Title", "rect": {"position": [0, 100], "size": [600, 60]}, "components": [{"type": "Text", "fontSize": 36, "text": "Messages", "alignment": "MiddleCenter"}]})"));
    Fixture fixture;
    Engine::GameObject* screen = fixture.Draw("UI/S", file);
    ASSERT_NE(screen, nullptr);
    // Both objects are switched on by hand so that the line is drawn whatever state its component
    // left it in.
    screen->transform().Find("P")->Find("Message")->gameObject().SetActive(true);
    screen->transform().Find("P")->Find("Message")->Find("_MessageText")->gameObject().SetActive(true);
    fixture.renderer.DrawFrame(fixture.world, nullptr);
    SampleTexts samples;
    // Samples are gathered from the file's text, not from the objects on the screen, so a later
    // change to the label leaves the sample as it was.
    samples.Add(UI::TemplateFile{"UI/S", "UI/Fixture/Sample.json", file, false}, *fixture.components);
    // The file holds two texts, but only the one under MessageDisplayUI is taken.
    EXPECT_EQ(samples.size(), 1u);
    // The sample is on the screen at this point, yet without samples in the options the check does
    // not look for it.
    EXPECT_EQ(PathsAndKinds(CheckFrame(fixture.world, fixture.renderer)), Seen{});
    FrameCheckOptions options;
    // The options hold only a pointer, so the samples must live as long as the options are used
    // for checks.
    options.samples = &samples;
    EXPECT_EQ(PathsAndKinds(CheckFrame(fixture.world, fixture.renderer, options)), (Seen{{"S/P/Message/_MessageText", "sample-text"}}));
    // Filled by its view, it is no sample any more.
    Halvrek::UI::Text* message = screen->transform().Find("P")->Find("Message")->Find("_MessageText")->gameObject().GetComponent<Halvrek::UI::Text>();
    message->text = "Friend request sent";
    fixture.renderer.DrawFrame(fixture.world, nullptr);
    EXPECT_EQ(PathsAndKinds(CheckFrame(fixture.world, fixture.renderer, options)), Seen{});
    // A shipped word and a small number another file also samples ("level 1") is as likely the real value;
    // a sample that is neither stays one.
    LocalizationTable::Current().Clear();
    // This entry makes "level" a shipped word. The first pair below writes it in lower case, so
    // the match does not depend on capitals.
    LocalizationTable::Current().SetText("Level", "Level");
    // "level 1" and "Level 12" are the shipped word and a number, so they pass as real values.
    // "Sample" is not among the texts, so "Sample 1" is still found.
    for (const auto& [shown, found] : std::vector<std::pair<std::string, bool>>{{"level 1", false}, {"Level 12", false}, {"Sample 1", true}}) {
        SCOPED_TRACE(shown);
        const std::string other = Screen("UI/O", R"({"name": "Box", "components": [{"type": "MessageDisplayUI"}], "children": [)" +
                                                     Label("_MessageText", shown, 900, 90, Centred) + "]}");
        // A copy for each round, so it holds the first file's sample and this round's one, not
        // those of the rounds before.
        SampleTexts both = samples;
        both.Add(UI::TemplateFile{"UI/O", "UI/Fixture/Other.json", other, false}, *fixture.components);
        // The text appears on the first screen though the second file samples it, and that second
        // file is not drawn at all: a sample counts wherever it is shown.
        message->text = shown;
        fixture.renderer.DrawFrame(fixture.world, nullptr);
        // The copy lives for one round, so the pointer is set anew before each check.
        options.samples = &both;
        EXPECT_EQ(PathsAndKinds(CheckFrame(fixture.world, fixture.renderer, options)),
                  (found ? Seen{{"S/P/Message/_MessageText", "sample-text"}} : Seen{}));
    }
}

TEST(FrameCheck, TheCompositionNamesLinksToNothingAndLabelKeysTheTextsLack) {
    LocalizationTable::Current().Clear();
    LocalizationTable::Current().SetText("Fixture/Known", "A known text");
    Fixture fixture;
    // Three objects: a list whose component has a link left unset, a label whose key has a text,
    // and one whose key has none. Only the first and the last may be told.
    Engine::GameObject* screen = fixture.Draw(
        "UI/S", Screen("UI/S", std::string(R"({"name": "List", "rect": {"size": [400, 400]}, "components": [{"type": "ScrollRect"}]}, )") +
                                                           R"({"name": "Known", "rect": {"size": [400, 60]}, "components": [{"type": "Text", "text": "x"}, {"type": "LocalizedText", "key": "Fixture/Known"}]}, )" +
                                                           R"({"name": "Unknown", "rect": {"size": [400, 60]}, "components": [{"type": "Text", "text": "x"}, {"type": "LocalizedText", "key": "Fixture/NoSuchKey"}]})"));
    ASSERT_NE(screen, nullptr);
    // This check walks the objects and their component table and takes no renderer, so what it
    // finds does not depend on what was drawn.
    EXPECT_EQ(PathsAndKinds(CheckComposition(*fixture.components, *screen)), (Seen{{"S/List", "unbound-link"}, {"S/Unknown", "no-text-key"}}));
}

TEST(FrameCheck, AssetLoadsThatFailedAreFoundOnceFromTheLog) {
    Fixture fixture;
    // Made after the fixture and before the messages below, so that what it takes are the failures
    // this test causes.
    FailedLoadWatch watch;
    Log::EngineLog::Info("Unable to load Asset with Address: AvatarSprites");
    Log::EngineLog::Info("Unable to load Asset with Address: AvatarSprites");
    // A real failure beside the written messages: the file does not exist, so the load returns
    // false and leaves a message that the watch picks up.
    EXPECT_FALSE(fixture.renderer.LoadSprite("icons/missing", "/nonexistent/picture.png"));
    Log::EngineLog::Info("Loaded the lobby");
    FrameCheckOptions options;
    options.failedLoads = watch.Take();
    // Four events give two entries: the repeated message counts once, the failed picture once, and
    // the line about the lobby is no failure.
    ASSERT_EQ(options.failedLoads.size(), 2u);
    EXPECT_EQ(options.failedLoads[0], "Unable to load Asset with Address: AvatarSprites");
    // Taking empties the watch, so a failure is handed to one check and not told again by the
    // next.
    EXPECT_TRUE(watch.Take().empty());
    // The screen is empty, so the findings below can come only from the failed loads.
    ASSERT_NE(fixture.Draw("UI/S", Screen("UI/S", "")), nullptr);
    const std::vector<Finding> findings = CheckFrame(fixture.world, fixture.renderer, options);
    // The path of such a finding is the asset's address or the sprite's key cut out of the
    // message, since no object on the screen stands for it.
    EXPECT_EQ(PathsAndKinds(findings), (Seen{{"AvatarSprites", "asset-load"}, {"icons/missing", "asset-load"}}));
}

TEST(FrameCheck, KnownFindingsAreReadAndTheNewAndTheGoneOnesTold) {
    std::string error;
    // One finding a line: screen, path, kind and issue, parted by bars. Blank lines and text from
    // a hash mark on are skipped.
    const auto known = ReadKnownFindings("# known\n"
                                         "UI/ShopPanel | ShopPanel/Header/Gems | covered | 78\n"
                                         "\n"
                                         "UI/ShopPanel | ShopPanel/Tabs/Label | text-off-plate | 78  # the tabs\n"
                                         "UI/Other | Other/X | raw-key | 77\n",
                                         error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(known.size(), 3u);
    EXPECT_EQ(known[1].path, "ShopPanel/Tabs/Label");
    EXPECT_EQ(known[1].issue, "78");
    EXPECT_EQ(known[1].line, 4);
    // Three fields, an empty path and five fields: each line must have exactly four, and the path
    // may not be blank. One bad line yields an empty list and an error that names its line.
    for (const char* bad : {"UI/ShopPanel | ShopPanel/Header/Gems | covered\n", "UI/ShopPanel | | covered | 78\n", "a | b | c | d | e\n"}) {
        EXPECT_TRUE(ReadKnownFindings(bad, error).empty()) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << bad;
    }
    // Seen on the shop: the gems finding (known), a new one; the tabs finding is gone. The other screen was
    // not checked, so its finding is neither.
    const std::vector<std::pair<std::string, Finding>> seen{{"UI/ShopPanel", {"ShopPanel/Header/Gems", "covered", "by Home"}},
                                                            {"UI/ShopPanel", {"ShopPanel/Header/Home", "off-screen", "partly"}}};
    // The last argument lists the screens that were checked. Without it the finding of UI/Other,
    // which nobody looked for, would be reported as gone.
    const FindingsVerdict verdict = CompareFindings(seen, known, {"UI/ShopPanel"});
    ASSERT_EQ(verdict.fresh.size(), 1u);
    EXPECT_EQ(verdict.fresh[0].second.path, "ShopPanel/Header/Home");
    ASSERT_EQ(verdict.gone.size(), 1u);
    EXPECT_EQ(verdict.gone[0].line, 4);
    // The first three fields are those of the known findings' lines; the fourth is the finding's
    // detail, where the known file has the issue.
    EXPECT_EQ(FindingLine("UI/ShopPanel", seen[0].second), "UI/ShopPanel | ShopPanel/Header/Gems | covered | by Home");
}

} // namespace
} // namespace Halvrek::Client::App
