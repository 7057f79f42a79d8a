#pragma once
// The marked touch-item fields of a view item, as its classes declare them: each class its
// own fields first, then its base class's. The wiring reads each field's value when it runs
// (before the item's first frame): a field that is empty then stays unwired, and a field
// holding a list of touch items is never wired, whatever its marks.

#include "engine/Ref.h"
#include "ui/FieldAttributes.h"
#include "ui/TouchItem.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>


namespace Marvolt::UI {

// The marks on one field.
struct FieldMarks {
    std::optional<AnalyticsClickEventAttribute> analyticsClickEvent;
    std::optional<FeedbackFXAttribute> feedbackFX;
    std::optional<BackButtonAttribute> backButton;
    std::optional<FeedbackSoundAttribute> feedbackSound;
    std::optional<OpenMenuAttribute> openMenu;
    std::optional<OpenSideMenuAttribute> openSideMenu;
    std::optional<OpenWindowAttribute> openWindow;
    std::optional<OpenUrlAttribute> openUrl;

    void Put(AnalyticsClickEventAttribute m) { analyticsClickEvent = m; }
    void Put(FeedbackFXAttribute m) { feedbackFX = m; }
    void Put(BackButtonAttribute m) { backButton = m; }
    void Put(FeedbackSoundAttribute m) { feedbackSound = std::move(m); }
    void Put(OpenMenuAttribute m) { openMenu = m; }
    void Put(OpenSideMenuAttribute m) { openSideMenu = m; }
    void Put(OpenWindowAttribute m) { openWindow = m; }
    void Put(OpenUrlAttribute m) { openUrl = std::move(m); }
};

class MarkedFields {
public:
    struct Field {
        // The field's touch item at the time of asking; null when empty or a list.
        std::function<TouchItem*()> value;
        bool isList = false;
        FieldMarks marks;
    };

    // A touch-item field (a button, a tap area) and its marks.
    template <class Item, class... Marks> void Add(engine::Ref<Item>& field, Marks... marks) {
        static_assert(std::is_base_of_v<TouchItem, Item>, "only touch-item fields carry marks");
        Field entry;
        entry.value = [&field]() -> TouchItem* { return field.get(); };
        (entry.marks.Put(std::move(marks)), ...);
        fields_.push_back(std::move(entry));
    }
    // A field holding a list of touch items: kept with its marks but never wired.
    template <class Item, class... Marks> void Add(std::vector<engine::Ref<Item>>&, Marks... marks) {
        Field entry;
        entry.value = []() -> TouchItem* { return nullptr; };
        entry.isList = true;
        (entry.marks.Put(std::move(marks)), ...);
        fields_.push_back(std::move(entry));
    }

    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

} // namespace Marvolt::UI
