/*
 * Checks the way from template JSON to live widgets. ReadTemplateJson turns text into a builder,
 * using a table of component types and their fields; a TemplateStore keeps what the builder makes,
 * and Instantiate copies it into the rig's world. Damage in the text is refused when it is read,
 * with a message that gives the place, while a link that was left out shows up later, when
 * MissingLinks looks at an instance. The last tests cover the two routes into the store: templates
 * loaded on demand through TemplatesProvider, and built-in files added in one pass. The probe
 * views stand in for real screens, so that fields, single links, lists and named objects can all
 * be tried.
 */
#include <gtest/gtest.h>

#include "client/ui/MediatorUI.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "client/ui/templates/LocalizedText.h"
#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/CloneMap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

namespace W = Halvrek::UI;

// A view with a link, a reference-free named object, and a field of its own.
class ProbeView final : public Engine::Cloneable<ProbeView, BaseViewUI> {
public:
    ViewLink<W::Button> button;
    ViewLink<W::Text> caption;
    int32_t level = 0;
};

// Builds a fresh table for each test: the standard widgets plus ProbeView. The texts given here
// are the names the JSON has to use. Named asks for an Image on an object called "Icon"; the
// reader accepts a template without it, and MissingLinks reports it on the instance.
std::shared_ptr<TemplateComponents> Components() {
    auto components = std::make_shared<TemplateComponents>();
    AddWidgetComponents(*components);
    components->Add<ProbeView>("ProbeView")
        .Link("button", &ProbeView::button)
        .Link("caption", &ProbeView::caption)
        .Field("level", &ProbeView::level)
        .Named<W::Image>("Icon", "Image");
    return components;
}

// Link paths start below the root, so "Window/Ok" is a grandchild of the object that carries
// ProbeView. The view stands before the children in the text, which means its links can be
// followed only after the whole tree exists. Most values are chosen to differ from one another, so
// a swapped x and y or a skipped field shows up in the expectations.
constexpr const char* Good = R"({"template": "UI/Probe", "root": {
  "rect": {"size": [1920, 1080]},
  "components": [{"type": "ProbeView", "level": 3, "links": {"button": "Window/Ok", "caption": "Window/Ok/Caption"}},
                 {"type": "CanvasGroup", "alpha": 0.5}],
  "children": [
    {"name": "Window", "rect": {"position": [10, -20], "size": [900, 560], "pivot": [0, 1], "scale": [2, 0.5]},
     "components": [{"type": "Image", "sprite": "ui/frame", "color": [1, 0, 0]}],
     "children": [
       {"name": "Ok", "components": [{"type": "Button", "interactable": false}, {"type": "Image", "sprite": "ui/button_green"}],
        "children": [{"name": "Caption", "components": [{"type": "Text", "text": "OK", "fontSize": 40, "font": "fonts/default",
                                                          "alignment": "LowerRight", "wrap": false, "spriteAsset": "shop"},
                                                         {"type": "LocalizedText", "key": "Common/Ok"}]}]},
       {"name": "Icon", "active": false, "components": [{"type": "Image", "sprite": "icons/gold", "imageType": 2}]},
       {"name": "Plain", "rect": false}]}]}})";

