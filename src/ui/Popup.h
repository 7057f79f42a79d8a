#pragma once
// A panel of the popup queue, shown one at a time. On creation it registers with the popup
// manager under the mark its class declares. It is Opening from the start of its open, is
// parked at x 1000, y 1000 and inactive while closed, and runs only the Opened callback of
// its parameters (once, when the appear animation has ended); a screen that needs the others
// takes them over itself. It is shown in the popup frame (PopupContent), which plays the
// appear and disappear with the mentor and the blur behind; a popup with a dialog or a
// monolog opens with the dialog sounds. Without a popup frame in the scene the popup plays its
// own animator's "popup_on" and "popup_off".

#include "engine/AudioClip.h"
#include "engine/Ref.h"
#include "ui/PopupID.h"
#include "ui/PopupSettings.h"
#include "ui/RedirectedPopupData.h"
#include "ui/View.h"

#include <memory>
#include <optional>

namespace Marvolt::UI {

class PopupContent;

class Popup : public View {
public:
    // The popup frame, taken on creation.
    engine::Ref<Marvolt::UI::PopupContent> PopupContent;
    // The look of the frame the popup is shown in: the mentor's mood and side; the frame's
    // own unless the scene gives another. None when there is neither; the popup then leaves
    // the look alone.
    engine::Ref<PopupSettings> Settings;

    PopupID ID() const { return _defaultId; }
    void SetID(PopupID id) { _defaultId = id; }

    // Parks the popup at x 1000, y 1000, registers it and hides it once start-up has
    // completed, unless it is open by then.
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
    // The back key while the popup heads the queue: true when the popup took it itself (it
    // is then not closed); false lets the queue close it.
    virtual bool OnBackKey() { return false; }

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
