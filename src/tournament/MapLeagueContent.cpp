/*
 * Shows one league as a plate of the league map and plays its changes of state. Init binds a plate
 * to a league number and clears traces of its last use; a state setter then gives it a still look,
 * and the Make methods animate from that look to the next. A completion runs in two steps, the
 * medal first and the sign, glow and hero after it, with the first step's callback handing control
 * back to the caller. Tweens and the closing routine share the plate's parts, so KillAnimations
 * stops them before a plate is set up anew, pooled or destroyed.
 */
#include "tournament/MapLeagueContent.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/PoolObjects.h"
#include "heroes/BonusHeroProperties.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "text/TextTweenExtensions.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <string>
#include <utility>

using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

constexpr const char* MapLayer = "Menu";
// The picture shown in place of a hero on a league without one.
constexpr const char* NoHeroSprite = "1.10";

void Alpha(engine::SpriteRenderer* sprite, float alpha) {
    if (sprite)
        sprite->color.a = alpha;
}

void Fade(engine::SpriteRenderer* sprite, float alpha, float duration) {
    if (sprite)
        engine::Tweens::Fade(sprite, alpha, duration);
}

// Null is passed over, and SetActive is called just when the state really changes.
void Shown(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown)
        go->SetActive(shown);
}

template <class C> void Shown(C* component, bool shown) {
    if (component)
        Shown(component->gameObject(), shown);
}

// A picture shown is drawn too (a plate back from the pool keeps its crown's renderer off).
void Shown(engine::SpriteRenderer* sprite, bool shown) {
    if (!sprite)
        return;
    Shown(sprite->gameObject(), shown);
    sprite->SetEnabled(shown);
}

// The frame's colour, its alpha kept.
void Tint(engine::SpriteRenderer* sprite, engine::Color color) {
    if (sprite)
        sprite->color = {color.r, color.g, color.b, sprite->color.a};
}

// The target takes the alpha the sprite has at this call, so the tween changes the colour and not
// the transparency.
void TintTo(engine::SpriteRenderer* sprite, engine::Color color, float duration) {
    if (sprite)
        engine::Tweens::ColorTo(sprite, {color.r, color.g, color.b, sprite->color.a}, duration);
}

} // namespace

// Turns the league into its bonus mark and returns the first hero carrying that mark, passing over
// heroes without info. Null comes back both for a league without a bonus and for a mark no hero
// carries; the plate treats the two alike.
std::shared_ptr<Hero> MapLeagueContent::LeagueHero(int league) {
    const BonusHeroProperties mark = LeagueBonus(static_cast<LeagueType>(league));
    if (mark == BonusHeroProperties::None)
        return nullptr;
    for (const auto& hero : HeroesController::Instance().AllHeroes())
        if (hero && hero->heroInfo && hero->heroInfo->BonusProperties == mark)
            return hero;
    return nullptr;
}

void MapLeagueContent::Awake() {
    ViewItem::Awake();
    Fade(RankCrown.get(), 1, 0.1f);
    // A plate not bound to a league has NowNumber 0 and ignores a language change, as Init will
    // write its texts later. Passing the plate as owner lets OnDestroy remove the handler.
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [this](Marvolt::Localization::LanguageId) {
            if (NowNumber != 0)
                SetTexts();
        },
        this);
    // The scales of the lock and the medal are remembered before an animation shrinks them to
    // zero; later resets and growing tweens go back to these values.
    if (engine::Transform* lock = LockAnimation.get())
        _defaultLockAnimationScale = lock->localScale();
    if (engine::Transform* medal = Medal.get())
        medalScale_ = medal->localScale();
    if (TouchItem* item = UiItem.get())
        item->OnClick.Add([this] { OnUiItemClicked(); }, this);
}

// Both handlers capture a bare pointer to this plate, so they must be removed before it is gone.
void MapLeagueContent::OnDestroy() {
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
    if (TouchItem* item = UiItem.get())
        item->OnClick.RemoveOwner(this);
    KillAnimations();
}

void MapLeagueContent::OnUiItemClicked() {
    const TouchItem* item = UiItem.get();
    // A tap counts just on the plate of the league now current, once the tutorial is complete, and
    // when the touch did not move, so dragging the scroll does not close the map.
    if ((item && item->IsMoved) || !Tutorial::IsCompleted() ||
        NowNumber != RestLeaderboard::Instance().GetNowLeagueTypeValue())
        return;
    // Nor while the map may not be left (its opening animation runs).
    if (const Marvolt::UI::Menu* map = MenuManager::Get(MenuID::LeagueMap); map && !map->CanCloseOpen())
        return;
    if (item)
        ClickEffect().SafeInvoke(transform()->position());
    OnClickNegativeSound();
    MenuManager::CloseLast();
}