TEST(JsonTemplateReader, BuildsTheTreeWithItsFieldsAndLinksThatACopyFollowsToItsOwnWidgets) {
    auto components = Components();
    std::string error;
    TemplateBuilder build = ReadTemplateJson("UI/Probe.json", Good, *components, error);
    ASSERT_TRUE(build) << error;

    Client::Testing::LoopRig rig;
    W::TemplateStore store(rig.world);
    ASSERT_TRUE(store.Add("UI/Probe", W::TemplateSource::Downloadable, build));
    LocalizationTable::Current().Clear();
    // The label looks its key up while the copy is being made. The text is set just before that
    // and cleared right after, so finding "Okay" in the caption later proves that it was taken
    // during Instantiate.
    LocalizationTable::Current().SetText("Common/Ok", "Okay");
    Engine::GameObject* copy = store.Instantiate("UI/Probe");
    LocalizationTable::Current().Clear();
    ASSERT_NE(copy, nullptr);

    auto* view = copy->GetComponent<ProbeView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->level, 3);
    EXPECT_FLOAT_EQ(copy->GetComponent<W::CanvasGroup>()->alpha, 0.5f);
    // Children keep the order of the file, so Window is child 0 here, and below it Ok, Icon and
    // Plain are 0, 1 and 2.
    Engine::Transform* window = copy->transform().GetChild(0);
    ASSERT_NE(window, nullptr);
    auto* place = dynamic_cast<Engine::RectTransform*>(window);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->anchoredPosition().x, 10);
    EXPECT_EQ(place->anchoredPosition().y, -20);
    EXPECT_EQ(place->sizeDelta.x, 900);
    EXPECT_EQ(place->pivot.y, 1);
    EXPECT_EQ(place->localScale().x, 2);
    EXPECT_EQ(place->localScale().y, 0.5f);
    // The file gives two scale numbers, 2 and 0.5; z stays at 1.
    EXPECT_EQ(place->localScale().z, 1);
    auto* frame = window->gameObject().GetComponent<W::Image>();
    EXPECT_EQ(frame->sprite, "ui/frame");
    // Three colour numbers mean an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
    EXPECT_EQ(frame->color, (Mathf::Color{1, 0, 0, 1}));

    // The links lead to the copy's widgets, not the template's.
    W::Button* ok = view->button.Get(*view);
    ASSERT_NE(ok, nullptr);
    // The template is kept in a world of its own, so a link that still led to the template's
    // button would fail on this comparison, even though its name and fields would match.
    EXPECT_EQ(&ok->gameObject().world(), &rig.world);
    EXPECT_EQ(ok->transform().parent(), window);
    EXPECT_FALSE(ok->interactable);
    W::Text* caption = view->caption.Get(*view);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->font, "fonts/default");
    EXPECT_EQ(caption->fontSize, 40);
    EXPECT_EQ(caption->alignment, W::TextAnchor::LowerRight);
    EXPECT_FALSE(caption->wrap);
    EXPECT_EQ(caption->spriteAsset, "shop");
    // The fixed label took its key's text when it woke.
    EXPECT_EQ(caption->text, "Okay");
    EXPECT_FALSE(window->GetChild(1)->gameObject().activeSelf());
    // "rect": false gives the object a plain transform, so the cast to RectTransform yields null.
    EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(window->GetChild(2)), nullptr);
    // Nothing is missing although Icon is inactive: a named object is found whether or not it is
    // switched on.
    EXPECT_EQ(MissingLinks(*components, *copy), std::vector<std::string>{});
}

