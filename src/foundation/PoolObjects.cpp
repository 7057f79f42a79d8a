/*
 * Backs the typed Get and Release of the pool with lookups keyed by a component's runtime class,
 * and turns the JSON asset into template objects. A request goes to TakeIdle first, and MakeCopy
 * instantiates from the asset's entries only when that yields nothing; a copy joins a queue once
 * Init or a release enqueues it. Builders must be registered before the asset is first loaded, or
 * its entries stay without a template. The asset, the queues and both holder objects sit in one
 * lazily made state that a reset drops together.
 */
#include "foundation/PoolObjects.h"

#include "engine/Resettable.h"
#include "engine/Resources.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <unordered_map>

namespace Marvolt {

namespace {

const engine::Vector3 FarAway{1000, 1000, 0};

// A function-local static, so code that registers during static initialisation finds the map
// already built. It stays outside PoolState, so registrations survive a reset.
std::map<std::string, PoolObjects::TemplateBuilder>& Templates() {
    static std::map<std::string, PoolObjects::TemplateBuilder> templates;
    return templates;
}

struct PoolState {
    std::unique_ptr<PoolObjects> instance;
    engine::Ref<engine::GameObject> pool;
    engine::Ref<engine::GameObject> templateHolder;
    // Templates asked for by name (LoadTemplate), each built once.
    std::map<std::string, engine::Ref<engine::GameObject>> loaded;
    // Idle objects by their exact class; exists from the first use, before (and without) Init.
    std::unordered_map<std::type_index, detail::PoolQueue> queues;
};

// Kept apart from S() so that the reset callback can empty the slot without creating a new state
// on the way.
std::optional<PoolState>& StateSlot() {
    static std::optional<PoolState> state;
    return state;
}

PoolState& S() {
    auto& slot = StateSlot();
    if (!slot) {
        slot.emplace();
        engine::Resettable::Register([] { StateSlot().reset(); });
    }
    return *slot;
}

engine::Transform* TemplateHolder() {
    PoolState& s = S();
    if (!s.templateHolder) {
        auto* go = engine::GameObject::Create("PoolTemplates", nullptr, false);
        engine::DontDestroyOnLoad(go);
        go->transform()->SetPosition(FarAway);
        s.templateHolder = go;
    }
    return s.templateHolder->transform();
}

// Runs the builder on every call and caches nothing. LoadTemplate keeps its result by name, while
// each mention in the asset gets a template object of its own.
engine::Ref<engine::GameObject> BuildTemplate(const std::string& name) {
    auto it = Templates().find(name);
    if (it == Templates().end()) {
        engine::Log::Warning("Template " + name + " is not registered");
        return nullptr;
    }
    engine::GameObject* go = it->second(TemplateHolder());
    if (!go)
        engine::Log::Warning("Template " + name + " could not be built");
    return go;
}

engine::Ref<engine::GameObject> TemplateFromJson(const nlohmann::json& value, const std::string& where) {
    if (value.is_null())
        return nullptr;
    if (!value.is_string()) {
        engine::Log::Warning(std::string(PoolObjects::AssetName) + ": " + where + " is not a template name");
        return nullptr;
    }
    return BuildTemplate(value.get<std::string>());
}

// Entries that give no template are dropped, so positions can shift: three names with the middle
// one unregistered give a list of two.
void ListFromJson(const nlohmann::json& json, const char* key,
                  std::vector<engine::Ref<engine::GameObject>>& list) {
    auto it = json.find(key);
    if (it == json.end())
        return;
    if (!it->is_array()) {
        engine::Log::Warning(std::string(PoolObjects::AssetName) + ": " + key + " is not a list");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i)
        if (auto t = TemplateFromJson((*it)[i], std::string(key) + "[" + std::to_string(i) + "]"))
            list.push_back(t);
}

} // namespace

void PoolObjects::RegisterTemplate(const std::string& name, TemplateBuilder build) {
    Templates()[name] = std::move(build);
}

bool PoolObjects::IsTemplateRegistered(const std::string& name) { return Templates().count(name) > 0; }

engine::GameObject* PoolObjects::LoadTemplate(const std::string& name) {
    // The builder may itself call LoadTemplate; std::map keeps this reference valid while other
    // names are inserted. A failed build leaves the slot null, so the next request tries again.
    engine::Ref<engine::GameObject>& slot = S().loaded[name];
    if (!slot || slot->IsDestroyPending())
        slot = BuildTemplate(name);
    return slot.get();
}

PoolObjects& PoolObjects::Instance() {
    PoolState& s = S();
    if (!s.instance) {
        std::optional<nlohmann::json> json;
        if (engine::Resources::Exists(AssetName))
            json = engine::Resources::LoadJson(AssetName);
        if (json && json->is_object()) {
            s.instance = FromJson(*json);
        } else {
            if (json)
                engine::Log::Warning(std::string(AssetName) + " is not an object");
            // Installing an empty asset also stops later calls from trying to load again.
            s.instance = std::make_unique<PoolObjects>();
            engine::Log::Info("Created new PoolObjects");
        }
    }
    return *s.instance;
}

// Destroys the previous asset, so references from Instance() end here. The queues stay as they
// are; passing null makes the next Instance() load again.
void PoolObjects::SetInstance(std::unique_ptr<PoolObjects> asset) { S().instance = std::move(asset); }

std::unique_ptr<PoolObjects> PoolObjects::FromJson(const nlohmann::json& json) {
    auto asset = std::make_unique<PoolObjects>();
    if (!json.is_object())
        return asset;
    if (auto it = json.find("objects"); it != json.end()) {
        if (!it->is_array()) {
            engine::Log::Warning(std::string(AssetName) + ": objects is not a list");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& e = (*it)[i];
                ItemPool item;
                const std::string where = "objects[" + std::to_string(i) + "]";
                if (!e.is_object()) {
                    engine::Log::Warning(std::string(AssetName) + ": " + where + " is not an entry");
                } else {
                    if (auto c = e.find("count"); c != e.end()) {
                        // A JSON number such as 2.0 is a float and is refused here; the count then
                        // stays 0 and Init makes no copy.
                        if (c->is_number_integer())
                            item.count = c->get<int>();
                        else
                            engine::Log::Warning(std::string(AssetName) + ": " + where +
                                                 ".count is not a whole number");
                    }
                    if (auto t = e.find("template"); t != e.end()) {
                        if (t->is_string())
                            item.name = t->get<std::string>();
                        item.prefab = TemplateFromJson(*t, where + ".template");
                    }
                }
                // Malformed entries are added too, so indexes match the JSON list; their null
                // prefab makes Init log an error and go on.
                asset->objects.push_back(std::move(item));
            }
        }
    }
    ListFromJson(json, "WindowList", asset->WindowList);
    ListFromJson(json, "PopupList", asset->PopupList);
    if (auto it = json.find("NewComics"); it != json.end())
        asset->NewComics = TemplateFromJson(*it, "NewComics");
    return asset;
}