void MapLeagueContent::SetTexts() {
    if (Marvolt::Text* name = LeagueName.get())
        name->SetTextValue(RestLeaderboard::GetLocalizedLeague(NowNumber));
    if (Marvolt::Text* number = LeagueNumber.get())
        number->SetTextValue(Marvolt::Localization::Texts::Tournament_league_label() + " " +
                             std::to_string(NowNumber));
}

void MapLeagueContent::SetHeroIcon(bool locked) {
    engine::SpriteRenderer* icon = HeroIcon.get();
    if (!icon)
        return;
    // The locked picture is found by name: "1.10" becomes "1.10_lock". A missing hero and a hero
    // without a sprite name both fall back to NoHeroSprite.
    const std::string sprite = _hero ? _hero->SpriteName().value_or(NoHeroSprite) : NoHeroSprite;
    icon->sprite = locked ? sprite + "_lock" : sprite;
}

// Must run before a state setter, because those read NowNumber and _hero. Running tweens are
// killed first, or they would go on changing the parts reset here. It does not choose a state
// itself.
void MapLeagueContent::Init(int number, bool) {
    KillAnimations();
    NowNumber = number;
    SetTexts();
    _hero = LeagueHero(number);
    if (engine::SpriteRenderer* frame = FrameBG.get())
        frame->sprite = "League/Map/frame" + std::to_string(number);
    if (engine::SpriteRenderer* name = FrameSprite.get())
        name->sprite = "League/Map/" + RestLeaderboard::GetStringLeagueTypeByID(number);
    // The setters for the current and completed states do not hide the lock, so they rely on it
    // being hidden here. Its scale is restored because MakeOpen shrinks it to zero.
    if (engine::Transform* lock = LockAnimation.get()) {
        lock->SetLocalScale(_defaultLockAnimationScale);
        Shown(lock->gameObject(), false);
    }
    Shown(ClosedPlate.get(), false);
    Fade(ActiveLeaguePlate.get(), 0, 0.1f);
    if (_hero) {
        Shown(BonusHeroGO.get(), true);
        if (engine::SpriteRenderer* active = ActiveHeroIcon.get())
            active->sprite = _hero->SpriteName().value_or(NoHeroSprite);
    } else {
        // The whole hero group is hidden, so the picture left in ActiveHeroIcon from an earlier
        // league does not show.
        Shown(BonusHeroGO.get(), false);
    }
}

void MapLeagueContent::SetNowLeagueState() {
    state_ = MapLeagueState::Now;
    if (engine::SpriteRenderer* stroke = FrameStroke.get()) {
        Shown(stroke, true);
        Fade(stroke, 1, 0.1f);
    }
    // The current league's hero still shows locked; it turns to the earned look when the league is
    // completed.
    SetHeroIcon(true);
    Tint(FrameSprite.get(), engine::Color::White());
    if (engine::SpriteRenderer* plate = LeaguePlate.get())
        plate->sprite = "League/Map/league_2";
    Shown(LeagueCompletedGO.get(), false);
    Shown(LeagueNumber.get(), true);
    Shown(HeroCheckBox.get(), false);
}

void MapLeagueContent::SetCompleteLeagueState() {
    state_ = MapLeagueState::Complete;
    Shown(FrameStroke.get(), false);
    SetHeroIcon(false);
    Tint(FrameSprite.get(), engine::Color::White());
    if (engine::SpriteRenderer* plate = LeaguePlate.get())
        plate->sprite = "League/Map/league_1";
    Shown(LeagueCompletedGO.get(), true);
    // Places are stored from index 0, leagues count from 1: the plate of league 3 asks for index
    // 2.
    const std::string place =
        std::to_string(Tournament::Instance().GetPlaceCompletedTournamentLeague(NowNumber - 1));
    if (Marvolt::Text* position = CompletePosition.get())
        position->SetTextValue(place);
    // The crown is for first place alone. This call also switches its renderer back on, which
    // OnReturnToPool turned off.
    Shown(RankCrown.get(), place == "1");
    Shown(LeagueNumber.get(), true);
    Shown(HeroCheckBox.get(), _hero != nullptr);
}

