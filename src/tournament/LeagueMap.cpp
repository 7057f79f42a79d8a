/*
 * Shows the leagues as a scrolled column of plates, with the prestige plate on top, and plays the
 * step from one league to the next. Open prepares the plates and the scroll position and, for an
 * animated opening, locks the controls; OnOpen then starts the chain of plate animation, bonus
 * hero, chest and unlocking of the next plate. The steps pass control by callbacks and end in one
 * shared event, whose handler unlocks the controls. OnClose rebuilds the plates after an animated
 * opening. The map also holds back taps on the board while it is open, and can bring back a window
 * after it closes.
 */
#include "tournament/LeagueMap.h"

#include "board/Board.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "foundation/PoolObjects.h"
#include "services/AdvertisementService.h"
#include "services/Advertisements.h"
#include "store/StoreScroll.h"
#include "tournament/MapLeagueContent.h"
#include "tournament/PrestigeLeagueContent.h"
#include "tournament/ResetWindow.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/TournamentResultWindow.h"
#include "tutorials/Tutorial.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>

using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Brickmoor::UI::StoreScroll;

BRICKMOOR_SCREEN(LeagueMap, MenuRegisterAttribute(MenuID::LeagueMap))

namespace {

constexpr const char* MapLayer = "Menu";
// Where a closed menu waits, out of every camera's sight (as the menu switch parks it).
constexpr engine::Vector3 Parked{1000, 1000, 0};
// Bootcamp's plate stands this high on the screen when the scroll is at 1.
constexpr float BootcampOnScreen = -3.2f;
// The prestige plate is not counted: it stands in the place after the sixth.
constexpr int Leagues = 6;

// Kept once for the process and not in the map, so the event can be reached without a map.
// Handlers added to it outlive a map unless their owner removes them.
struct MapEvents {
    Marvolt::Event<> openAnimationComplete;
};

// Switches whether an item can be touched without changing how it looks. An item without a box
// collider is left as it is.
void SetCollider(TouchItem* item, bool enabled) {
    if (!item)
        return;
    if (engine::BoxCollider* box = item->gameObject()->GetComponent<engine::BoxCollider>())
        box->SetEnabled(enabled);
}

void FadeTo(engine::SpriteRenderer* sprite, float alpha, float duration) {
    if (sprite)
        engine::Tweens::Fade(sprite, alpha, duration);
}

} // namespace

Marvolt::Event<>& LeagueMap::OnOpenAnimationComplete() {
    return engine::ProcessWide<MapEvents>().openAnimationComplete;
}

// Asks for the opening that animates and also moves on to the next league. Open tests
// "withAnimation" by its presence, but "needMoveAnimation" also by its value.
void LeagueMap::OpenTutorial() {
    auto param = std::make_shared<Marvolt::UI::ViewParam>("withAnimation", true);
    param->Add("needMoveAnimation", true);
    MenuManager::Open(MenuID::LeagueMap, param);
}

// Maps a league to a scroll value, 1 being Bootcamp's end. With a length of 18 and 6 parents a
// plate counts for 3: league 1 gives 1, league 2 gives 0.67, league 4 gives 0, and higher leagues
// are clamped to 0. A zero or negative length or count gives 1, which also avoids dividing by
// zero.
float LeagueMap::ScrollValue(int league, float contentLength, int parents) {
    if (parents <= 0 || contentLength <= 0)
        return 1;
    return std::clamp(1 - static_cast<float>(league - 1) / (contentLength / static_cast<float>(parents)),
                      0.0f, 1.0f);
}

void LeagueMap::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    using namespace Marvolt::UI;
    fields.Add(ButtonBack, BackButtonAttribute(), FeedbackFXAttribute(),
               FeedbackSoundAttribute(SoundType::Negative));
    fields.Add(ResetButton, FeedbackFXAttribute(), FeedbackSoundAttribute());
    Menu::DeclareMarkedFields(fields);
}

