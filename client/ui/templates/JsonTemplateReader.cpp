/*
 * Turns the JSON text of a template into a function that builds its object tree under a given
 * root. ReadTemplateJson parses the text, builds it once in a throwaway world to find errors and
 * returns a builder that replays the same parsed document. Within a build, Node creates objects
 * and components and queues the links, which Links resolves once the whole tree stands. A problem
 * on the way throws a Refusal, which ends that build and becomes an error line. JsonTemplateReader
 * wraps this for downloadable assets, AddBuiltInTemplates for the files that TemplateFiles picked
 * out.
 */
#include "client/ui/templates/JsonTemplateReader.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::UI {

using Json = nlohmann::json;

namespace {

// Carries one finished message out of any depth of the recursion. It derives from nothing, so a
// catch of std::exception would not stop it; callers of Build catch it by this type.
struct Refusal {
    std::string text;
};

// A link read from the file but not set yet. Its pointers lead into the object tree and the
// component table, so both must stay in place until Links has run.
struct PendingLink {
    Engine::Component* owner;
    const ComponentKind::Link* link;
    Engine::GameObject* from;
    std::string path;  // of the owner's object, for messages
    std::string where; // "<Component>.links.<name>"
    std::string target;
};

// Serves one build: Node on the root first, then Links once. file_ is only a view, so the text
// behind it must outlive the builder.
class Builder {
public:
    Builder(std::string_view file, const TemplateComponents& components, Engine::GameObject& root)
        : file_(file), components_(&components), root_(&root) {}

    void Node(const Json& node, Engine::GameObject& object, const std::string& path) {
        if (!node.is_object()) Fail(path, "", "an object is expected");
        // nlohmann::json keeps members sorted by name, so they are handled in that order and not
        // the file's: children are built before the components of their parent, and of several
        // errors the first in name order is reported.
        for (const auto& [member, value] : node.items()) {
            if (member == "name") {
                // Only checked here: a child was named when its parent created it, and the root
                // keeps the name its caller gave it.
                if (!value.is_string()) Fail(path, "name", "a text is expected");
            } else if (member == "active") {
                if (!value.is_boolean()) Fail(path, "active", "true or false is expected");
            } else if (member == "rect") {
                Rect(value, object, path);
            } else if (member == "place") {
                Place(value, object, path);
            } else if (member == "components") {
                if (!value.is_array()) Fail(path, "components", "a list is expected");
                for (size_t i = 0; i < value.size(); ++i) Component(value[i], object, path, i);
            } else if (member == "children") {
                if (!value.is_array()) Fail(path, "children", "a list is expected");
                for (size_t i = 0; i < value.size(); ++i) {
                    const Json& child = value[i];
                    if (!child.is_object()) Fail(path, "children[" + std::to_string(i) + "]", "an object is expected");
                    auto name = child.find("name");
                    if (name == child.end() || !name->is_string() || name->get<std::string>().empty())
                        Fail(path, "children[" + std::to_string(i) + "].name", "a child needs a name");
                    const std::string childName = name->get<std::string>();
                    // Resolve splits targets at '/', so a link could never reach a name with a
                    // slash in it.
                    if (childName.find('/') != std::string::npos) Fail(path, "children[" + std::to_string(i) + "].name", "a name holds no '/'");
                    // A child gets a rectangle unless it says "rect": false. A missing rect, true
                    // or an object all give a UI object; a value of another kind does too, and
                    // Rect then refuses it.
                    const bool rect = !child.contains("rect") || !child["rect"].is_boolean() || child["rect"].get<bool>();
                    Engine::GameObject& created =
                        rect ? object.world().CreateUIObject(childName) : object.world().CreateGameObject(childName);
                    created.transform().SetParent(&object.transform());
                    Node(child, created, path + "/" + childName);
                }
            } else {
                Fail(path, member, "unknown member");
            }
        }
        // Left to the end, after the children and components are in place. The loop above has
        // already proved the value a boolean, so get cannot throw.
        if (auto active = node.find("active"); active != node.end()) object.SetActive(active->get<bool>());
    }

