#pragma once
// Base of a controller that owns a saved record and also lives as a scene component (meant
// for the daily tournament and the inactive request layer; nothing derives from it yet):
// the one component of its class, found in
// the scene or created on first use and kept across scene loads, with its record read from
// the file named after the record class. Unlike a plain manager it raises no event for a
// fresh record, and a second Preload keeps the record it holds. Main thread only.

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "engine/World.h"
#include "foundation/Manager.h"
#include "foundation/SingletonBehaviour.h"
#include "foundation/Storage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marvolt {

template <class TController, Nrbf::Record TData> class ManagerBehaviour : public engine::Component {
public:
    // The cached controller while it lives; otherwise the one in the scene, or a new one.
    // Several in the scene are all removed (the components, not their objects) and a new
    // object takes their place.
    static TController* MInstance() {
        auto& cached = Cached();
        if (TController* c = cached.get(); c && !c->IsDestroyPending())
            return c;
        const std::string name = Marvolt::detail::SimpleTypeName(typeid(TController));
        std::vector<TController*> found;
        for (TController* t : engine::FindObjectsOfType<TController>())
            if (t->gameObject() && !t->gameObject()->IsDestroyPending())
                found.push_back(t);
        if (found.size() == 1) {
            found.front()->gameObject()->SetName(name);
            cached = found.front();
            return found.front();
        }
        for (TController* t : found)
            engine::Destroy(t);
        auto* go = engine::GameObject::Create(name, nullptr, false);
        TController* created = go->template AddComponent<TController>();
        cached = created;
        engine::DontDestroyOnLoad(go);
        go->SetActive(true);
        return cached.get();
    }
    // Stores the component when it is a TController; anything else changes nothing.
    static void SetMInstance(engine::Component* component) {
        if (auto* c = dynamic_cast<TController*>(component))
            Cached() = c;
    }

    // The held record, or the one LoadData gives (then held).
    virtual TData& Data() {
        if (!_data)
            _data = LoadData();
        return *_data;
    }
    virtual void SetData(std::shared_ptr<TData> data) { _data = std::move(data); }
    bool HasData() const { return _data != nullptr; }

    virtual const std::string& FileName() {
        if (!_fileName)
            _fileName = Marvolt::detail::RecordFilePath(TData::NrbfClass().fullName);
        return *_fileName;
    }
    virtual void SaveDataAsync() { Storage::Save(Data(), FileName()); }
    // The held record if there is one; else the file's, or a fresh one. Becomes the held
    // record.
    virtual std::shared_ptr<TData> LoadData() {
        if (_data)
            return _data;
        try {
            _data = Storage::Load<TData>(FileName());
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            _data = nullptr;
        }
        if (!_data)
            _data = std::make_shared<TData>();
        return _data;
    }
    void Preload() { _data = LoadData(); }

protected:
    std::shared_ptr<TData> _data;
    std::optional<std::string> _fileName;

private:
    static engine::Ref<TController>& Cached() {
        static engine::Ref<TController> cached;
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::Resettable::Register([] {
                cached = nullptr;
                registered = false;
            });
        }
        return cached;
    }
};

} // namespace Marvolt