void LeagueMap::Awake() {
    Menu::Awake();
    _bootCamp = 1;
    if (::PrestigeLeagueContent* prestige = PrestigeLeagueContent.get())
        prestige->Init();
    // Until the tutorial's gift is given the map has a layout of its own, with no league marked as
    // finished or locked.
    if (Tutorial::IsGiftGiven())
        InitLeagueMap();
    else
        InitLeagueMapForTutorial();
    if (TouchItem* reset = ResetButton.get())
        reset->OnClick.Add([this] { ResetButtonClicked(); }, this);
    // The aspect change may be announced later or may already hold, so the event is subscribed to
    // and the flag is checked too.
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().Add([this] { AspectRatioOnSabre(); }, this);
    if (Tutorial::Instance().IsSabre)
        AspectRatioOnSabre();
    Services::AdvertisementService::Service().BannerShown.Add([this] { OnAdsBannerShown(); }, this);
    ResetWindow::ResetStarted().Add([this] { OnResetStarted(); }, this);
    if (StoreScroll* scroll = Scroll.get())
        scroll->Scrolled.Add([this](float value) { OnScrollable(value); }, this);
}

// Takes back the handlers that hold a bare pointer to this map, including those which one of the
// later steps may have left waiting.
void LeagueMap::OnDestroy() {
    if (TouchItem* reset = ResetButton.get())
        reset->OnClick.RemoveOwner(this);
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    Services::AdvertisementService::Service().BannerShown.RemoveOwner(this);
    ResetWindow::ResetStarted().RemoveOwner(this);
    OnOpenAnimationComplete().RemoveOwner(this);
    MenuManager::OnCloseMenu().RemoveOwner(this);
    PopupManager::OnCloseComplete().RemoveOwner(this);
    // Asked first, so that taking the map down does not call on a leaderboard that is no longer
    // there.
    if (RestLeaderboard::HasInstance())
        RestLeaderboard::Instance().LeagueChanged.RemoveOwner(this);
    // Covers a map destroyed while still open: Close has not run then, and the board would stay
    // held.
    if (heldTaps_ && Board::Phase() == BoardPhase::Held)
        Board::ReleaseTaps();
    Menu::OnDestroy();
}

// Plates are stored in league order from index 0, so Plate(_nowLeague - 1) is the current league's
// plate and Plate(_nowLeague) the next one's. An index outside the list gives null, which callers
// have to test.
MapLeagueContent* LeagueMap::Plate(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= LeaguesContentList.size())
        return nullptr;
    return LeaguesContentList[static_cast<size_t>(index)].get();
}

// Fills the slots from the pool and sets each plate by its league: with league 3 current, plates 1
// and 2 are complete, 3 is current and 4 to 6 are locked. Plates are appended, so the list has to
// be empty beforehand; OnLeagueChanged releases the old ones first.
void LeagueMap::InitLeagueMap() {
    tutorialLayout_ = false;
    _nowLeague = RestLeaderboard::Instance().GetNowLeagueTypeValue();
    for (size_t i = 0; i < ParentLeaguesList.size(); ++i) {
        const int league = static_cast<int>(i) + 1;
        auto* plate = Marvolt::PoolObjects::Get<MapLeagueContent>(ParentLeaguesList[i].get(), {0, 0, 0});
        if (!plate)
            continue;
        plate->Init(league, league == _nowLeague);
        if (league < _nowLeague)
            plate->SetCompleteLeagueState();
        else if (league == _nowLeague)
            plate->SetNowLeagueState();
        else
            plate->SetLockedLeagueState();
        LeaguesContentList.emplace_back(plate);
    }
    if (::PrestigeLeagueContent* prestige = PrestigeLeagueContent.get()) {
        if (_nowLeague == static_cast<int>(LeagueType::Ultimate))
            prestige->SetOpenState();
        else
            prestige->SetCloseState();
    }
}

// Gives each plate the look of a current league, so that OnOpen can show the higher ones closing.
void LeagueMap::InitLeagueMapForTutorial() {
    tutorialLayout_ = true;
    _nowLeague = RestLeaderboard::Instance().GetNowLeagueTypeValue();
    for (size_t i = 0; i < ParentLeaguesList.size(); ++i) {
        auto* plate = Marvolt::PoolObjects::Get<MapLeagueContent>(ParentLeaguesList[i].get(), {0, 0, 0});
        if (!plate)
            continue;
        plate->Init(static_cast<int>(i) + 1, false);
        plate->SetNowLeagueState();
        LeaguesContentList.emplace_back(plate);
    }
    if (::PrestigeLeagueContent* prestige = PrestigeLeagueContent.get())
        prestige->SetCloseState();
}