    // Runs after the whole tree is built, so a link may point to an object that comes later in the
    // file or lies in another branch.
    void Links() {
        for (const PendingLink& pending : links_) {
            Engine::GameObject* target = Resolve(*pending.from, pending.target);
            if (!target) Fail(pending.path, pending.where, "no object \"" + pending.target + "\"");
            // The setter answers with an empty text on success, or with the end of a sentence that
            // starts with the target, such as: "Fill" carries no such component.
            const std::string problem = pending.link->set(*pending.owner, *target);
            if (!problem.empty()) Fail(pending.path, pending.where, "\"" + pending.target + "\" " + problem);
        }
    }

private:
    [[noreturn]] void Fail(const std::string& path, const std::string& field, const std::string& problem) const {
        throw Refusal{std::string(file_) + ": " + path + (field.empty() ? "" : ": " + field) + ": " + problem};
    }

    // Reads an array of min to max numbers into out. On false, out may hold leftovers or a part of
    // the array, so callers use it only after true.
    static bool Numbers(const Json& value, size_t min, size_t max, std::vector<double>& out) {
        if (!value.is_array() || value.size() < min || value.size() > max) return false;
        out.clear();
        for (const Json& n : value) {
            if (!n.is_number()) return false;
            out.push_back(n.get<double>());
        }
        return true;
    }

    void Rect(const Json& rect, Engine::GameObject& object, const std::string& path) {
        if (rect.is_boolean()) {
            // false: a plain object (a child only; the store makes every root with a rectangle).
            if (!rect.get<bool>() && dynamic_cast<Engine::RectTransform*>(&object.transform()))
                Fail(path, "rect", "a template's root has a rectangle");
            return;
        }
        if (!rect.is_object()) Fail(path, "rect", "an object or false is expected");
        auto* place = dynamic_cast<Engine::RectTransform*>(&object.transform());
        if (!place) Fail(path, "rect", "the object has no rectangle");
        std::vector<double> n;
        for (const auto& [member, value] : rect.items()) {
            if (!Numbers(value, 2, 2, n)) Fail(path, "rect." + member, "[x, y] is expected");
            const Engine::Vector2 v{static_cast<float>(n[0]), static_cast<float>(n[1])};
            if (member == "position")
                place->SetAnchoredPosition(v);
            else if (member == "size")
                place->sizeDelta = v;
            else if (member == "pivot")
                place->pivot = v;
            else if (member == "scale")
                place->SetLocalScale({v.x, v.y, 1});
            else
                Fail(path, "rect." + member, "unknown member");
        }
    }