TEST(JsonTemplateReader, RefusesDamagedFilesNamingTheFileTheObjectAndTheField) {
    // message is the expected start of the error, and what names the case when an expectation
    // fails.
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // Opens the tree down to the component list of Caption, so a case has to supply nothing but
    // the components between window and close. Both links of the view are written out and valid as
    // long as Caption gets a Text.
    const std::string window = R"({"root": {"components": [{"type": "ProbeView", "links": {"button": "Window/Ok", "caption": "Window/Ok/Caption"}}],
      "children": [{"name": "Window", "children": [{"name": "Ok", "components": [{"type": "Button"}], "children": [{"name": "Caption", "components": [)";
    // Closes, from the inside out, Caption's component list, then Caption, Ok and Window each with
    // the child list around it, and last the root and the document.
    const std::string close = "]}]}]}]}}";
    // Each text is meant to fail for one reason, but some break two rules: with "Txet" the Caption
    // has no Text either, so its link would fail as well. The expected message shows that
    // components are read before links are followed. Objects are named by their path from the
    // root, which is called Probe after the last part of the file's name, while a fault outside
    // the tree, such as "extra", carries no object path.
    const std::vector<Case> cases{
        {"broken JSON", R"({"root": {"children": [}})", "UI/Probe.json: not JSON: "},
        {"no root", R"({"template": "UI/Probe"})", "UI/Probe.json: root: missing"},
        {"unknown member", R"({"root": {}, "extra": 1})", "UI/Probe.json: extra: unknown member"},
        {"unknown component", window + R"({"type": "Txet"})" + close, "UI/Probe.json: Probe/Window/Ok/Caption: components[0]: unknown component \"Txet\""},
        {"wrong field form", window + R"({"type": "Text", "fontSize": "big"})" + close,
         "UI/Probe.json: Probe/Window/Ok/Caption: Text.fontSize: a number is expected"},
        {"unknown field", window + R"({"type": "Text", "colour": [1, 1, 1]})" + close, "UI/Probe.json: Probe/Window/Ok/Caption: Text.colour: unknown field"},
        {"an alignment that is not one of the anchors", window + R"({"type": "Text", "alignment": "Centre"})" + close,
         "UI/Probe.json: Probe/Window/Ok/Caption: Text.alignment: one of UpperLeft, UpperCenter, UpperRight, MiddleLeft, "
         "MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight is expected"},
        {"an alignment by number", window + R"({"type": "Text", "alignment": 4})" + close,
         "UI/Probe.json: Probe/Window/Ok/Caption: Text.alignment: a text is expected"},
        {"short colour", window + R"({"type": "Text", "color": [1, 1]})" + close,
         "UI/Probe.json: Probe/Window/Ok/Caption: Text.color: [r, g, b] or [r, g, b, a] is expected"},
        {"a link to a child that is not there", R"({"root": {"components": [{"type": "ProbeView", "links": {"button": "Window/Missing"}}],
          "children": [{"name": "Window"}]}})",
         "UI/Probe.json: Probe: ProbeView.links.button: no object \"Window/Missing\""},
        {"a link to an object without the widget", window + R"({"type": "Image"})" + close,
         "UI/Probe.json: Probe: ProbeView.links.caption: \"Window/Ok/Caption\" carries no such component"},
        {"an unknown link", R"({"root": {"components": [{"type": "ProbeView", "links": {"buton": "."}}]}})",
         "UI/Probe.json: Probe: ProbeView.links.buton: unknown link"},
        {"two components of one type on one object", window + R"({"type": "Text"}, {"type": "Text"})" + close,
         "UI/Probe.json: Probe/Window/Ok/Caption: Text: the object carries one already"},
        {"a child without a name", R"({"root": {"children": [{"components": []}]}})", "UI/Probe.json: Probe: children[0].name: a child needs a name"},
        {"a rectangle member of the wrong form", R"({"root": {"rect": {"size": [1, "2"]}}})", "UI/Probe.json: Probe: rect.size: [x, y] is expected"},
        {"a whole number given as a fraction", R"({"root": {"components": [{"type": "ProbeView", "level": 1.5}]}})",
         "UI/Probe.json: Probe: ProbeView.level: a whole number is expected"},
    };
    auto components = Components();
    for (const Case& c : cases) {
        // Declared inside the loop, so a message from one case cannot pass for that of the next.
        std::string error;
        EXPECT_FALSE(ReadTemplateJson("UI/Probe.json", c.text, *components, error)) << c.what;
        // Compares just the beginning, because after "not JSON: " come the parser's own words,
        // which the test does not pin down.
        EXPECT_EQ(error.substr(0, c.message.size()), c.message) << c.what << "\n" << error;
    }
}

// Leaving out a link or the widget on a named object does not make the file invalid. Here caption
// has no path and Icon carries no Image, yet the template is built, and both gaps are reported on
// the copy under its own name, "Probe(Clone)".
TEST(JsonTemplateReader, AnInstanceReportsTheLinksAndNamedObjectsItsViewMisses) {
    auto components = Components();
    std::string error;
    TemplateBuilder build = ReadTemplateJson(
        "UI/Probe.json", R"({"root": {"components": [{"type": "ProbeView", "links": {"button": "Ok"}}],
          "children": [{"name": "Ok", "components": [{"type": "Button"}]}, {"name": "Icon"}]}})", *components, error);
    ASSERT_TRUE(build) << error;
    Client::Testing::LoopRig rig;
    W::TemplateStore store(rig.world);
    ASSERT_TRUE(store.Add("UI/Probe", W::TemplateSource::Downloadable, build));
    Engine::GameObject* copy = store.Instantiate("UI/Probe");
    EXPECT_EQ(MissingLinks(*components, *copy),
              (std::vector<std::string>{"Probe(Clone): ProbeView.caption: leads to nothing", "Probe(Clone): ProbeView: \"Icon\" carries no Image"}));
    // Icon is fetched while Ok is still in place, because index 1 counts Ok as child 0. Giving
    // Icon its Image removes one complaint, and destroying Ok adds another: the button link was
    // good before and now leads to nothing. So the report reflects the instance as it is at the
    // call, not as it was read.
    copy->transform().GetChild(1)->gameObject().AddComponent<W::Image>();
    copy->world().Destroy(copy->transform().GetChild(0)->gameObject());
    EXPECT_EQ(MissingLinks(*components, *copy),
              (std::vector<std::string>{"Probe(Clone): ProbeView.button: leads to nothing", "Probe(Clone): ProbeView.caption: leads to nothing"}));
}

// A view with lists: links it follows itself, and raw references it remaps when copied, as the buttons
// of the dialogs are kept.
class ListProbe final : public Engine::Cloneable<ListProbe, BaseViewUI> {
public:
    // Links are followed from the view that holds them, so RemapReferences has no work to do for
    // this list.
    std::vector<ViewLink<W::Button>> links;
    std::vector<W::Text*> texts;
    // Switched off, a copy keeps pointing at the template's texts, which is the mistake
    // MissingLinks is expected to catch.
    bool remap = true;
    // The texts are plain pointers, and a copied vector would still hold the template's widgets.
    // Remap replaces each by its counterpart in the copy.
    void RemapReferences(const Engine::CloneMap& map) override {
        if (remap) map.Remap(texts);
    }
};

TEST(JsonTemplateReader, AListOfPathsFillsAListLinkInFileOrderAndACopyFollowsItsOwn) {
    auto components = Components();
    // LinkList and ReferenceList are filled from the same "links" member of the JSON; they differ
    // in what the view stores.
    components->Add<ListProbe>("ListProbe").LinkList("links", &ListProbe::links).ReferenceList("texts", &ListProbe::texts);
    const std::string children = R"("children": [{"name": "A", "components": [{"type": "Button"}, {"type": "Text"}]},
                                                 {"name": "B", "components": [{"type": "Button"}, {"type": "Text"}]}])";
    std::string error;
    // The paths are given as B, A while the children stand as A, B. Finding B at index 0 shows
    // that the list's own order counts, not the order of the tree.
    TemplateBuilder build = ReadTemplateJson(
        "UI/List.json", R"({"root": {"components": [{"type": "ListProbe", "links": {"links": ["B", "A"], "texts": ["A", "B"]}}], )" + children + "}}",
        *components, error);
    ASSERT_TRUE(build) << error;
    Client::Testing::LoopRig rig;
    W::TemplateStore store(rig.world);
    ASSERT_TRUE(store.Add("UI/List", W::TemplateSource::Downloadable, build));
    Engine::GameObject* copy = store.Instantiate("UI/List");
    ASSERT_NE(copy, nullptr);
    auto* view = copy->GetComponent<ListProbe>();
    ASSERT_EQ(view->links.size(), 2u);
    ASSERT_EQ(view->texts.size(), 2u);
    EXPECT_EQ(view->links[0].Get(*view)->gameObject().name(), "B");
    // The parent check tells the copy's widgets from the template's, which have the same names but
    // hang under another root.
    EXPECT_EQ(view->links[1].Get(*view)->transform().parent(), &copy->transform());
    EXPECT_EQ(view->texts[0]->transform().parent(), &copy->transform());
    EXPECT_EQ(MissingLinks(*components, *copy), std::vector<std::string>{});

    // A copy that kept the template's references is reported, as is an empty list.
    const Engine::GameObject* original = store.Get("UI/List");
    ASSERT_NE(original, nullptr);
    // Get hands out a const object, hence the cast. The flag has to be off on the template itself,
    // because the references are remapped while Instantiate copies it.
    const_cast<Engine::GameObject*>(original)->GetComponent<ListProbe>()->remap = false;
    Engine::GameObject* stale = store.Instantiate("UI/List");
    // Cleared on the finished copy, so one instance shows both faults: links is an empty list and
    // texts holds pointers that are not null but belong to the template. Both are reported in the
    // same words.
    stale->GetComponent<ListProbe>()->links.clear();
    EXPECT_EQ(MissingLinks(*components, *stale), (std::vector<std::string>{"List(Clone): ListProbe.links: leads to nothing",
                                                                           "List(Clone): ListProbe.texts: leads to nothing"}));

    // A lone path, an empty list and a list with a number are all refused with one message. In
    // "links.links" the first word is the JSON member and the second is the name of the link list.
    for (const char* wrong : {R"("A")", "[]", "[1]"}) {
        EXPECT_FALSE(ReadTemplateJson("UI/List.json", std::string(R"({"root": {"components": [{"type": "ListProbe", "links": {"links": )") + wrong +
                                                          "}}], " + children + "}}",
                                      *components, error));
        EXPECT_EQ(error, "UI/List.json: List: ListProbe.links.links: a list of paths is expected") << wrong;
    }
}

