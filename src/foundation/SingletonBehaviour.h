#pragma once
// The one scene component of a type: found in the scene or created on first use, and kept
// across scene loads when created here. Once the application has started quitting the
// lookup gives null, so shutdown callbacks must accept a missing singleton. A test can
// reset every such singleton (the engine's reset registry forgets the cache and the flag).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "engine/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Marvolt {

namespace detail {
// The simple class name of a type: no namespace, no template arguments.
inline std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (auto angle = name.find('<'); angle != std::string::npos)
        name.erase(angle);
    if (auto colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}
} // namespace detail

template <class T> class SingletonBehaviour : public engine::Component {
public:
    static T* MInstance() {
        auto& s = State();
        if (s.closing)
            return nullptr;
        if (T* cached = s.instance.get(); cached && !cached->IsDestroyPending())
            return cached;

        const std::string name = ClassName();
        std::vector<T*> found;
        for (T* t : engine::FindObjectsOfType<T>())
            if (t->gameObject() && !t->gameObject()->IsDestroyPending())
                found.push_back(t);
        if (found.size() == 1) {
            found.front()->gameObject()->SetName(name);
            s.instance = found.front();
            return found.front();
        }
        if (found.size() > 1) {
            engine::Log::Error("You have more than one " + name +
                               " in the scene. You only need 1, it's a singleton!");
            for (T* t : found)
                engine::Destroy(t->gameObject());
        }
        // Built inactive so that the cache is set before the component's Awake runs.
        auto* go = engine::GameObject::Create(name, nullptr, false);
        T* created = go->AddComponent<T>();
        s.instance = created;
        engine::DontDestroyOnLoad(go);
        go->SetActive(true);
        return s.instance.get();
    }
    // Stores the component when it is a T; anything else clears the cache.
    static void SetMInstance(engine::Component* component) { State().instance = dynamic_cast<T*>(component); }

    static T* Instance() { return MInstance(); }
    static void SetInstance(engine::Component* component) { SetMInstance(component); }

    static bool IsApplicationClosing() { return State().closing; }

protected:
    void OnDestroy() override {}
    // A concrete singleton that overrides this calls the base, or its lookup survives quit.
    void OnApplicationQuit() override { State().closing = true; }

private:
    struct Slot {
        engine::Ref<T> instance;
        bool closing = false;
        bool resetRegistered = false;
    };
    static Slot& Storage() {
        static Slot slot;
        return slot;
    }
    static Slot& State() {
        Slot& slot = Storage();
        if (!slot.resetRegistered) {
            slot.resetRegistered = true;
            engine::Resettable::Register([] { Storage() = Slot{}; });
        }
        return slot;
    }
    static const std::string& ClassName() {
        static const std::string name = detail::SimpleTypeName(typeid(T));
        return name;
    }
};

} // namespace Marvolt