    // A plain object's local placement: [x, y, z] triples, the rotation in Euler degrees.
    void Place(const Json& place, Engine::GameObject& object, const std::string& path) {
        if (!place.is_object()) Fail(path, "place", "an object is expected");
        // Children have a rectangle by default, so a child that uses place must also say "rect":
        // false; otherwise it is refused here.
        if (dynamic_cast<Engine::RectTransform*>(&object.transform())) Fail(path, "place", "an object with a rectangle is placed by its rect");
        std::vector<double> n;
        for (const auto& [member, value] : place.items()) {
            if (!Numbers(value, 3, 3, n)) Fail(path, "place." + member, "[x, y, z] is expected");
            const Engine::Vector3 v{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])};
            if (member == "position")
                object.transform().SetLocalPosition(v);
            else if (member == "scale")
                object.transform().SetLocalScale(v);
            else if (member == "rotation")
                object.transform().SetLocalEulerAngles(v);
            else
                Fail(path, "place." + member, "unknown member");
        }
    }

    // Adds one component and applies its members through the ComponentKind found for its type.
    // Fields are set at once, while links wait in links_ until the tree is complete.
    void Component(const Json& entry, Engine::GameObject& object, const std::string& path, size_t index) {
        const std::string at = "components[" + std::to_string(index) + "]";
        if (!entry.is_object()) Fail(path, at, "an object is expected");
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) Fail(path, at + ".type", "a component type is expected");
        const std::string typeName = type->get<std::string>();
        const ComponentKind* kind = components_->Find(typeName);
        if (!kind) Fail(path, at, "unknown component \"" + typeName + "\"");
        if (kind->find(object)) Fail(path, typeName, "the object carries one already");
        Engine::Component& component = kind->add(object);
        for (const auto& [member, value] : entry.items()) {
            if (member == "type") continue;
            if (member == "enabled") {
                // A component that starts switched off (a mark its view turns on when it applies).
                if (!value.is_boolean()) Fail(path, typeName + ".enabled", "true or false is expected");
                component.SetEnabled(value.get<bool>());
                continue;
            }
            if (member == "links") {
                if (!value.is_object()) Fail(path, typeName + ".links", "an object is expected");
                for (const auto& [linkName, target] : value.items()) {
                    auto link = kind->links.find(linkName);
                    if (link == kind->links.end()) Fail(path, typeName + ".links." + linkName, "unknown link");
                    const std::string where = typeName + ".links." + linkName;
                    if (link->second.list) {
                        if (!target.is_array() || target.empty()) Fail(path, where, "a list of paths is expected");
                        for (const Json& each : target) {
                            if (!each.is_string()) Fail(path, where, "a list of paths is expected");
                            // Each path in a list becomes a link of its own, so Links calls the
                            // same setter once per target, in list order.
                            links_.push_back({&component, &link->second, &object, path, where, each.get<std::string>()});
                        }
                        continue;
                    }
                    if (!target.is_string()) Fail(path, where, "a path is expected");
                    links_.push_back({&component, &link->second, &object, path, where, target.get<std::string>()});
                }
                continue;
            }
            auto field = kind->fields.find(member);
            if (field == kind->fields.end()) Fail(path, typeName + "." + member, "unknown field");
            FieldValue v;
            bool ok = false;
            // The form decides which JSON value is accepted and which member of FieldValue carries
            // it. Nothing is rounded or read out of a text: for an Integer field 3 passes, but 3.0
            // and "3" are refused, while a Number field takes both 3 and 3.0.
            switch (field->second.form) {
                case FieldForm::Bool:
                    ok = value.is_boolean();
                    if (ok) v.flag = value.get<bool>();
                    break;
                case FieldForm::Integer:
                    ok = value.is_number_integer();
                    if (ok) v.number = static_cast<double>(value.get<long long>());
                    break;
                case FieldForm::Number:
                    ok = value.is_number();
                    if (ok) v.number = value.get<double>();
                    break;
                case FieldForm::Text:
                    ok = value.is_string();
                    if (ok) v.text = value.get<std::string>();
                    break;
                case FieldForm::Vector2: ok = Numbers(value, 2, 2, v.numbers); break;
                case FieldForm::Color: ok = Numbers(value, 3, 4, v.numbers); break;
            }
            if (!ok) Fail(path, typeName + "." + member, std::string(FieldFormName(field->second.form)) + " is expected");
            // The check is optional and sees the converted value before set does, so a refused
            // value never reaches the component.
            if (field->second.check)
                if (std::string why = field->second.check(v); !why.empty()) Fail(path, typeName + "." + member, why);
            field->second.set(component, v);
        }
    }

    // "A/B" below the object, "." the object itself, ".." its parent, "/A/B" below the template's root.
    Engine::GameObject* Resolve(Engine::GameObject& from, const std::string& target) const {
        // Walks the path part by part. From Root/A, "../B/C" steps up to Root, then down to B and
        // on to C. A part that finds no object makes node null, which ends the loop and lets Links
        // report the target.
        Engine::GameObject* node = &from;
        std::string_view rest = target;
        if (rest.starts_with('/')) {
            node = root_;
            rest.remove_prefix(1);
        }
        while (node && !rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            // Empty parts count like ".", so "A//B" reads as "A/B" and a lone "/" gives the root
            // itself.
            if (part == "." || part.empty()) continue;
            if (part == "..") {
                // Stops at the template's root, since a root placed in a live world may have a
                // parent that does not belong to the template.
                if (node == root_) return nullptr;
                node = node->transform().parent() ? &node->transform().parent()->gameObject() : nullptr;
                continue;
            }
            Engine::GameObject* next = nullptr;
            for (Engine::Transform* child : node->transform().children())
                if (child->gameObject().name() == part) {
                    // The first child with the name wins, so a path cannot reach a later sibling
                    // of the same name.
                    next = &child->gameObject();
                    break;
                }
            node = next;
        }
        return node;
    }

    std::string_view file_;
    const TemplateComponents* components_;
    Engine::GameObject* root_;
    std::vector<PendingLink> links_;
};

// Builds the tree under the root; throws Refusal.
void Build(std::string_view file, const Json& document, const TemplateComponents& components, Engine::GameObject& root) {
    if (!document.is_object()) throw Refusal{std::string(file) + ": the file holds no object"};
    // "template" is accepted but not read in this function; any other extra member is refused, so
    // a misspelt "root" is reported by name.
    for (const auto& [member, value] : document.items())
        if (member != "root" && member != "template") throw Refusal{std::string(file) + ": " + member + ": unknown member"};
    auto node = document.find("root");
    if (node == document.end()) throw Refusal{std::string(file) + ": root: missing"};
    Builder builder(file, components, root);
    builder.Node(*node, root, root.name());
    builder.Links();
}

} // namespace