// Returns the plates to the pool and drops the refs, since the pool may hand the same plates out
// again.
void LeagueMap::ReleasePlates() {
    for (auto& ref : LeaguesContentList)
        if (MapLeagueContent* plate = ref.get())
            Marvolt::PoolObjects::Release(plate);
    LeaguesContentList.clear();
}

// Rebuilds the plates for the league as it now is, in the normal layout even if the tutorial's was
// up. The subscription is removed first, so one reset leads to a single rebuild.
void LeagueMap::OnLeagueChanged() {
    if (RestLeaderboard::HasInstance())
        RestLeaderboard::Instance().LeagueChanged.RemoveOwner(this);
    ReleasePlates();
    InitLeagueMap();
}

void LeagueMap::RefreshHeroes() {
    // A map made before the roster was read shows the bonus heroes once they are there.
    bool stale = false;
    for (auto& ref : LeaguesContentList)
        if (MapLeagueContent* plate = ref.get();
            plate && plate->BonusHero() != MapLeagueContent::LeagueHero(plate->NowNumber))
            stale = true;
    // The prestige plate is compared with its own hero and refreshed apart from the others, so it
    // is brought up to date even when the league plates need nothing.
    if (::PrestigeLeagueContent* prestige = PrestigeLeagueContent.get();
        prestige && prestige->BonusHero() != ResetWindow::ResetHero()) {
        // Read before Init, so that the plate can be put back into the state it had.
        const bool open = prestige->IsOpen();
        prestige->Init();
        if (open)
            prestige->SetOpenState();
        else
            prestige->SetCloseState();
    }
    if (!stale)
        return;
    for (auto& ref : LeaguesContentList) {
        MapLeagueContent* plate = ref.get();
        if (!plate)
            continue;
        // Init makes the plate anew, so the old state is remembered and applied again below;
        // states other than complete and locked come back as the current one.
        const MapLeagueState state = plate->State();
        plate->Init(plate->NowNumber, false);
        if (state == MapLeagueState::Complete)
            plate->SetCompleteLeagueState();
        else if (state == MapLeagueState::Locked)
            plate->SetLockedLeagueState();
        else
            plate->SetNowLeagueState();
    }
}

// Prepares the plates before the menu itself opens, then sets the flags, the locks and the scroll
// position that OnOpen relies on.
void LeagueMap::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // Remembers whether this map was the one to stop the taps. If they were already off, the map
    // leaves them so when it closes.
    heldTaps_ = Board::CanTap;
    if (heldTaps_)
        Board::HoldTaps();
    const bool animated = viewParam && viewParam->ContainsKey("withAnimation");
    // A plain opening shows the league as it stands (the plates wait for the league just
    // finished only when the opening animates the step from it).
    if (!animated && (tutorialLayout_ ? Tutorial::IsGiftGiven()
                                      : _nowLeague != RestLeaderboard::Instance().GetNowLeagueTypeValue()))
        OnLeagueChanged();
    // Comes after the possible rebuild, so that it checks the plates that will be shown.
    RefreshHeroes();
    Menu::Open(viewParam);
    _canCloseOpen = true;
    _withAnimation = false;
    if (animated) {
        _withAnimation = true;
        // Bars closing and the reset button until OpenAnimationComplete lifts it.
        _canCloseOpen = false;
        SetControlsEnabled(false);
        SetCollider(ButtonBack.get(), false);
        // Fades the back button out almost at once; it returns at the end of the animation. Its
        // collider is off meanwhile, so the unseen button cannot be pressed.
        FadeTo(_buttonBackSprite.get(), 0, 0.01f);
        if (TouchItem* back = ButtonBack.get())
            FadeTo(back->icon.get(), 0, 0.01f);
        // Removing before adding keeps a single handler if an earlier animation did not reach its
        // end.
        OnOpenAnimationComplete().RemoveOwner(this);
        OnOpenAnimationComplete().Add([this] { OpenAnimationComplete(); }, this);
        _needMoveAnimation =
            viewParam->ContainsKey("needMoveAnimation") && viewParam->Get<bool>("needMoveAnimation");
        // During the tutorial this waits, because OnOpen first scrolls down and prepares the next
        // plate after that.
        if (_needMoveAnimation && Tutorial::IsCompleted())
            InitForMoveAnimation();
    }
    if (viewParam && viewParam->ContainsKey("needOpenWindow")) {
        const std::any& value = (*viewParam)["needOpenWindow"];
        // The pointer form of any_cast gives null for another type instead of throwing. Such a
        // value becomes Unregistered, which OpenWindowAfterClose takes as no window.
        const WindowID* id = std::any_cast<WindowID>(&value);
        _needOpenWindowId = id ? *id : WindowID::Unregistered;
        MenuManager::OnCloseMenu().RemoveOwner(this);
        MenuManager::OnCloseMenu().Add([this](MenuID menuId) { OpenWindowAfterClose(menuId); }, this);
    }
    if (StoreScroll* scroll = Scroll.get()) {
        // A scroll tween left from before would overwrite the value set next.
        engine::Tweens::Kill(scroll);
        // Until the tutorial is complete the map starts at 0, the far end from Bootcamp, so that
        // OnOpen can scroll along the whole column.
        scroll->SetValue(Tutorial::IsCompleted() ? ScrollValue(_nowLeague, scroll->length,
                                                               static_cast<int>(ParentLeaguesList.size()))
                                                 : 0);
    }
}

