#pragma once
// The family of the four popups that offer more of a booster the wallet holds none of: one
// booster for a rewarded video while this game's allowance lasts, a pack of 1 or of 3 for
// coins at the remote prices, the crystal conversion when the coins are short and the store's
// crystal packs when the crystals are short too. The opener's Action (in its parameters) is
// its continuation once the booster is credited; without one the dialog uses a granted
// booster itself when the board has no group left. Nothing acts on the tap itself: the
// choice runs once the dialog has closed. One opening grants at most once, a video counts
// against the allowance only when it was watched, and a close without a choice reruns the
// board's game-over check.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "store/ConsumableType.h"
#include "ui/Popup.h"

#include <functional>
#include <string>

class SessionController;
class TouchItem;
namespace engine {
class Transform;
}

// What tells the four dialogs apart.
struct ExpendedBooster {
    PopupID id;
    ConsumableType type;
    // Its name in the purchase analytics ("change") and in CancelClicked ("hand").
    const char* analyticsName;
    const char* cancelName;
    // The item type of its video ("BuyChange") and of its coin spend ("buyChange {0}").
    const char* videoItemType;
    const char* spendItemType;
    int (*pack1Cost)();
    int (*pack3Cost)();
    bool (SessionController::*canShowVideo)();
    void (SessionController::*countVideo)();
    // Whether the row takes the three- or two-button layout (else the video group is only
    // shown or hidden) and whether a tapped button plays its press.
    bool rowLayout;
    bool pressAnimation;
};

class ConsumableExpendedDialog : public Marvolt::UI::Popup {
public:
    // The video button sits in its group (icon and label), which is what shows, moves and
    // presses.
    engine::Ref<TouchItem> _adsVideoButton;
    engine::Ref<TouchItem> _buyPack1Button;
    engine::Ref<TouchItem> _buyPack3Button;
    engine::Ref<TouchItem> _closeButton;
    // What runs once the dialog has closed; emptied at every open.
    Callback ResultCallback;
    // The row in local x with and without the video offer.
    float _startThreeButtonPos = 1.9f;
    float _threeButtonOffset = 4.1f;
    float _startTwoButtonPos = 3.55f;
    float _twoButtonOffset = 4.8f;

    // The cancel button's tap, with the booster's name ("undo", "shuffle", "destroy", "hand").
    static Marvolt::Event<const std::string&>& CancelClicked();

    virtual const ExpendedBooster& Booster() const = 0;
    int Pack1Cost() const { return Booster().pack1Cost(); }
    int Pack3Cost() const { return Booster().pack3Cost(); }
    bool CanBuyPack1() const;
    bool CanBuyPack3() const;
    // This game's videos of the booster are below the allowance and a video is loaded.
    bool IsVideoAvailable() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    void OnClose() override;

    void AdsVideoButton_OnClick();
    void OnVideoShown(bool success);
    void BuyPack1Button_OnClick(bool actionAfterConvert);
    void BuyPack3Button_OnClick(bool actionAfterConvert);
    void CheckConvert(int cost, std::function<void(bool)> buyAction);
    void GoToShop(int hardCount);
    // A booster granted without a caller's continuation: used now when the dialog is gone,
    // else once it has closed.
    void Received();
    void CancelButtonClicked();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;
    // The booster's own use after a grant (Change mode, Destroy mode, the shuffle); none for
    // Undo.
    virtual void UseReceived() {}

private:
    void BuyPack(int count, int price, bool actionAfterConvert);
    void SetButtons(bool on);
    void PlaceRow();
    void ShowPrices();
    void Press(TouchItem* button);
    engine::Transform* VideoGroup() const;

    // A booster was granted this opening: the offer buttons stay off.
    bool granted_ = false;
    // A tap chose something this opening (so the close is no refusal).
    bool chosen_ = false;
    // The parameters' Action runs once the dialog has closed.
    bool actionAfterClose_ = false;
    // The view stands in the scene, so every handler it adds names it as the owner.
    bool started_ = false;
};
