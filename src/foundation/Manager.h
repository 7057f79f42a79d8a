#pragma once
// Base of every controller that owns a saved record: one controller per class for the whole
// run, created on first use, which loads its record lazily from the file named after the
// record class (the MD5 of its simple name in the data folder), makes a fresh one when
// there is none (raising NewDataCreated), and saves by handing the record to the storage
// writer. A controller declares a non-public parameterless constructor and befriends its
// base:
//
//     class Settings : public Marvolt::Manager<Settings, SettingsData> {
//         friend class Marvolt::Manager<Settings, SettingsData>;
//         Settings() = default;
//     };
//
// Main thread only.

#include "engine/Resettable.h"
#include "foundation/Event.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Marvolt {

namespace detail {
// The simple name of a saved record class: its full name without the namespace.
inline std::string SimpleRecordName(std::string_view fullName) {
    size_t cut = fullName.find_last_of(".+");
    return std::string(cut == std::string_view::npos ? fullName : fullName.substr(cut + 1));
}
inline std::string RecordFilePath(std::string_view fullName) {
    return (std::filesystem::path(Storage::MainDirectoryName()) /
            StringExtensions::ToMD5(SimpleRecordName(fullName)))
        .string();
}
} // namespace detail

template <class TManager, Nrbf::Record TData> class Manager {
public:
    static TManager& Instance() {
        auto& s = State();
        if (!s.instance)
            s.instance.reset(new TManager());
        return *s.instance;
    }
    // Whether the controller exists now (asking does not create it).
    static bool HasInstance() { return State().instance != nullptr; }
    // Raised when the record had to be made fresh.
    static Event<>& NewDataCreated() { return State().newDataCreated; }

    // The record: read from its file on first access, or made fresh.
    TData& Data() {
        if (!_data) {
            _data = LoadData();
            if (!_data) {
                _data = std::make_shared<TData>();
                NewDataCreated().SafeInvoke();
            }
        }
        return *_data;
    }
    // Replaces the held record without saving.
    void SetData(std::shared_ptr<TData> data) { _data = std::move(data); }
    bool HasData() const { return _data != nullptr; }

    // The record in the file, or null when there is no readable file.
    std::shared_ptr<TData> LoadData() { return Storage::Load<TData>(FileName()); }
    // Queues the current record (made or loaded first if none is held).
    void Save() { Storage::Save(Data(), FileName()); }

    virtual const std::string& FileName() {
        if (!_fileName)
            _fileName = detail::RecordFilePath(TData::NrbfClass().fullName);
        return *_fileName;
    }
    // Reads the file now, replacing any record held; leaves none when there is no file.
    virtual void Preload() { _data = LoadData(); }

    virtual ~Manager() = default;

protected:
    Manager() = default;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    std::shared_ptr<TData> _data;
    std::optional<std::string> _fileName;

private:
    struct StateData {
        Event<> newDataCreated;
        std::unique_ptr<TManager> instance;
    };
    // Process-wide; a test's reset forgets the controller and the event's listeners. Never
    // destroyed at the process's end: the game resets its controllers before it ends, newest
    // first while those they call are alive; a program that ends without the reset leaves
    // them be, rather than destroy one after the singletons it made and still calls.
    static StateData& State() {
        static StateData& s = *new StateData;
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::Resettable::Register([] {
                s.instance.reset();
                s.newDataCreated.Clear();
                registered = false;
            });
        }
        return s;
    }
};

} // namespace Marvolt
