/*
 * Fills the table that tells the template reader which components a file may name, and which
 * fields and links each one has. AddWidgetComponents registers the kinds by name; the JSON builder
 * then looks a kind up and feeds it values in the form its field declares. MissingLinks uses the
 * same table the other way round: it walks a built tree and reports links and named objects that
 * are not there. NamedClips stands apart and turns a short text into animation clips.
 */
#include "client/ui/templates/TemplateComponents.h"

#include <charconv>

#include "client/ui/AdapterCanvasScaler.h"
#include "client/ui/templates/LocalizedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::UI {

namespace W = Halvrek::UI;

// The words open the end of a refusal, as in "Toggle.isOn: true or false is expected".
const char* FieldFormName(FieldForm form) {
    switch (form) {
        case FieldForm::Bool: return "true or false";
        case FieldForm::Integer: return "a whole number";
        case FieldForm::Number: return "a number";
        case FieldForm::Text: return "a text";
        case FieldForm::Vector2: return "[x, y]";
        case FieldForm::Color: return "[r, g, b] or [r, g, b, a]";
    }
    return "?";
}

// Reads "Open:0.5, Close:0.25" as two clips of 0.5 and 0.25 seconds. It is all or nothing: one
// malformed piece gives an empty list, which is also the answer for an empty text. A comma at the
// very end is accepted, because nothing is left to read after it.
std::vector<Engine::Animation::Clip> NamedClips(std::string_view text) {
    std::vector<Engine::Animation::Clip> clips;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        const size_t colon = piece.find(':');
        // A piece needs a name before its first colon, so ":0.5", "Open" and the gap in
        // "Open:1,,Close:1" each refuse the whole text.
        if (colon == std::string_view::npos || colon == 0) return {};
        float seconds = 0;
        const std::string_view number = piece.substr(colon + 1);
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
        // from_chars skips no leading blanks and stops at the first character it cannot use, so
        // "Open: 0.5" fails at once and "Open:0.5s" fails the end test. Written as !(seconds > 0),
        // the last test refuses NaN along with zero and negative lengths.
        if (ec != std::errc{} || end != number.data() + number.size() || !(seconds > 0)) return {};
        clips.push_back({std::string(piece.substr(0, colon)), seconds});
    }
    return clips;
}

namespace {
template <class T>
void GraphicFields(ComponentFields<T>& fields) {
    fields.Field("color", &T::color).Field("material", &T::material).Field("raycastTarget", &T::raycastTarget);
}
template <class T>
void SelectableFields(ComponentFields<T>& fields) {
    fields.Field("interactable", &T::interactable);
}
// [left, right, top, bottom]; a missing bottom is 0.
W::Padding PaddingOf(const FieldValue& v) {
    // The first three reads rely on the padding fields being declared with FieldForm::Color, which
    // lets through three or four numbers. [8, 8, 4] gives left 8, right 8, top 4 and bottom 0.
    return {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1]), static_cast<float>(v.numbers[2]),
            v.numbers.size() > 3 ? static_cast<float>(v.numbers[3]) : 0.0f};
}
} // namespace

