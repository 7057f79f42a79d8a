#pragma once
// A popup in which the mentor speaks. Its data's OnOpen runs when it has opened, its data's
// OnClose after every close, and the tap-to-continue callback once after each close that
// followed an open, whatever closed the monolog.

#include "engine/Ref.h"
#include "ui/MonologData.h"
#include "ui/Popup.h"

#include <memory>

class TouchItem;

namespace Marvolt::UI {

using MonologDataPtr = std::shared_ptr<MonologData>;

class MonologBase : public Popup {
public:
    // Covers the popup; a tap on it goes back.
    engine::Ref<TouchItem> touchArea;
    Callback ResultCallback;
    // The data of the last open that carried one.
    MonologDataPtr MonologData;

    void Open(ViewParamPtr viewParam) override;
    void OnOpen() override;
    void OnClose() override;

protected:
    // The tap area goes back with "click".
    void DeclareMarkedFields(MarkedFields& fields) override;
};

} // namespace Marvolt::UI