engine::GameObject* PoolObjects::poolGameObject() {
    PoolState& s = S();
    if (!s.pool) {
        auto* go = engine::GameObject::Create("Pool");
        engine::DontDestroyOnLoad(go);
        go->transform()->SetPosition(FarAway);
        s.pool = go;
    }
    return s.pool.get();
}

engine::Transform* PoolObjects::poolTransform() { return poolGameObject()->transform(); }

void PoolObjects::Init(const std::function<void()>& complete) {
    engine::Transform* pool = poolTransform();
    for (const ItemPool& item : objects) {
        engine::GameObject* prefab = item.prefab.get();
        if (!prefab) {
            engine::Log::Error("Object is missing");
            continue;
        }
        if (item.count <= 0)
            continue;
        engine::GameObject* copy = engine::Instantiate(prefab, pool, false);
        if (!copy)
            continue;
        copy->transform()->SetLocalPosition({0, 0, 0});
        auto* poolable = copy->GetComponent<IPoolable>();
        if (!poolable) {
            engine::Log::Warning("Template " + item.name + " has no poolable component");
            // Without a poolable component nothing could ever hand this copy out, so it must not
            // stay under the pool object.
            engine::Destroy(copy);
            continue;
        }
        Enqueue(dynamic_cast<engine::Component*>(poolable));
    }
    if (complete)
        complete();
}