void MapLeagueContent::SetLockedLeagueState() {
    state_ = MapLeagueState::Locked;
    Shown(FrameStroke.get(), false);
    SetHeroIcon(true);
    Tint(FrameSprite.get(), LockedColor());
    if (engine::SpriteRenderer* plate = LeaguePlate.get())
        plate->sprite = "League/Map/league_3";
    Shown(LeagueCompletedGO.get(), false);
    Shown(LeagueNumber.get(), false);
    Shown(HeroCheckBox.get(), false);
    // The lock appears at full size, since Init has just restored its scale.
    Shown(LockAnimation.get(), true);
}

// Prepares a plate for MakeOpen: the boards must be visible for it to fade them out, and it leaves
// the sign's picture as set here. state_ stays unchanged.
void MapLeagueContent::SetStateToOpen() {
    if (engine::SpriteRenderer* plate = LeaguePlate.get())
        plate->sprite = "League/Map/league_1";
    Shown(ClosedPlate.get(), true);
}

// Plays the unlock: boards, lock and locked tint go while the glow, number and stroke come in.
// onComplete follows the glow, the one-second fade, so the shorter parts (0.7 and 0.8 s) are done
// by then; without a glow it is called at once.
void MapLeagueContent::MakeOpen(std::function<void()> onComplete) {
    state_ = MapLeagueState::Now;
    auto& sounds = Marvolt::Brickmoor::GameSoundManager::Instance();
    // The delayed sound has the plate as its target, so KillAnimations can cancel it together with
    // the tweens.
    engine::Tweens::DelayedCall(0.08f, [clip = sounds.unlock_map] {
        engine::Audio::PlaySound(clip);
    }).SetTarget(this);
    // The covers are faded, not deactivated: ClosedPlate stays active until Init hides it, and
    // OnReturnToPool gives the covers their alpha back.
    for (engine::SpriteRenderer* cover :
         {LeaguePlateBoard1.get(), LeaguePlateBoard2.get(), LeaguePlateLeaf.get()})
        Fade(cover, 0, 0.7f);
    if (Marvolt::Text* number = LeagueNumber.get()) {
        engine::Ref<Marvolt::Text> label(number);
        // The number is made transparent before it is activated, otherwise it would flash at full
        // strength ahead of its fade in. The reference is checked again because the label may be
        // gone by then.
        Marvolt::TextTweenExtensions::Fade(number, 0, 0.01f).OnComplete([label] {
            if (Marvolt::Text* shown = label.get()) {
                Shown(shown, true);
                Marvolt::TextTweenExtensions::Fade(shown, 1, 1);
            }
        });
    }
    if (engine::Transform* lock = LockAnimation.get())
        engine::Tweens::Scale(lock, engine::Vector3{0, 0, 0}, 0.8f);
    TintTo(FrameSprite.get(), engine::Color::White(), 0.8f);
    if (engine::SpriteRenderer* active = ActiveLeaguePlate.get()) {
        engine::Tweens::Fade(active, 1, 1).OnComplete(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
    if (engine::SpriteRenderer* stroke = FrameStroke.get()) {
        Shown(stroke, true);
        Fade(stroke, 1, 1);
    }
}

// Turns in the medal, then the crown for a first place, then calls onComplete. The medal ends at
// 0.3 + 0.7 = 1 s and its punch at 1.5 s; a crown adds another 0.5 s.
void MapLeagueContent::MakeCompleteStep1(std::function<void()> onComplete) {
    const int league = RestLeaderboard::Instance().GetNowLeagueTypeValue();
    // The current league has already moved on here, so the finished one is a league lower, and its
    // index one lower again: with league 4 now current, league 3 was finished and index 2 is read.
    const std::string place =
        std::to_string(Tournament::Instance().GetPlaceCompletedTournamentLeague(league - 2));
    Shown(LeagueCompletedGO.get(), true);
    if (Marvolt::Text* position = CompletePosition.get())
        position->SetTextValue(place);
    // The crown sits under the group just shown, so it is made transparent until the medal has
    // landed.
    Fade(RankCrown.get(), 0, 0.01f);
    engine::Transform* medal = Medal.get();
    // Without a medal there is nothing to wait for, but the caller's sequence must still go on.
    if (!medal) {
        if (onComplete)
            onComplete();
        return;
    }
    medal->SetLocalScale({0, 0, 0});
    // The angle is kept and set again after the full turn, so that rounding in the rotation does
    // not leave the medal tilted.
    const float angle = medal->localEulerZ();
    engine::Ref<engine::Transform> held(medal);
    engine::Tweens::RotateBy(medal, 360, 0.7f)
        .SetDelay(0.3f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([held, angle] {
            if (engine::Transform* m = held.get())
                m->SetLocalEulerZ(angle);
        });
    auto& sounds = Marvolt::Brickmoor::GameSoundManager::Instance();
    engine::Tweens::DelayedCall(0.2f, [clip = sounds.medal_app] {
        engine::Audio::PlaySound(clip);
    }).SetTarget(this);
    engine::Ref<MapLeagueContent> self(this);
    engine::Tweens::Scale(medal, medalScale_, 0.7f)
        .SetDelay(0.3f)
        .OnComplete([self, held, place, onComplete = std::move(onComplete)]() mutable {
            engine::Transform* m = held.get();
            // If the plate or medal has gone meanwhile, the rest is skipped but the callback still
            // runs, so the caller is not left waiting.
            if (!self || !m) {
                if (onComplete)
                    onComplete();
                return;
            }
            engine::Tweens::PunchScale(m, {0.15f, 0.15f, 1}, 0.5f, 3, 1)
                .OnComplete([self, place, onComplete = std::move(onComplete)] {
                    engine::SpriteRenderer* crown = self ? self->RankCrown.get() : nullptr;
                    if (place == "1" && crown) {
                        Shown(crown, true);
                        engine::Tweens::Fade(crown, 1, 0.5f).OnComplete(onComplete);
                    } else if (onComplete) {
                        onComplete();
                    }
                });
        });
}

// Settles the plate into its completed look after the medal: the sign changes, the stroke and glow
// fade, and the hero is uncovered. There is no callback, so a caller cannot wait for its end.
void MapLeagueContent::MakeCompleteStep2() {
    state_ = MapLeagueState::Complete;
    // The tick starts transparent, so that it fades in once settle activates it.
    Fade(HeroCheckBox.get(), 0, 0.01f);
    engine::Ref<MapLeagueContent> self(this);
    auto settle = [self] {
        MapLeagueContent* plate = self.get();
        if (!plate)
            return;
        if (engine::SpriteRenderer* sign = plate->LeaguePlate.get())
            sign->sprite = "League/Map/league_1";
        if (engine::SpriteRenderer* stroke = plate->FrameStroke.get()) {
            engine::Ref<engine::SpriteRenderer> held(stroke);
            // The stroke is deactivated after its fade, matching what SetCompleteLeagueState
            // shows.
            engine::Tweens::Fade(stroke, 0, 1).OnComplete([held] { Shown(held.get(), false); });
        }
        Fade(plate->ActiveLeaguePlate.get(), 0, 1);
        if (plate->_hero) {
            if (engine::SpriteRenderer* tick = plate->HeroCheckBox.get()) {
                Shown(tick, true);
                engine::Tweens::Fade(tick, 1, 0.5f);
            }
            // Fading the locked picture reveals ActiveHeroIcon, which lies beneath it. Its alpha
            // stays 0 until OnReturnToPool restores it.
            Fade(plate->HeroIcon.get(), 0, 0.5f);
        }
    };
    // Init leaves the glow transparent, so it is first brought to full, almost at once, to give
    // settle something to fade out.
    if (engine::SpriteRenderer* active = ActiveLeaguePlate.get())
        engine::Tweens::Fade(active, 1, 0.01f).OnComplete(settle);
    else
        settle();
}

// A closing still waiting is stopped first, so two of them do not run on one plate. The map can
// stagger plates through the delay.
void MapLeagueContent::MakeClose(float delay, std::function<void()> complete) {
    engine::Routines::Stop(closing_);
    closing_ = engine::Routines::Start(this, Close(delay, std::move(complete)));
}

// Locks the plate after the delay. The arguments are taken by value because the coroutine outlives
// the call that started it. complete follows the glow's one-second fade: with a delay of 0.5 s it
// comes at about 1.5 s.
engine::Routine MapLeagueContent::Close(float delay, std::function<void()> complete) {
    co_await engine::WaitForSeconds(delay);
    state_ = MapLeagueState::Locked;
    if (engine::SpriteRenderer* sign = LeaguePlate.get()) {
        engine::Ref<engine::SpriteRenderer> held(sign);
        // The sign dims to 0.4 before its picture is swapped and brightens again afterwards, which
        // softens the change.
        engine::Tweens::Fade(sign, 0.4f, 0.3f).OnComplete([held] {
            if (engine::SpriteRenderer* s = held.get()) {
                s->sprite = "League/Map/league_3";
                engine::Tweens::Fade(s, 1, 0.3f);
            }
        });
    }
    if (Marvolt::Text* number = LeagueNumber.get())
        Marvolt::TextTweenExtensions::Fade(number, 0, 0.5f);
    if (engine::Transform* lock = LockAnimation.get()) {
        // The scale is zeroed before the lock is activated, so it grows from nothing instead of
        // appearing full size first.
        lock->SetLocalScale({0, 0, 0});
        Shown(lock->gameObject(), true);
        engine::Tweens::Scale(lock, _defaultLockAnimationScale, 0.8f);
    }
    TintTo(FrameSprite.get(), LockedColor(), 0.8f);
    if (engine::SpriteRenderer* active = ActiveLeaguePlate.get())
        engine::Tweens::Fade(active, 0, 1).OnComplete(std::move(complete));
    else if (complete)
        complete();
    Fade(FrameStroke.get(), 0, 1);
}

// Shakes the whole plate through its root transform; the callback comes after the 0.3 s delay and
// 0.7 s shake, about 1 s in all.
void MapLeagueContent::MakeShaking(std::function<void()> onComplete) {
    engine::Tweens::PunchRotation(transform(), 1.0f, 0.7f, 10, 0.3f)
        .SetDelay(0.3f)
        .OnComplete(std::move(onComplete));
}

// Tweens are killed by target, so stopping those of the plate alone would not reach its parts. A
// part newly animated in this class must be added to these lists, or its tween would run on into
// the plate's next use.
void MapLeagueContent::KillAnimations() {
    engine::Routines::Stop(closing_);
    closing_ = {};
    engine::Tweens::Kill(this);
    engine::Tweens::Kill(transform());
    for (engine::SpriteRenderer* sprite :
         {HeroIcon.get(), ActiveHeroIcon.get(), RankCrown.get(), FrameBG.get(), FrameSprite.get(),
          FrameStroke.get(), LeaguePlate.get(), ActiveLeaguePlate.get(), LeaguePlateBoard1.get(),
          LeaguePlateBoard2.get(), LeaguePlateLeaf.get(), HeroCheckBox.get()})
        if (sprite)
            engine::Tweens::Kill(sprite);
    for (Marvolt::Text* label : {LeagueName.get(), LeagueNumber.get(), CompletePosition.get()})
        if (label)
            engine::Tweens::Kill(label);
    for (engine::Transform* part : {LockAnimation.get(), Medal.get()})
        if (part)
            engine::Tweens::Kill(part);
}

// Undoes what animations leave behind, after stopping them so that they cannot overwrite the
// reset. NowNumber 0 marks the plate as unbound, which keeps language changes from writing texts.
void MapLeagueContent::OnReturnToPool() {
    KillAnimations();
    NowNumber = 0;
    _hero = nullptr;
    state_ = MapLeagueState::None;
    Shown(BonusHeroGO.get(), true);
    // Init does not restore these alphas, so a plate reused without this would keep boards, hero
    // or crown invisible after an unlock or a completion.
    for (engine::SpriteRenderer* sprite :
         {LeaguePlateBoard1.get(), LeaguePlateBoard2.get(), LeaguePlateLeaf.get(), HeroIcon.get(),
          RankCrown.get(), HeroCheckBox.get()})
        Alpha(sprite, 1);
    if (Marvolt::Text* number = LeagueNumber.get())
        number->Recolor({number->GetColor32().r, number->GetColor32().g, number->GetColor32().b, 255});
    if (engine::Transform* lock = LockAnimation.get())
        lock->SetLocalScale(_defaultLockAnimationScale);
    if (engine::Transform* medal = Medal.get())
        medal->SetLocalScale(medalScale_);
    // A shake stopped halfway would otherwise leave the plate tilted.
    transform()->SetLocalEulerZ(0);
    if (engine::SpriteRenderer* crown = RankCrown.get())
        crown->SetEnabled(false);
}

// Builds the plate part by part, with draw orders rising from the stroke at 10 to the lock at 19.
// The root is activated last, once the fields that Awake reads are set.
engine::GameObject* MapLeagueContent::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    const Marvolt::Color32 white{255, 255, 255, 255};
    const Marvolt::Color32 ink{74, 52, 40, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* plate = root->AddComponent<MapLeagueContent>();

    auto* stroke =
        Picture(Child(root, "FrameStroke", {0, 0, 0.03f}), "League/Map/frame_stroke", 10, MapLayer);
    plate->FrameStroke = stroke;
    plate->FrameBG = Picture(Child(root, "FrameBG", {0, 0, 0.02f}), "League/Map/frame1", 11, MapLayer);
    plate->FrameSprite =
        Picture(Child(root, "FrameSprite", {0, 0, 0.01f}), "League/Map/Bootcamp", 12, MapLayer);

    // The league's sign, its glow, and the boards nailed over it before its unlock.
    auto* sign = Child(root, "Sign", {-1.75f, 1.55f, -0.02f});
    plate->ActiveLeaguePlate =
        Picture(Child(sign, "Glow", {0, 0, 0.01f}), "League/Map/league_active", 13, MapLayer);
    plate->LeaguePlate = Picture(sign, "League/Map/league_2", 14, MapLayer);
    plate->LeagueName =
        Label(Child(sign, "LeagueName", {0, 0.28f, -0.01f}), 0.42f, white, 15, 0, {}, MapLayer);
    plate->LeagueNumber =
        Label(Child(sign, "LeagueNumber", {0, -0.34f, -0.01f}), 0.34f, white, 15, 0, {}, MapLayer);
    auto* closed = Child(sign, "ClosedPlate", {0, 0, -0.03f});
    auto* board1 = Child(closed, "Board1", {0, 0.25f, 0});
    board1->transform()->SetLocalEulerZ(6);
    plate->LeaguePlateBoard1 = Picture(board1, "League/Map/board", 16, MapLayer);
    auto* board2 = Child(closed, "Board2", {0, -0.3f, -0.01f});
    board2->transform()->SetLocalEulerZ(-5);
    plate->LeaguePlateBoard2 = Picture(board2, "League/Map/board", 17, MapLayer);
    plate->LeaguePlateLeaf =
        Picture(Child(closed, "Leaf", {1.9f, 0.55f, -0.02f}), "League/Map/leaf", 18, MapLayer);
    plate->ClosedPlate = closed;
    closed->SetActive(false);

    // The bonus hero: its picture, greyed over it until earned, and the tick once earned.
    auto* heroGo = Child(root, "BonusHero", {2.55f, -0.15f, -0.02f});
    auto* active = Child(heroGo, "ActiveHeroIcon", {0, 0, 0.01f});
    active->transform()->SetLocalScale({0.6f, 0.6f, 1});
    plate->ActiveHeroIcon = Picture(active, NoHeroSprite, 14, MapLayer);
    auto* icon = Child(heroGo, "HeroIcon", {0, 0, 0});
    icon->transform()->SetLocalScale({0.6f, 0.6f, 1});
    // Same place and scale as ActiveHeroIcon but order 15 over 14, so it covers that picture
    // completely until it is faded out.
    plate->HeroIcon = Picture(icon, std::string(NoHeroSprite) + "_lock", 15, MapLayer);
    plate->HeroCheckBox =
        Picture(Child(heroGo, "HeroCheckBox", {0.65f, -0.7f, -0.01f}), "League/Map/check", 16, MapLayer);
    plate->BonusHeroGO = heroGo;

    // The medal of a completed league with the place reached, and the crown of a first place.
    auto* completed = Child(root, "LeagueCompleted", {-2.7f, -1.0f, -0.03f});
    auto* medal = Child(completed, "Medal", {0, 0, 0});
    Picture(medal, "League/Map/medal", 16, MapLayer);
    // The place hangs under the medal, so it turns and grows with it.
    plate->CompletePosition =
        Label(Child(medal, "Place", {0, -0.12f, -0.01f}), 0.6f, ink, 17, 0, {}, MapLayer);
    plate->Medal = medal->transform();
    // The crown is a child of the group and not of the medal, so the medal's spin and scaling do
    // not move it.
    plate->RankCrown =
        Picture(Child(completed, "RankCrown", {0, 0.95f, -0.02f}), "League/Map/crown", 18, MapLayer);
    plate->LeagueCompletedGO = completed;
    completed->SetActive(false);

    auto* lock = Child(root, "Lock", {0, -0.35f, -0.05f});
    Picture(lock, "League/Map/lock", 19, MapLayer);
    plate->LockAnimation = lock->transform();
    lock->SetActive(false);

    plate->UiItem = TouchArea(root, {8.8f, 5.0f});
    root->SetActive(true);
    return root;
}

// Must run before a plate is taken from the pool under TemplateName.
void MapLeagueContent::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return BuildTemplate(parent); });
}
