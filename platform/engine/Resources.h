#pragma once
// Built-in resources: assets of any type registered under a path ("Folder/Name"). A load answers the
// asset when one of the asked type is at the path, none otherwise; LoadAll lists a folder in path order.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Halvrek::Engine {

class Resources {
public:
    template <class T>
    void Register(std::string path, std::shared_ptr<const T> asset) {
        entries_[std::move(path)] = {std::type_index(typeid(T)), std::move(asset)};
    }
    // Takes the asset at the path out; a later load there answers none.
    void Remove(const std::string& path) { entries_.erase(path); }
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> Load(const std::string& path) const {
        auto it = entries_.find(path);
        if (it == entries_.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<const T>(it->second.asset);
    }
    // Every asset of the type under the folder (at any depth), sorted by path.
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<const T>> LoadAll(const std::string& folder) const {
        std::vector<std::shared_ptr<const T>> out;
        const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
            if (it->second.type == std::type_index(typeid(T))) out.push_back(std::static_pointer_cast<const T>(it->second.asset));
        return out;
    }

private:
    struct Entry {
        std::type_index type = typeid(void);
        std::shared_ptr<const void> asset;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace Halvrek::Engine