// Makes an empty queue for a class not seen before. Growth of the unordered_map does not move its
// elements, so a held queue reference stays valid until a reset.
PoolObjects::Queue& PoolObjects::QueueOf(const std::type_info& type) {
    return S().queues[std::type_index(type)];
}

bool PoolObjects::IsIdle(const Queue& queue, const engine::Component* component) {
    for (const Idle& idle : queue)
        if (idle.id == component->InstanceId() && idle.object.get() == component)
            return true;
    return false;
}

int PoolObjects::IdleCount(const std::type_info& type) {
    int n = 0;
    for (const Idle& idle : QueueOf(type))
        if (idle.object)
            ++n;
    return n;
}

// Scans from the oldest entry. With A destroyed, B refusing CanUse and C usable, A is erased, C is
// removed and returned, and B stays in front, to be asked first next time.
engine::Component* PoolObjects::TakeIdle(const std::type_info& type) {
    Queue& queue = QueueOf(type);
    for (auto it = queue.begin(); it != queue.end();) {
        engine::Component* c = it->object.get();
        if (!c || c->IsDestroyPending()) {
            it = queue.erase(it); // destroyed while idle: gone from the pool
            continue;
        }
        if (dynamic_cast<IPoolable*>(c)->CanUse()) {
            queue.erase(it);
            return c;
        }
        ++it; // not usable yet: it waits in the pool for a later Get
    }
    return nullptr;
}

// Ignores an entry's count, so one with count 0 still serves as a source. The copy goes straight
// to the caller and enters no queue until it is released.
engine::Component* PoolObjects::MakeCopy(const std::type_info& type) {
    for (const ItemPool& item : Instance().objects) {
        engine::GameObject* prefab = item.prefab.get();
        if (!prefab)
            continue;
        for (const auto& c : prefab->components()) {
            const engine::Component& component = *c;
            // Exact class, not a base: queues use the same key, so a derived component would later
            // be released into a different queue than the one searched for this type.
            if (component.IsDestroyPending() || typeid(component) != type)
                continue;
            engine::GameObject* copy = engine::Instantiate(prefab, poolTransform(), false);
            if (!copy)
                return nullptr;
            copy->transform()->SetLocalPosition({0, 0, 0});
            // The match above belongs to the template, so the copy's own component has to be found
            // again.
            for (const auto& cc : copy->components())
                if (engine::Component* made = cc.get(); typeid(*made) == type)
                    return made;
            return nullptr;
        }
    }
    return nullptr;
}

// The component must be non-null, implement IPoolable (TakeIdle uses that cast unchecked) and not
// be queued yet; callers ensure this.
void PoolObjects::Enqueue(engine::Component* component) {
    QueueOf(typeid(*component)).push_back({component, component->InstanceId()});
}

// For ItemPool the raw name "N7Marvolt8ItemPoolE" becomes "Marvolt::ItemPool". The demangler
// allocates with malloc, hence std::free; if it fails, the raw name is returned.
std::string PoolObjects::TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

void PoolObjects::Release(engine::GameObject* go) {
    if (!go || go->IsDestroyPending())
        return;
    auto* poolable = go->GetComponent<IPoolable>();
    if (!poolable)
        return;
    auto* component = dynamic_cast<engine::Component*>(poolable);
    if (IsIdle(QueueOf(typeid(*component)), component)) {
        engine::Log::Warning("Object is already in the pool: " + TypeName(typeid(*component)));
        return;
    }
    // Queued before the callback, so a nested release from OnReturnToPool finds the object idle
    // and stops instead of queueing it twice.
    Enqueue(component);
    poolable->OnReturnToPool();
    // OnReturnToPool may destroy the object. Its queue entry is then left behind, and TakeIdle
    // erases it when it gets there.
    if (!component->IsDestroyPending()) {
        engine::Transform* t = component->transform();
        t->SetParent(poolTransform(), true);
        t->SetLocalPosition({0, 0, 0});
    }
}

} // namespace Marvolt