// Sets the next league's plate ready to be opened by MakeMoveAnimationStep2. The top league has no
// next plate.
void LeagueMap::InitForMoveAnimation() {
    if (_nowLeague == static_cast<int>(LeagueType::Ultimate))
        return;
    if (MapLeagueContent* next = Plate(_nowLeague))
        next->SetStateToOpen();
}

void LeagueMap::OnOpen() {
    Menu::OnOpen();
    if (!_withAnimation)
        return;
    if (Tutorial::IsCompleted()) {
        MakeAnimation();
        return;
    }
    engine::Ref<LeagueMap> self(this);
    if (StoreScroll* scroll = Scroll.get()) {
        // The move begins once the scroll has reached Bootcamp. The Ref covers a map that is gone
        // by then.
        scroll->TweenTo(1, TutorialScrollSeconds).OnComplete([self] {
            if (LeagueMap* map = self.get()) {
                map->InitForMoveAnimation();
                map->MakeAnimation();
            }
        });
    } else {
        // Without a scroll there is nothing to wait for, so the same two steps run at once and in
        // the same order.
        InitForMoveAnimation();
        MakeAnimation();
    }
    float delay = TutorialCloseStep;
    // Closes the plates from the top down, one step apart: with six plates index 5 waits one step,
    // index 4 two and index 1 five. Index 0, the first league, stays open.
    for (int i = static_cast<int>(LeaguesContentList.size()) - 1; i >= 1; --i, delay += TutorialCloseStep)
        if (MapLeagueContent* plate = Plate(i))
            plate->MakeClose(delay, nullptr);
}

// A promotion completes the current plate first and gives the rewards after it; otherwise the
// plate shakes while the rewards begin in parallel.
void LeagueMap::MakeAnimation() {
    if (_needMoveAnimation) {
        engine::Ref<LeagueMap> self(this);
        MakeMoveAnimationStep1([self] {
            if (LeagueMap* map = self.get())
                map->GiveHeroForLeague();
        });
        return;
    }
    MakeShakingNowLeaguePlate();
    GiveHeroForLeague();
}

// Calls next in either case, at once when there is nothing to animate; dropping that call would
// leave the rewards and the unlocking undone.
void LeagueMap::MakeMoveAnimationStep1(std::function<void()> next) {
    MapLeagueContent* plate = Plate(_nowLeague - 1);
    if (_nowLeague == static_cast<int>(LeagueType::Ultimate) || !plate) {
        next();
        return;
    }
    plate->MakeCompleteStep1(std::move(next));
}