// The provider is asked by mediator name: "ProbeMediatorUI" leads to the template "UI/Probe". A
// refused file yields false, leaves found at null, adds nothing to the store and logs the reader's
// message behind "Template refused: ".
TEST(JsonTemplateReader, ADamagedDownloadedTemplateIsLoggedAndItsScreenHasNoTemplate) {
    WidgetRig rig({{"UI/Probe", "Probe.json", {}, R"({"root": {"components": [{"type": "Imag"}]}})"},
                   {"UI/Fine", "Fine.json", {}, R"({"root": {"components": [{"type": "ProbeView"}]}})"}});
    TemplatesProvider provider(rig.rig.loop, rig.assets, rig.templates, JsonTemplateReader(Components()));
    const ObjectTemplate* found = nullptr;
    EXPECT_FALSE(provider.TryGetUITemplate("ProbeMediatorUI", found, KeepObjectsType::DestroyOnClear));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(rig.templates.Contains("UI/Probe"));
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{"Template refused: UI/Probe.json: Probe: components[0]: unknown component \"Imag\""});
    // A template that is not there at all takes the same path, without a crash.
    EXPECT_FALSE(provider.TryGetUITemplate("AbsentMediatorUI", found, KeepObjectsType::DestroyOnClear));
    // The earlier failures do not affect the provider: a good template is still loaded, and found
    // then points at an object that carries its view.
    ASSERT_TRUE(provider.TryGetUITemplate("FineMediatorUI", found, KeepObjectsType::DestroyOnClear));
    EXPECT_NE(found->GetComponent<ProbeView>(), nullptr);
}