// Checks a template by building it and hands back a builder, or an empty function with the reason
// in error. The builder shares the parsed document, so its copies do not parse again, but it
// refers to components without owning it: the caller must keep the table alive as long as the
// builder.
TemplateBuilder ReadTemplateJson(std::string_view file, std::string_view text, const TemplateComponents& components, std::string& error) {
    auto document = std::make_shared<Json>();
    try {
        *document = Halvrek::Engine::ParseJson(text);
    } catch (const Json::parse_error& e) {
        error = std::string(file) + ": not JSON: " + e.what();
        return {};
    }
    // Built once aside, in a world that never runs, so that a refusal leaves nothing behind.
    Tasks::FrameLoop idle;
    Engine::World aside(idle);
    const std::string fileName(file);
    try {
        const std::string stem = [&] {
            std::string name(file);
            // "client/templates/UI/ModalPanel.json" becomes "ModalPanel.json" and then
            // "ModalPanel". This names the trial root and so opens the object paths in messages.
            if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
            if (const auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
            return name;
        }();
        Engine::GameObject& root = aside.CreateUIObject(stem);
        Build(fileName, *document, components, root);
    } catch (const Refusal& refusal) {
        error = refusal.text;
        return {};
    }
    error.clear();
    return [document, fileName, &components](Engine::GameObject& root) {
        try {
            Build(fileName, *document, components, root);
        } catch (const Refusal& refusal) {
            // Cannot happen after the check; logged rather than thrown into the store.
            Log::EngineLog::Error(refusal.text);
        }
    };
}

TemplatesProvider::TemplateReader JsonTemplateReader(std::shared_ptr<const TemplateComponents> components) {
    return [components](const Asset& asset) -> TemplateBuilder {
        std::string error;
        TemplateBuilder builder = ReadTemplateJson(asset.key + ".json", asset.bytes, *components, error);
        if (!builder) {
            Log::EngineLog::Error("Template refused: " + error);
            return {};
        }
        // The builder reads the table; the reader's copy keeps it alive as long as the builder lives.
        return [builder, components](Engine::GameObject& root) { builder(root); };
    };
}

std::vector<TemplateFile> TemplateFiles(const std::vector<std::pair<std::string_view, std::string_view>>& files) {
    std::vector<TemplateFile> out;
    for (const auto& [path, text] : files) {
        for (const std::string_view folder : {BuiltInTemplatesFolder, DownloadableTemplatesFolder}) {
            if (!path.starts_with(folder) || !path.ends_with(".json")) continue;
            // Cuts off the folder in front and the 5 characters of ".json" at the end.
            // "client/templates/UI/ModalPanel.json" has 35 characters; less 17 and 5, the 13 of
            // "UI/ModalPanel" remain.
            std::string key(path.substr(folder.size(), path.size() - folder.size() - 5));
            out.push_back({std::move(key), std::string(path), text, folder == BuiltInTemplatesFolder});
        }
    }
    return out;
}

// Goes on after a refusal, so one run can report several bad files and still add the good ones.
// The stored builders refer to components, which must therefore outlive their use in the store.
std::vector<std::string> AddBuiltInTemplates(Halvrek::UI::TemplateStore& store, const std::vector<TemplateFile>& files,
                                             const TemplateComponents& components) {
    std::vector<std::string> errors;
    for (const TemplateFile& file : files) {
        if (!file.builtIn) continue;
        if (!Halvrek::UI::TemplateStore::IsBuiltInKey(file.key)) {
            errors.push_back(file.path + ": \"" + file.key + "\" is not a built-in template's key");
            continue;
        }
        // Asked before reading, so a template the store already holds is not replaced and its file
        // is not even parsed.
        if (store.Contains(file.key)) continue;
        std::string error;
        TemplateBuilder builder = ReadTemplateJson(file.path, file.text, components, error);
        if (!builder)
            errors.push_back(error);
        else
            store.Add(file.key, Halvrek::UI::TemplateSource::BuiltIn, builder);
    }
    return errors;
}

} // namespace Halvrek::Client::UI
