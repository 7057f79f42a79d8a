/*
 * Offers more of a booster for a rewarded video or for coins, in packs of one and three, with the
 * booster's own details taken from Booster(). A tap records a choice and the dialog closes;
 * OnClose then runs what the choice left behind, or checks the board if nothing was chosen. The
 * video is requested after the close, while coins are spent during the tap. Four pieces of state
 * link these steps: chosen_, granted_, actionAfterClose_ and ResultCallback, all reset by Open.
 */
#include "store/ConsumableExpendedDialog.h"

#include "board/Board.h"
#include "board/SessionController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "store/ButtonPress.h"
#include "store/ConsumableButton.h"
#include "store/Store.h"
#include "text/Text.h"
#include "ui/MarkedFields.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuID.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"

#include <memory>
#include <utility>

namespace {

using Marvolt::UI::ViewParam;

constexpr const char* GainReason = "conspop gain";

// The board's game-over check, when a board is in the scene.
void CheckBoard() {
    if (Board* board = Board::Instance())
        board->CheckGameOver2();
}

// Puts the count in place of the first "{0}": "pack {0}" with 3 gives "pack 3". Text without the
// mark is returned unchanged, and a null pointer gives an empty string.
std::string WithCount(const char* itemType, int count) {
    std::string text = itemType ? itemType : "";
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(count));
    return text;
}

void Grant(ConsumableType type, int count) { Store::Instance().BuyBooster(type, count, GainReason); }

} // namespace

namespace {
// CancelClicked's one process-wide event.
struct ConsumableExpendedDialogEvents {
    Marvolt::Event<const std::string&> cancelClicked;
};
} // namespace

Marvolt::Event<const std::string&>& ConsumableExpendedDialog::CancelClicked() {
    return engine::ProcessWide<ConsumableExpendedDialogEvents>().cancelClicked;
}

bool ConsumableExpendedDialog::CanBuyPack1() const { return Store::Instance().AllCoin() >= Pack1Cost(); }
bool ConsumableExpendedDialog::CanBuyPack3() const { return Store::Instance().AllCoin() >= Pack3Cost(); }

// Both must hold: the session still allows a video for this booster, and an advertisement is
// loaded. The answer can change while the dialog is open, so the tap asks again.
bool ConsumableExpendedDialog::IsVideoAvailable() const {
    return (SessionController::Instance().*Booster().canShowVideo)() &&
           Services::AdvertisementService::Service().IsRewardedVideoLoaded();
}

// What is hidden, moved and pressed for the video: the button's parent, or the button itself when
// it sits directly under the dialog, since hiding that parent would hide the whole dialog.
engine::Transform* ConsumableExpendedDialog::VideoGroup() const {
    TouchItem* button = _adsVideoButton.get();
    if (!button)
        return nullptr;
    engine::Transform* parent = button->transform()->parent();
    return parent && parent != transform() ? parent : button->transform();
}

void ConsumableExpendedDialog::Awake() {
    Popup::Awake();
    // Ahead of the buttons' back action, so the choice is recorded before the close starts.
    engine::Ref<ConsumableExpendedDialog> self(this);
    auto on = [this, self](engine::Ref<TouchItem>& button,
                           std::function<void(ConsumableExpendedDialog&)> run) {
        if (TouchItem* item = button.get())
            item->OnClick.Add(
                [self, run] {
                    if (self)
                        run(*self);
                },
                this);
    };
    on(_adsVideoButton, [](ConsumableExpendedDialog& d) { d.AdsVideoButton_OnClick(); });
    on(_buyPack1Button, [](ConsumableExpendedDialog& d) { d.BuyPack1Button_OnClick(false); });
    on(_buyPack3Button, [](ConsumableExpendedDialog& d) { d.BuyPack3Button_OnClick(false); });
    on(_closeButton, [](ConsumableExpendedDialog& d) { d.CancelButtonClicked(); });
    Store::ChangeCoin().Add(
        [self](const ConsumableChangeEventArgs&) {
            if (self)
                self->ShowPrices();
        },
        this);
}

void ConsumableExpendedDialog::Start() {
    Popup::Start();
    // Only the first Start of a dialog that is still closed disables the buttons. One that is
    // already opening has its buttons handled by Open and OnOpen.
    if (!started_ && state == ViewState::Close)
        SetButtons(false);
    started_ = true;
}

void ConsumableExpendedDialog::OnDestroy() {
    Store::ChangeCoin().RemoveOwner(this);
    Popup::OnDestroy();
}

void ConsumableExpendedDialog::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    using namespace Marvolt::UI;
    fields.Add(_adsVideoButton, BackButtonAttribute(), FeedbackFXAttribute(),
               FeedbackSoundAttribute(SoundType::Positive));
    fields.Add(_buyPack1Button, BackButtonAttribute(), FeedbackFXAttribute(),
               FeedbackSoundAttribute(SoundType::Positive));
    fields.Add(_buyPack3Button, BackButtonAttribute(), FeedbackFXAttribute(),
               FeedbackSoundAttribute(SoundType::Positive));
    fields.Add(_closeButton, BackButtonAttribute(), FeedbackFXAttribute(),
               FeedbackSoundAttribute(SoundType::Positive));
    Popup::DeclareMarkedFields(fields);
}

