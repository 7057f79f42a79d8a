#pragma once
// A panel of the popup queue, shown one at a time. It is Opening from the start of its open,
// is parked at x 1000, y 1000 and inactive while closed, and runs only the Opened callback of
// its parameters (once, when the appear animation has ended); a screen that needs the others
// takes them over itself. The appear and disappear animations are the animator's "popup_on"
// and "popup_off"; a popup with a dialog or a monolog opens with the dialog sounds.

#include "engine/AudioClip.h"
#include "engine/Ref.h"
#include "ui/PopupID.h"
#include "ui/PopupSettings.h"
#include "ui/RedirectedPopupData.h"
#include "ui/View.h"

#include <memory>
#include <optional>

namespace Marvolt::UI {

class Popup : public View {
public:
    // The look of the frame the popup is shown in: the mentor's mood and side. None when the
    // scene gives none; the popup then leaves the look alone.
    engine::Ref<PopupSettings> Settings;

    PopupID ID() const { return _defaultId; }
    void SetID(PopupID id) { _defaultId = id; }

    // Parks the popup at x 1000, y 1000 and hides it once start-up has completed, unless it
    // is open by then.
    void Awake() override;
    void OnDestroy() override;

    void Open(ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    void OnClose() override;

    // When true the queue does not show the popup and calls Skip instead.
    virtual bool IsSkip() const { return false; }
    virtual std::optional<PopupID> RedirectedID() const { return std::nullopt; }
    virtual std::shared_ptr<RedirectedPopupData> RedirectedData() const { return nullptr; }
    virtual void Skip(ViewParamPtr viewParam);

    void ClosePopup() { Finish(); }

protected:
    // The appear and disappear of the popup with its sound; each runs done once at its end.
    virtual void PlayOpenAnimation(Callback done, const engine::AudioClipPtr& soundUp);
    virtual void PlayCloseAnimation(Callback done, const engine::AudioClipPtr& soundDown);

private:
    void OnLoadingComplete();
    // Whether the parameters carry a dialog or a monolog.
    static bool SpeaksMentor(const ViewParamPtr& viewParam);

    PopupID _defaultId = PopupID::Unregistered;
};

} // namespace Marvolt::UI
