#pragma once
// What a screen is opened with: one-shot callbacks that the view runs at fixed points of its
// open and close, named values from which the screen takes its arguments, and optionally
// the data of a mentor monolog or of a dialog. Values are kept in the order they were added.
//
//   auto param = std::make_shared<ViewParam>("chestType", ChestType::Gold);
//   param->Add("place", "BuyChest");              // text is kept as std::string
//   if (param->ContainsKey("chestType"))
//       type = std::any_cast<ChestType>((*param)["chestType"]);

#include "ui/DialogData.h"
#include "ui/MonologData.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Marvolt::UI {

class ViewParam {
public:
    using Callback = std::function<void()>;

    // Run at most once each, by a window when it starts to open, when its open has ended
    // (a popup runs this one too), when it starts to close and when its close has ended.
    Callback Open;
    Callback Opened;
    Callback Close;
    Callback Closed;
    // A free slot for the caller's own continuation; no view runs it.
    Callback Action;

    // An empty set of values.
    ViewParam();
    // Only the dialog or monolog data; no values until the first Add.
    explicit ViewParam(std::shared_ptr<DialogData> dialogData);
    explicit ViewParam(std::shared_ptr<MonologData> monologData);
    // One named value.
    template <class T> ViewParam(std::string key, T&& data) : param(std::make_shared<Values>()) {
        param->emplace_back(std::move(key), Box(std::forward<T>(data)));
    }

    // Adds a named value; a key already present keeps its old value (with a warning).
    template <class T> void Add(std::string key, T&& data) {
        AddValue(std::move(key), Box(std::forward<T>(data)));
    }
    // Replace the dialog or monolog data.
    void Add(std::shared_ptr<DialogData> dialogData);
    void Add(std::shared_ptr<MonologData> monologData);

    // The value under a key. The key must be there (test ContainsKey first); a missing key
    // logs an error and reads as an empty value.
    const std::any& operator[](const std::string& key) const;
    // Replaces the value of a present key, else adds the pair.
    template <class T> void Set(const std::string& key, T&& value) {
        SetValue(key, Box(std::forward<T>(value)));
    }
    bool ContainsKey(const std::string& key) const;
    // Number of named values; 0 when there are none.
    int Count() const;

    const std::shared_ptr<DialogData>& Dialog() const { return dialogData; }
    const std::shared_ptr<MonologData>& Monolog() const { return monologData; }

    // The value under a key as a T; an empty value gives T{}, a value of another type logs
    // an error and gives T{}.
    template <class T> T Get(const std::string& key) const {
        const std::any& value = (*this)[key];
        if (!value.has_value())
            return T{};
        if (const T* typed = std::any_cast<T>(&value))
            return *typed;
        ReportWrongType(key, value.type(), typeid(T));
        return T{};
    }
    // The first value, in the order added, that is a T; T{} when none is.
    template <class T> T Find() const {
        if (param)
            for (const auto& [key, value] : *param)
                if (const T* typed = std::any_cast<T>(&value))
                    return *typed;
        return T{};
    }

    // Runs a one-shot callback if it is set and clears it first, so a parameter object
    // used for a second open (or reopened from inside the callback) does not run it again.
    static void RunOnce(Callback& slot);
    // Adds a further callback to a slot; both run, the earlier one first.
    static void Combine(Callback& slot, Callback more);

private:
    using Values = std::vector<std::pair<std::string, std::any>>;

    // Text is kept as std::string, never as a pointer into the caller's buffer.
    template <class T> static std::any Box(T&& data) {
        using D = std::decay_t<T>;
        if constexpr (std::is_array_v<std::remove_reference_t<T>>)
            return std::any(std::string(data));
        else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
            return data ? std::any(std::string(data)) : std::any();
        else if constexpr (std::is_same_v<D, std::any>)
            return std::forward<T>(data);
        else
            return std::any(std::forward<T>(data));
    }
    void AddValue(std::string key, std::any data);
    void SetValue(const std::string& key, std::any data);
    std::any* FindValue(const std::string& key) const;
    static void ReportWrongType(const std::string& key, const std::type_info& stored,
                                const std::type_info& asked);

    std::shared_ptr<Values> param;
    std::shared_ptr<DialogData> dialogData;
    std::shared_ptr<MonologData> monologData;
};

} // namespace Marvolt::UI