void ConsumableExpendedDialog::Open(Marvolt::UI::ViewParamPtr viewParam) {
    ConsumableButton::LastPlaceOfUse = ConsumableLastPlaceOfUse::ConsumableExpended;
    if (Settings)
        Settings->SetConsumableExpended();
    PlaceRow();
    ShowPrices();
    // Leftovers of an earlier showing are dropped before the popup opens. granted_ must be cleared
    // before OnOpen, because SetButtons keeps the buttons disabled while it is set.
    ResultCallback = nullptr;
    granted_ = false;
    chosen_ = false;
    actionAfterClose_ = false;
    // No choice can be tapped during the opening; OnOpen enables the buttons.
    SetButtons(false);
    Popup::Open(std::move(viewParam));
}

void ConsumableExpendedDialog::OnOpen() {
    SetButtons(true);
    Popup::OnOpen();
}

void ConsumableExpendedDialog::Close() {
    SetButtons(false);
    Popup::Close();
}

void ConsumableExpendedDialog::OnClose() {
    Popup::OnClose();
    // Taken before anything runs: a callback may open this dialog again.
    Callback result = std::move(ResultCallback);
    ResultCallback = nullptr;
    // The action is copied and the flags are cleared before any callback runs, so reopening the
    // dialog from a callback starts from clean state that this method no longer touches.
    Callback action = actionAfterClose_ && param ? param->Action : nullptr;
    bool refused = !chosen_;
    actionAfterClose_ = false;
    chosen_ = false;
    if (action)
        action();
    if (result)
        result();
    // The game-over check is held back until the player has declined. After a choice it is left to
    // the later steps, since the booster may still save the game.
    if (refused)
        CheckBoard();
}

void ConsumableExpendedDialog::SetButtons(bool on) {
    // The close button is not in this list, so the player can still leave while the offers are
    // disabled.
    for (TouchItem* button : {_adsVideoButton.get(), _buyPack1Button.get(), _buyPack3Button.get()})
        if (button)
            button->SetCanPressed(on && !granted_);
}

void ConsumableExpendedDialog::PlaceRow() {
    bool video = IsVideoAvailable();
    if (engine::Transform* group = VideoGroup())
        group->gameObject()->SetActive(video);
    // Without the row layout only the video group's visibility changes, and the positions stay as
    // designed.
    if (!Booster().rowLayout)
        return;
    auto placeX = [](engine::Transform* t, float x) {
        engine::Vector3 at = t->localPosition();
        t->SetLocalPosition({x, at.y, at.z});
    };
    engine::Transform* pack1 = _buyPack1Button ? _buyPack1Button->transform() : nullptr;
    engine::Transform* pack3 = _buyPack3Button ? _buyPack3Button->transform() : nullptr;
    // With a start of -2 and an offset of 2, three buttons stand at -2, 0 and 2. Without the
    // video, the two packs use their own start and offset, so no gap is left.
    if (video) {
        if (engine::Transform* group = VideoGroup())
            placeX(group, _startThreeButtonPos);
        if (pack1)
            placeX(pack1, _startThreeButtonPos + _threeButtonOffset);
        if (pack3)
            placeX(pack3, _startThreeButtonPos + 2 * _threeButtonOffset);
    } else {
        if (pack1)
            placeX(pack1, _startTwoButtonPos);
        if (pack3)
            placeX(pack3, _startTwoButtonPos + _twoButtonOffset);
    }
}

void ConsumableExpendedDialog::ShowPrices() {
    if (TouchItem* pack1 = _buyPack1Button.get())
        pack1->SetText(std::to_string(Pack1Cost()));
    if (TouchItem* pack3 = _buyPack3Button.get())
        pack3->SetText(std::to_string(Pack3Cost()));
}

void ConsumableExpendedDialog::Press(TouchItem* button) {
    if (!Booster().pressAnimation || !button)
        return;
    engine::Transform* target = button == _adsVideoButton.get() ? VideoGroup() : button->transform();
    if (!target)
        return;
    ButtonPress::Play(target, target->localPosition().y);
}

// ---- the video --------------------------------------------------------------------------

void ConsumableExpendedDialog::AdsVideoButton_OnClick() {
    // A stored callback means that a request is already waiting for the close, so a second tap
    // cannot ask for another video.
    if (ResultCallback || granted_)
        return;
    Press(_adsVideoButton.get());
    // Tells OnClose that this is not a refusal, so the board is not checked before the video has
    // had its chance.
    chosen_ = true;
    engine::Ref<ConsumableExpendedDialog> self(this);
    if (!IsVideoAvailable()) {
        // The video went away since the dialog opened: the player is told so.
        ResultCallback = [self] {
            if (self)
                self->OnVideoShown(false);
        };
        return;
    }
    // The video is requested from OnClose, once the dialog is gone. The item type is copied into
    // the callback, so it does not depend on the dialog at that time.
    ResultCallback = [self, itemType = std::string(Booster().videoItemType)] {
        Services::AdvertisementService::Service().ShowRewardVideoPopup(
            itemType, engine::WhileAlive(self.get(), &ConsumableExpendedDialog::OnVideoShown), &CheckBoard);
    };
}

