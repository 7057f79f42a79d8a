#pragma once
// One entry of the popup queue: which popup, opened with what.

#include "ui/PopupID.h"
#include "ui/ViewParam.h"

#include <memory>
#include <utility>

class PopupContainer {
public:
    // Points at no popup.
    PopupContainer() = default;
    PopupContainer(PopupID id, std::shared_ptr<Marvolt::UI::ViewParam> param)
        : id_(id), param_(std::move(param)) {}

    PopupID id() const { return id_; }
    const std::shared_ptr<Marvolt::UI::ViewParam>& param() const { return param_; }

private:
    PopupID id_ = PopupID::Unregistered;
    std::shared_ptr<Marvolt::UI::ViewParam> param_;
};
