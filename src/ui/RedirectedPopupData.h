#pragma once
// A popup's instruction to show another popup, with other parameters, instead of itself.

#include "ui/PopupID.h"
#include "ui/ViewParam.h"

#include <memory>
#include <utility>

namespace Marvolt::UI {

class RedirectedPopupData {
public:
    // Points at no popup.
    RedirectedPopupData() = default;
    RedirectedPopupData(PopupID popupId, std::shared_ptr<ViewParam> viewParam)
        : popupId_(popupId), viewParam_(std::move(viewParam)) {}

    PopupID popupId() const { return popupId_; }
    const std::shared_ptr<ViewParam>& viewParam() const { return viewParam_; }

private:
    PopupID popupId_ = PopupID::Unregistered;
    std::shared_ptr<ViewParam> viewParam_;
};

} // namespace Marvolt::UI