void ConsumableExpendedDialog::OnVideoShown(bool success) {
    if (!success) {
        auto monolog = std::make_shared<Marvolt::UI::MonologData>(
            Marvolt::Localization::Texts::Reward_monolog_video_not_available(), MentorEmotion::Panic);
        // OnClose skipped the board check because a choice was made; it is made up for when the
        // player closes this message.
        monolog->OnClose = &CheckBoard;
        PopupManager::Open(PopupID::Monolog, std::make_shared<ViewParam>(monolog));
        return;
    }
    const ExpendedBooster& booster = Booster();
    // Set before the booster is added, so further taps on the video or the packs are ignored from
    // here on.
    granted_ = true;
    SetButtons(false);
    (SessionController::Instance().*booster.countVideo)();
    Grant(booster.type, 1);
    Store::Instance().SendAnalytics(booster.analyticsName, 1, 0, "ads");
    // An opener that passed a param decides through its Action what follows. Without one, the
    // booster is used straight away only if the board has no match left.
    if (param) {
        if (Callback action = param->Action)
            action();
        return;
    }
    if (Board::IsNothingMatching)
        Received();
}

// ---- the packs --------------------------------------------------------------------------

void ConsumableExpendedDialog::BuyPack1Button_OnClick(bool actionAfterConvert) {
    // The price is read on each call, so the purchase after a conversion uses the price valid at
    // that moment.
    BuyPack(1, Pack1Cost(), actionAfterConvert);
}

void ConsumableExpendedDialog::BuyPack3Button_OnClick(bool actionAfterConvert) {
    BuyPack(3, Pack3Cost(), actionAfterConvert);
}

void ConsumableExpendedDialog::BuyPack(int count, int price, bool actionAfterConvert) {
    if (granted_)
        return;
    const ExpendedBooster& booster = Booster();
    Store& store = Store::Instance();
    // A tap goes through these checks; the call after an accepted conversion skips them, as the
    // choice was made earlier, and leaves the decision about the balance to BuyForCoins.
    if (!actionAfterConvert) {
        if (chosen_)
            return;
        chosen_ = true;
        Press(count == 1 ? _buyPack1Button.get() : _buyPack3Button.get());
        if (store.AllCoin() < price) {
            engine::Ref<ConsumableExpendedDialog> self(this);
            CheckConvert(price, [self, count](bool afterConvert) {
                if (self)
                    count == 1 ? self->BuyPack1Button_OnClick(afterConvert)
                               : self->BuyPack3Button_OnClick(afterConvert);
            });
            return;
        }
    }
    // If the store refuses, granted_ stays false and neither analytics nor the follow-up action
    // runs.
    if (!store.BuyForCoins(booster.type, count, price, WithCount(booster.spendItemType, count), GainReason))
        return;
    granted_ = true;
    SetButtons(false);
    store.SendAnalytics(booster.analyticsName, count, price, "soft");
    if (param) {
        // After a conversion the action runs at once. After a direct purchase the dialog is still
        // up, so OnClose runs the action when it has gone.
        if (actionAfterConvert) {
            if (Callback action = param->Action)
                action();
        } else {
            actionAfterClose_ = true;
        }
        return;
    }
    if (Board::IsNothingMatching)
        Received();
}

void ConsumableExpendedDialog::CheckConvert(int cost, std::function<void(bool)> buyAction) {
    // Nothing has been bought yet, so the coming close must not run the opener's action.
    actionAfterClose_ = false;
    Marvolt::UI::ViewParamPtr current = param;
    PopupID id = Booster().id;
    // The callbacks cover the three outcomes: buy again with afterConvert set, go to the shop, or
    // reopen this dialog with the param it had.
    Store::Instance().ProposeConvert(
        cost, [buyAction] { buyAction(true); }, engine::WhileAlive(this, &ConsumableExpendedDialog::GoToShop),
        [id, current] { PopupManager::Open(id, current); });
}

void ConsumableExpendedDialog::GoToShop(int hardCount) {
    auto shop = std::make_shared<ViewParam>("ToCoins", true);
    shop->Add("hardCount", hardCount);
    SideMenuManager::Open(SideMenuID::Store, shop);
}

void ConsumableExpendedDialog::Received() {
    // A closed dialog that is not queued to open will have no further OnClose, so the booster is
    // used now. Otherwise the use joins ResultCallback: a pack bought by a tap with no param is
    // paid for at once and used after the close.
    if (state == ViewState::Close && !PopupManager::IsExistOnQueue(Booster().id)) {
        UseReceived();
        return;
    }
    engine::Ref<ConsumableExpendedDialog> self(this);
    ViewParam::Combine(ResultCallback, [self] {
        if (self)
            self->UseReceived();
    });
}

// Leaves chosen_ false, so the close that follows counts as a refusal and OnClose checks the
// board.
void ConsumableExpendedDialog::CancelButtonClicked() { CancelClicked().SafeInvoke(Booster().cancelName); }