// The completion event is sent even without a plate to shake, because the controls stay locked
// until it arrives.
void LeagueMap::MakeShakingNowLeaguePlate() {
    if (MapLeagueContent* plate = Plate(_nowLeague - 1))
        plate->MakeShaking([] { OnOpenAnimationComplete().SafeInvoke(); });
    else
        OnOpenAnimationComplete().SafeInvoke();
}

void LeagueMap::GiveHeroForLeague() {
    if (!_withAnimation)
        return;
    RestLeaderboard& league = RestLeaderboard::Instance();
    // An unchanged league earns no bonus hero, and the tutorial skips the popup as well; both go
    // straight to the chest.
    if (league.GetNowLeagueTypeValue() == static_cast<int>(league.GetPrevLeagueType()) ||
        !Tutorial::IsCompleted()) {
        GiveChestReward();
        return;
    }
    // Subscribed before the popup is opened, so its closing cannot be missed. Other popups closing
    // meanwhile are ignored, and the handler removes itself after the right one.
    PopupManager::OnCloseComplete().Add(
        [this](PopupID id) {
            if (id != PopupID::LeagueBonusHero)
                return;
            PopupManager::OnCloseComplete().RemoveOwner(this);
            GiveChestReward();
        },
        this);
    PopupManager::Open(PopupID::LeagueBonusHero,
                       std::make_shared<Marvolt::UI::ViewParam>("showBonusHero", true));
}

void LeagueMap::GiveChestReward() {
    auto* results = WindowManager::Get<TournamentResultWindow>(WindowID::TournamentResult);
    if (!results) {
        // Nothing gives a chest: a promotion goes on to the unlock at once.
        engine::Log::Info("League map: no results window to give the chest");
        // Without a promotion the shaking plate sends the completion event, so nothing more has to
        // be started here.
        if (_needMoveAnimation)
            MakeMoveAnimationStep2();
        return;
    }
    engine::Ref<LeagueMap> self(this);
    // The chest may take a while, so the callback holds the map by a Ref and does nothing if it is
    // gone.
    results->GiveChest([self] {
        if (LeagueMap* map = self.get())
            map->MakeMoveAnimationStep2();
    });
}

// Last step of a promotion: opens the next plate and finishes the current one at the same time.
// The event hangs on the opening of the next plate; the current plate's part is not waited for.
void LeagueMap::MakeMoveAnimationStep2() {
    if (_nowLeague == static_cast<int>(LeagueType::Ultimate)) {
        OnOpenAnimationComplete().SafeInvoke();
        return;
    }
    // At this league the prestige plate opens together with the next league's plate.
    if (_nowLeague == static_cast<int>(LeagueType::Hitech))
        if (::PrestigeLeagueContent* prestige = PrestigeLeagueContent.get())
            prestige->MakeOpen();
    MapLeagueContent* next = Plate(_nowLeague);
    if (next)
        next->MakeOpen([] { OnOpenAnimationComplete().SafeInvoke(); });
    if (MapLeagueContent* now = Plate(_nowLeague - 1))
        now->MakeCompleteStep2();
    // With no next plate there is no callback to send the event, so it is sent here; otherwise the
    // controls would stay locked.
    if (!next)
        OnOpenAnimationComplete().SafeInvoke();
}

void LeagueMap::OpenAnimationComplete() {
    // Removed first, so a further completion event does not unlock a second time.
    OnOpenAnimationComplete().RemoveOwner(this);
    _canCloseOpen = true;
    SetControlsEnabled(true);
    engine::Ref<LeagueMap> self(this);
    engine::Tweens::DelayedCall(0.3f, [self] {
        LeagueMap* map = self.get();
        if (!map)
            return;
        FadeTo(map->_buttonBackSprite.get(), 1, 0.5f);
        TouchItem* back = map->ButtonBack.get();
        engine::SpriteRenderer* icon = back ? back->icon.get() : nullptr;
        // The back button takes touches again when its icon is fully visible, or right after the
        // delay if it has no icon.
        if (icon)
            engine::Tweens::Fade(icon, 1, 0.5f).OnComplete([self] {
                if (LeagueMap* shown = self.get())
                    SetCollider(shown->ButtonBack.get(), true);
            });
        else
            SetCollider(back, true);
    }).SetTarget(this);
}