// TemplateFiles picks templates by their path and derives the key from it:
// "client/templates/UI/ModalPanel.json" becomes "UI/ModalPanel" and counts as built in, while the
// same folder below "client/downloadable" gives a key that does not. "client/resources.json" lies
// outside both folders and is left out, so five files give four entries.
TEST(JsonTemplateReader, BuiltInTemplatesGoToTheStoreOnceAndOnlyUnderBuiltInKeys) {
    const std::string modal = R"({"root": {"components": [{"type": "Image", "sprite": "ui/dim"}]}})";
    const std::string bad = R"({"root": {"components": [{"type": "Image", "sprite": 7}]}})";
    const std::vector<TemplateFile> files = TemplateFiles({{"client/templates/UI/ModalPanel.json", modal},
                                                           {"client/templates/UI/Elsewhere.json", modal},
                                                           {"client/templates/UI/UIRoot.json", bad},
                                                           {"client/downloadable/templates/UI/MainLobbyPanel.json", modal},
                                                           {"client/resources.json", "{}"}});
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].key, "UI/ModalPanel");
    EXPECT_TRUE(files[0].builtIn);
    EXPECT_EQ(files[3].key, "UI/MainLobbyPanel");
    EXPECT_FALSE(files[3].builtIn);

    Client::Testing::LoopRig rig;
    W::TemplateStore store(rig.world);
    auto components = Components();
    // One bad file does not stop the others: ModalPanel is stored, and the messages come in the
    // order of the files. Elsewhere is well-formed but its key is not among the store's built-in
    // ones; UIRoot has a valid key but a damaged text. MainLobbyPanel is passed over without a
    // message, since it is not built in.
    EXPECT_EQ(AddBuiltInTemplates(store, files, *components),
              (std::vector<std::string>{"client/templates/UI/Elsewhere.json: \"UI/Elsewhere\" is not a built-in template's key",
                                        "client/templates/UI/UIRoot.json: UIRoot: Image.sprite: a text is expected"}));
    EXPECT_EQ(store.SourceOf("UI/ModalPanel"), W::TemplateSource::BuiltIn);
    EXPECT_FALSE(store.Contains("UI/UIRoot"));
    EXPECT_FALSE(store.Contains("UI/MainLobbyPanel"));
    // A key the store holds already is kept.
    const Engine::GameObject* before = store.Get("UI/ModalPanel");
    // Adding the same file again is no error. The pointer stays the same, so the held template was
    // neither replaced nor rebuilt.
    EXPECT_EQ(AddBuiltInTemplates(store, {files[0]}, *components), std::vector<std::string>{});
    EXPECT_EQ(store.Get("UI/ModalPanel"), before);
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