// The strings are the names that templates write, as a type or a member, so renaming one breaks
// the files that use it.
void AddWidgetComponents(TemplateComponents& components) {
    auto image = components.Add<W::Image>("Image");
    GraphicFields(image);
    image.Field("sprite", &W::Image::sprite)
        .Field("imageType", &W::Image::type)
        .Setter("fillAmount", FieldForm::Number, [](W::Image& i, const FieldValue& v) { i.SetFillAmount(static_cast<float>(v.number)); })
        .Field("pixelsPerUnitMultiplier", &W::Image::pixelsPerUnitMultiplier);
    auto text = components.Add<W::Text>("Text");
    GraphicFields(text);
    text.Field("text", &W::Text::text).Field("font", &W::Text::font).Field("fontSize", &W::Text::fontSize).Field("richText", &W::Text::richText);
    text.Choice("alignment", &W::Text::alignment,
                std::array{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                           "LowerCenter", "LowerRight"})
        .Field("wrap", &W::Text::wrap)
        .Field("spriteAsset", &W::Text::spriteAsset);

    auto button = components.Add<W::Button>("Button");
    SelectableFields(button);
    auto toggle = components.Add<W::Toggle>("Toggle");
    SelectableFields(toggle);
    toggle.Setter("isOn", FieldForm::Bool, [](W::Toggle& t, const FieldValue& v) { t.SetIsOnWithoutNotify(v.flag); });
    auto slider = components.Add<W::Slider>("Slider");
    SelectableFields(slider);
    // The JSON builder goes through members in name order, so maxValue and minValue are set before
    // value wherever they stand in the file.
    slider.Field("minValue", &W::Slider::minValue)
        .Field("maxValue", &W::Slider::maxValue)
        .Field("wholeNumbers", &W::Slider::wholeNumbers)
        // The bar is optional (a slider the player drags may show none); when set it lies in the slider's tree.
        .CustomLink(
            "fillImage",
            [](W::Slider& slider, Engine::GameObject& target) -> std::string {
                auto* image = target.GetComponent<W::Image>();
                if (!image) return "carries no such component";
                slider.fillImage = image;
                return {};
            },
            [](const W::Slider& slider) {
                if (!slider.fillImage) return true;
                // Climbs from the image towards the top of the tree. An image on the slider's own
                // object passes too, since the climb starts at the image itself.
                for (const Engine::Transform* t = &slider.fillImage->transform(); t; t = t->parent())
                    if (t == &slider.transform()) return true;
                return false;
            })
        .Setter("value", FieldForm::Number, [](W::Slider& s, const FieldValue& v) { s.SetValueWithoutNotify(static_cast<float>(v.number)); });
    auto input = components.Add<W::InputField>("InputField");
    SelectableFields(input);
    input.Field("characterLimit", &W::InputField::characterLimit)
        .Setter("text", FieldForm::Text, [](W::InputField& f, const FieldValue& v) { f.SetTextWithoutNotify(v.text); });

    components.Add<W::ScrollRect>("ScrollRect")
        .Field("movementType", &W::ScrollRect::movementType)
        .Field("horizontal", &W::ScrollRect::horizontal)
        .Field("vertical", &W::ScrollRect::vertical)
        .Reference("content", &W::ScrollRect::content);
    components.Add<W::Mask>("Mask").Field("showMaskGraphic", &W::Mask::showMaskGraphic);
    components.Add<W::LayoutGroup>("LayoutGroup")
        .Field("verticalStack", &W::LayoutGroup::verticalStack)
        .Field("spacing", &W::LayoutGroup::spacing)
        .Field("fitContent", &W::LayoutGroup::fitContent)
        .Setter("padding", FieldForm::Color, [](W::LayoutGroup& g, const FieldValue& v) { g.padding = PaddingOf(v); });
    components.Add<W::GridLayoutGroup>("GridLayoutGroup")
        .Field("startCorner", &W::GridLayoutGroup::startCorner)
        .Field("cellSize", &W::GridLayoutGroup::cellSize)
        .Field("spacing", &W::GridLayoutGroup::spacing)
        .Field("constraintCount", &W::GridLayoutGroup::constraintCount)
        .Setter("padding", FieldForm::Color, [](W::GridLayoutGroup& g, const FieldValue& v) { g.padding = PaddingOf(v); });
    components.Add<W::LayoutElement>("LayoutElement")
        .Field("preferredWidth", &W::LayoutElement::preferredWidth)
        .Field("preferredHeight", &W::LayoutElement::preferredHeight)
        .Field("flexibleWidth", &W::LayoutElement::flexibleWidth);
    components.Add<W::ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &W::ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &W::ContentSizeFitter::verticalFit);
    components.Add<W::Canvas>("Canvas")
        .Field("renderMode", &W::Canvas::renderMode)
        .Field("sortingOrder", &W::Canvas::sortingOrder)
        .Field("overrideSorting", &W::Canvas::overrideSorting);
    components.Add<W::CanvasGroup>("CanvasGroup")
        .Field("alpha", &W::CanvasGroup::alpha)
        .Field("interactable", &W::CanvasGroup::interactable)
        .Field("blocksRaycasts", &W::CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &W::CanvasGroup::ignoreParentGroups);
    components.Add<W::CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &W::CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &W::CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &W::CanvasScaler::matchWidthOrHeight);
    components.Add<AdapterCanvasScaler>("AdapterCanvasScaler");
    components.Add<LocalizedText>("LocalizedText").Field("key", &LocalizedText::key);
}

namespace {
// Gives "Root/A/B" for an object B two levels down and just "Root" for the root itself. The climb
// ends at root even when root has a parent of its own.
std::string PathOf(const Engine::GameObject& object, const Engine::GameObject& root) {
    std::string path = object.name();
    for (const Engine::Transform* node = object.transform().parent(); node && &object != &root; node = node->parent()) {
        path = node->gameObject().name() + "/" + path;
        if (&node->gameObject() == &root) break;
    }
    return path;
}

// Searches depth first below root, without testing root itself. A match deep under the first child
// therefore wins over a second child of the same name. Destroyed objects are skipped with all that
// lies below them.
const Engine::GameObject* FindNamed(const Engine::Transform& root, std::string_view name) {
    for (const Engine::Transform* child : root.children()) {
        if (child->gameObject().IsDestroyed()) continue;
        if (child->gameObject().name() == name) return &child->gameObject();
        if (const Engine::GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// Tests one object against each registered kind, then does the same for its children. root is
// passed along unchanged because PathOf needs it for the messages.
void Check(const TemplateComponents& components, Engine::GameObject& object, Engine::GameObject& root, std::vector<std::string>& out) {
    for (const auto& [name, kind] : components.Kinds()) {
        Engine::Component* component = kind.find(object);
        if (!component) continue;
        // Each link resolves by its own rule: a slider without a fillImage passes, for example,
        // but one whose image lies outside its tree is reported.
        for (const auto& [linkName, link] : kind.links)
            if (!link.resolves(*component)) out.push_back(PathOf(object, root) + ": " + name + "." + linkName + ": leads to nothing");
        // These objects are looked up by name at any depth below this one. Only the first match is
        // examined, so it is the one that must carry the component.
        for (const auto& named : kind.named) {
            const Engine::GameObject* found = FindNamed(object.transform(), named.name);
            if (!found)
                out.push_back(PathOf(object, root) + ": " + name + ": no object named \"" + named.name + "\"");
            else if (!named.carries(*found))
                out.push_back(PathOf(object, root) + ": " + name + ": \"" + named.name + "\" carries no " + named.what);
        }
    }
    for (Engine::Transform* child : object.transform().children())
        if (!child->gameObject().IsDestroyed()) Check(components, child->gameObject(), root, out);
}
} // namespace

// An empty result means that no link or named object was found missing.
std::vector<std::string> MissingLinks(const TemplateComponents& components, Engine::GameObject& root) {
    std::vector<std::string> out;
    Check(components, root, root, out);
    return out;
}

} // namespace Halvrek::Client::UI