// Leaves out the back button, which Open and OpenAnimationComplete switch separately because it
// fades.
void LeagueMap::SetControlsEnabled(bool enabled) {
    if (StoreScroll* scroll = Scroll.get()) {
        scroll->SetEnabled(enabled);
        SetCollider(scroll->area.get(), enabled);
    }
    SetCollider(ResetButton.get(), enabled);
}

void LeagueMap::Close() {
    Menu::Close();
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().LeagueWindowClose);
    // Releases the board if this map held it and it is still held; a board that has moved on to
    // another phase is left alone.
    if (heldTaps_ && Board::Phase() == BoardPhase::Held)
        Board::ReleaseTaps();
    // Cleared so that OnDestroy does not release the board a second time.
    heldTaps_ = false;
}

void LeagueMap::OnClose() {
    Menu::OnClose();
    // The animation leaves plates in passing states, so they are rebuilt while the map is closed.
    // The flag is cleared afterwards because it is read here.
    if (_withAnimation)
        OnLeagueChanged();
    _withAnimation = false;
}

void LeagueMap::OpenWindowAfterClose(MenuID menuId) {
    // The event reports the closing of other menus too, and those must not use up the pending
    // window.
    if (menuId != MenuID::LeagueMap)
        return;
    MenuManager::OnCloseMenu().RemoveOwner(this);
    if (_needOpenWindowId == WindowID::Unregistered)
        return;
    // Takes the window and clears the field in one step, so a later closing does not open it
    // again.
    const WindowID id = std::exchange(_needOpenWindowId, WindowID::Unregistered);
    WindowManager::Open(id, nullptr);
}

// A reset cancels the window that was to come back and has the plates rebuilt at the next league
// change. Removing before adding keeps it to one rebuild if resets follow each other.
void LeagueMap::OnResetStarted() {
    MenuManager::OnCloseMenu().RemoveOwner(this);
    _needOpenWindowId = WindowID::Unregistered;
    RestLeaderboard::Instance().LeagueChanged.RemoveOwner(this);
    RestLeaderboard::Instance().LeagueChanged.Add([this] { OnLeagueChanged(); }, this);
}

void LeagueMap::ResetButtonClicked() {
    const TouchItem* reset = ResetButton.get();
    // A touch that moved was a drag of the column and not a press, and an animated opening in
    // progress also blocks the reset.
    if ((reset && reset->IsMoved) || !CanCloseOpen())
        return;
    WindowManager::Open(WindowID::ResetWindow, nullptr);
}

// Shifts the landscape far less than the plates: a value of 0.5 puts it at -1 and a value of 1 at
// -2. The earlier tween is killed first so that two of them do not pull at it together.
void LeagueMap::OnScrollable(float value) {
    engine::Transform* background = _backgroundSprite.get();
    if (!background)
        return;
    engine::Tweens::Kill(background);
    engine::Tweens::LocalMoveY(background, value * -2, 0.01f);
}

void LeagueMap::AspectRatioOnSabre() {
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    // The move and the shortened length below are added to the present values, so a second run
    // would shift them again. Both Awake and the event can lead here, hence the flag.
    if (std::exchange(sabreApplied_, true))
        return;
    if (engine::Transform* content = _content.get())
        content->SetLocalScale({0.85f, 0.85f, 1});
    if (StoreScroll* scroll = Scroll.get()) {
        engine::Transform* area = scroll->transform();
        engine::Tweens::LocalMoveY(area, area->localPosition().y + 1, 0.1f);
        scroll->length -= 1.5f;
    }
}

void LeagueMap::OnAdsBannerShown() {
    Services::AdvertisementService::Service().BannerShown.RemoveOwner(this);
    // The button is raised by 2 from where it stands, so this too may run just once.
    if (std::exchange(bannerApplied_, true))
        return;
    if (TouchItem* back = ButtonBack.get()) {
        engine::Transform* at = back->transform();
        engine::Tweens::LocalMoveY(at, at->localPosition().y + 2, 0.2f);
    }
}

