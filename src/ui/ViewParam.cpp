/*
 * Stores a screen's named arguments in a list searched from the front, and handles one-shot
 * callbacks. Adding and setting share FindValue and differ only when the key is present. The list
 * may be absent, which reads as empty; the first write creates it.
 */
#include "ui/ViewParam.h"

#include "engine/Log.h"

namespace Marvolt::UI {

ViewParam::ViewParam() : param(std::make_shared<Values>()) {}

ViewParam::ViewParam(std::shared_ptr<DialogData> dialogData) : dialogData(std::move(dialogData)) {}

ViewParam::ViewParam(std::shared_ptr<MonologData> monologData) : monologData(std::move(monologData)) {}

void ViewParam::Add(std::shared_ptr<DialogData> data) { dialogData = std::move(data); }

void ViewParam::Add(std::shared_ptr<MonologData> data) { monologData = std::move(data); }

std::any* ViewParam::FindValue(const std::string& key) const {
    if (!param)
        return nullptr;
    // The pointer leads into the vector, so it holds only until the next pair is appended.
    for (auto& [k, value] : *param)
        if (k == key)
            return &value;
    return nullptr;
}

void ViewParam::AddValue(std::string key, std::any data) {
    if (!param)
        param = std::make_shared<Values>();
    if (FindValue(key)) {
        engine::Log::Warning("Key already exist");
        return;
    }
    param->emplace_back(std::move(key), std::move(data));
}

void ViewParam::SetValue(const std::string& key, std::any data) {
    // Replacing in place keeps the key's position, so Find meets the keys in the same order as
    // before.
    if (std::any* value = FindValue(key)) {
        *value = std::move(data);
        return;
    }
    if (!param)
        param = std::make_shared<Values>();
    param->emplace_back(key, std::move(data));
}

const std::any& ViewParam::operator[](const std::string& key) const {
    // Static, so the reference returned for a missing key stays valid after the call.
    static const std::any none;
    if (const std::any* value = FindValue(key))
        return *value;
    engine::Log::Error("View parameter " + key + " is missing");
    return none;
}

bool ViewParam::ContainsKey(const std::string& key) const { return FindValue(key) != nullptr; }

int ViewParam::Count() const { return param ? static_cast<int>(param->size()) : 0; }

void ViewParam::ReportWrongType(const std::string& key, const std::type_info& stored,
                                const std::type_info& asked) {
    engine::Log::Error("View parameter " + key + " holds a " + stored.name() + ", not a " + asked.name());
}

void ViewParam::RunOnce(Callback& slot) {
    if (!slot)
        return;
    Callback callback = std::move(slot);
    // Cleared explicitly, since a moved-from std::function may still hold something. A callback
    // that fills the slot again is kept for the next run.
    slot = nullptr;
    callback();
}

void ViewParam::Combine(Callback& slot, Callback more) {
    if (!more)
        return;
    if (!slot) {
        slot = std::move(more);
        return;
    }
    // Combining A, B and C nests as (A, B), C and so runs in that order.
    slot = [first = std::move(slot), second = std::move(more)] {
        first();
        second();
    };
}

} // namespace Marvolt::UI
