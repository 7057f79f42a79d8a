#pragma once
// Data assets read once by name from a folder of JSON files and kept for the run (animation
// clips, animator controllers, skeletons). A missing or malformed asset logs one warning,
// "The <kind> <name> is missing" or "The <kind> <name> is malformed: <why>", and is
// remembered as absent. The cache is emptied between tests.

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

template <class T> class JsonAssetCache {
public:
    // parse(name, json, &error) -> std::optional<T>; fallback(name) -> std::optional<T> stands in
    // for an asset that could not be read (none: the result is null).
    template <class Parse, class Fallback>
    static std::shared_ptr<const T> Load(const std::string& folder, const char* kind, const std::string& name,
                                         Parse&& parse, Fallback&& fallback) {
        auto& cache = Cache();
        if (auto it = cache.find(name); it != cache.end())
            return it->second;
        if (cache.empty())
            Resettable::Register([] { Cache().clear(); });
        std::optional<T> parsed;
        if (auto json = Resources::LoadJson(folder + "/" + name)) {
            std::string error;
            parsed = parse(name, *json, &error);
            if (!parsed)
                Log::Warning(std::string("The ") + kind + " " + name + " is malformed: " + error);
        } else {
            Log::Warning(std::string("The ") + kind + " " + name + " is missing");
        }
        if (!parsed)
            parsed = fallback(name);
        std::shared_ptr<const T> value = parsed ? std::make_shared<const T>(std::move(*parsed)) : nullptr;
        cache[name] = value;
        return value;
    }

    template <class Parse>
    static std::shared_ptr<const T> Load(const std::string& folder, const char* kind, const std::string& name,
                                         Parse&& parse) {
        return Load(folder, kind, name, std::forward<Parse>(parse),
                    [](const std::string&) { return std::optional<T>(); });
    }

private:
    static std::map<std::string, std::shared_ptr<const T>>& Cache() {
        static std::map<std::string, std::shared_ptr<const T>> cache;
        return cache;
    }
};

} // namespace engine