engine::GameObject* LeagueMap::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create("LeagueMap", parent, false);
    // Starts at the place where closed menus wait, so the new map is not seen before it is opened.
    root->transform()->SetLocalPosition(Parked);

    // The landscape behind the plates, which drifts a little as they scroll; it keeps taps
    // off the board under the map.
    auto* background = Child(root, "Background", {0, 0, 0.5f});
    auto* sky = Picture(background, "League/Map/background", 0, MapLayer);
    sky->transform()->SetLocalScale({2.5f, 2.5f, 1});
    TouchArea(Child(root, "Veil", {0, 0, 0.4f}), {12, 22});

    // The scrolled plates, Bootcamp at the bottom, the prestige plate on top.
    auto* area = Child(root, "ScrollArea", {0, 0, 0});
    TouchItem* areaItem = TouchArea(area, {10.8f, 19.2f});
    auto* content = Child(area, "Content", {0, 0, -0.05f});
    auto* scrolled = Child(content, "Scrolled");
    auto* scroll = area->AddComponent<StoreScroll>();
    scroll->content = scrolled->transform();
    scroll->area = areaItem;
    scroll->length = ContentLength;
    auto* map = root->AddComponent<LeagueMap>();
    // Placed so that the scroll's full length brings the first plate to its screen height: the
    // length taken off here is what the scroll adds at value 1.
    const float bootcampY = BootcampOnScreen - ContentLength;
    for (int i = 0; i < Leagues; ++i) {
        // Slots go upwards by PlateSpacing, League1 lowest, and their order in the list is what
        // gives each plate its league number. The prestige plate follows one spacing above the
        // sixth slot.
        auto* slot = Child(scrolled, ("League" + std::to_string(i + 1)).c_str(),
                           {0, bootcampY + PlateSpacing * static_cast<float>(i), -0.1f});
        map->ParentLeaguesList.emplace_back(slot->transform());
    }
    ::PrestigeLeagueContent* prestige = ::PrestigeLeagueContent::Build(
        scrolled->transform(), {0, bootcampY + PlateSpacing * Leagues, -0.1f}, MapLayer);
    // The sign and the reset button hang from the prestige plate, so they scroll along with it.
    auto* sign = Child(prestige->gameObject(), "Sign", {-1.75f, 1.55f, -0.02f});
    Picture(sign, "League/Map/league_2", 14, MapLayer);
    Label(Child(sign, "Title", {0, 0, -0.01f}), 0.46f, white, 15, 0, "reset_prestige", MapLayer);
    auto* reset = Child(prestige->gameObject(), "ResetButton", {-1.75f, -1.1f, -0.03f});
    Sliced(reset, "UI/button_green", {3.2f, 1.2f}, 16, MapLayer);
    Label(Child(reset, "Label", {0, 0.05f, -0.01f}), 0.45f, white, 17, 0, "reset_button", MapLayer);
    TouchItem* resetItem = TouchArea(reset, {3.2f, 1.2f});

    // The title on top and the back button below, over the plates.
    Picture(Child(root, "TitleBand", {0, 8.5f, -0.5f}), "MainMenu/title_band", 40, MapLayer);
    Label(Child(root, "Title", {0, 8.56f, -0.55f}), 0.75f, white, 41, 0, "tournament_plate_map", MapLayer);
    auto* back = Child(root, "ButtonBack", {0, -8.3f, -0.5f});
    // Orders 40 and 41 keep the title and the back button over the sign and the reset button,
    // which use 14 to 17.
    auto* frame = Sliced(back, "UI/button_green", {3.6f, 1.3f}, 40, MapLayer);
    auto* arrow = Picture(Child(back, "Icon", {0, 0.03f, -0.01f}), "League/Map/back_arrow", 41, MapLayer);
    TouchItem* backItem = TouchArea(back, {3.6f, 1.3f});
    // Open and OpenAnimationComplete fade this arrow along with the button's frame, so both have
    // to be handed over.
    backItem->icon = arrow;

    map->PrestigeLeagueContent = prestige;
    map->ResetButton = resetItem;
    map->ButtonBack = backItem;
    map->Scroll = scroll;
    map->_backgroundSprite = background->transform();
    map->_content = content->transform();
    map->_buttonBackSprite = frame;
    return root;
}

void LeagueMap::Register() { MapLeagueContent::Register(); }
