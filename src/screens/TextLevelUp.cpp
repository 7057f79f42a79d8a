/*
 * Flies level texts over the board from a fixed pool. Awake collects the labels into textsQueue;
 * Play takes one through Dequeue, which dresses and places it, and Fly animates it until Enqueue
 * returns it. In between, the text is listed in inFlight_, which Dequeue reads to keep a new text
 * clear of those still rising. Flying texts hang under the board and can be destroyed with it, so
 * the callbacks hold references and check them before use.
 */
#include "screens/TextLevelUp.h"

#include "board/AnimationsStore.h"
#include "board/Board.h"
#include "board/Content.h"
#include "board/MatchingAnimationParam.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/ActionExtension.h"
#include "foundation/Timer.h"
#include "localization/Texts.h"
#include "text/Text.h"

#include <algorithm>
#include <utility>

namespace Marvolt::Brickmoor::FX {

namespace {

// Both kinds of flight last one second in all: 0.7 + 0.3 for a waited text, and 1 for a free one,
// whose rise and fade run together.
constexpr float CompleteRise = 3, CompleteRiseTime = 0.7f, CompleteFadeTime = 0.3f;
constexpr float FreeRise = 2.5f, FreeFlightTime = 1;

// The board the piece stands on (its cell's parent), or none.
engine::Transform* BoardOf(Content* content) {
    // Starts at the parent and climbs until an object with a Board is found; a null piece or one
    // outside any board gives null.
    for (engine::Transform* t = content ? content->transform()->parent() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<Board>())
            return t;
    return nullptr;
}

void SetAlpha(Text* text, float alpha) {
    if (!text)
        return;
    Color32 c = text->GetColor32();
    // Only the alpha byte is replaced, so text and shadow keep their own colours. Tween steps too
    // small to change that byte are not written.
    c.a = Color32::From({0, 0, 0, alpha}).a;
    if (!(c == text->GetColor32()))
        text->SetColor32(c);
}

// The label's drawn box in world units around its origin: half its width and half its
// height (none before it has been built).
engine::Vector2 HalfExtent(Text* label) {
    const auto& mesh = label ? label->TextMesh() : nullptr;
    if (!mesh || mesh->vertices.empty())
        return {0, 0};
    float left = mesh->vertices.front().x, right = left;
    float bottom = mesh->vertices.front().y, top = bottom;
    for (const engine::Vector3& v : mesh->vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        bottom = std::min(bottom, v.y);
        top = std::max(top, v.y);
    }
    // The mesh is measured in the label's own units, so the world scale is applied here; the
    // absolute value keeps the extent positive under a mirrored scale.
    const engine::Vector3 scale = label->transform()->lossyScale();
    return {(right - left) * std::abs(scale.x) / 2, (top - bottom) * std::abs(scale.y) / 2};
}

} // namespace

engine::Vector3 TextLevelUp::PlaceInView(engine::Vector3 position, engine::Vector2 halfExtent,
                                         const std::vector<Placed>& inFlight) {
    if (engine::Camera* camera = engine::Camera::main()) {
        // orthographicSize is half the height, and times the aspect it gives half the width. With
        // size 8 and aspect 0.5 that is 4; a text of half width 1 has 4 - 1 - 0.15 = 2.85 of room,
        // so a start at x 3.5 moves to 2.85 from the centre.
        const float halfView = camera->orthographicSize * camera->aspect();
        const float centre = camera->transform()->position().x;
        const float room = halfView - halfExtent.x - ScreenMargin;
        // Without room the clamp's lower bound could exceed its upper one, which std::clamp does
        // not allow.
        if (room <= 0)
            position.x = centre;
        else
            position.x = std::clamp(position.x, centre - room, centre + room);
    }
    // Below every text in flight that it would cover, so that the two rise one over the other.
    std::vector<Placed> above(inFlight);
    // Sorted from the highest down: a shift only lowers the new text, and the lower texts are then
    // tested against its shifted place.
    std::sort(above.begin(), above.end(),
              [](const Placed& a, const Placed& b) { return a.centre.y > b.centre.y; });
    for (const Placed& other : above) {
        const bool acrossX = std::abs(other.centre.x - position.x) < other.halfExtent.x + halfExtent.x;
        const float apart = other.halfExtent.y + halfExtent.y;
        // Two texts of half height 0.3 need 0.6 between centres: with one at y 2, a start at 1.8
        // drops to 1.4. Texts far enough apart sideways are left alone.
        if (acrossX && std::abs(other.centre.y - position.y) < apart)
            position.y = other.centre.y - apart;
    }
    return position;
}

engine::Color TextLevelUp::GetCurrentColor(int steps, int currentStep) {
    // Also keeps the division below from dividing by zero.
    if (steps <= 1)
        return ColorEnd;
    // Runs from 0 to 1 while currentStep is between 0 and steps - 1. With 5 steps, step 2 gives
    // 0.5 and a grey of 0.695. The result is not clamped outside that range.
    float k = static_cast<float>(currentStep) / static_cast<float>(steps - 1);
    return {ColorStart.r + (ColorEnd.r - ColorStart.r) * k, ColorStart.g + (ColorEnd.g - ColorStart.g) * k,
            ColorStart.b + (ColorEnd.b - ColorStart.b) * k, 1};
}

void TextLevelUp::Awake() {
    textsQueue.clear();
    for (engine::GameObject* child : transform()->children()) {
        // The search includes the child itself, so the main label is skipped below when looking
        // for the shadow.
        auto labels = child->GetComponentsInChildren<Text>(true);
        Text* text = child->GetComponent<Text>();
        if (!text)
            continue;
        TextLevelUpItem item;
        item.TextMesh = text;
        item.MeshRenderer = text->MeshRender();
        for (Text* other : labels)
            if (other != text)
                item.Shadow = other;
        if (item.MeshRenderer)
            item.MeshRenderer->SetEnabled(false);
        if (item.Shadow && item.Shadow->MeshRender())
            item.Shadow->MeshRender()->SetEnabled(false);
        textsQueue.push_back(item);
    }
    textCount_ = static_cast<int>(textsQueue.size());
}

TextLevelUpItem TextLevelUp::Dequeue(const std::string& text, engine::Color color, engine::Vector3 position,
                                     engine::Transform* board) {
    // The queue must not be empty here; both Play overloads check that first.
    TextLevelUpItem item = textsQueue.front();
    textsQueue.pop_front();
    Text* label = item.TextMesh.get();
    if (item.MeshRenderer)
        item.MeshRenderer->SetEnabled(true);
    // The last flight left the label faded out; the colours passed in have alpha 1, which makes it
    // opaque again.
    label->color = Color32::From(color);
    label->SetTextValue(text);
    // Rebuilt now because HalfExtent reads the mesh further down and would otherwise measure the
    // previous text.
    label->Rebuild();
    if (Text* shadow = item.Shadow.get()) {
        if (shadow->MeshRender())
            shadow->MeshRender()->SetEnabled(true);
        Color32 dark = shadow->GetColor32();
        // The shadow keeps its own dark tone; only its alpha, faded by the last flight, is
        // restored.
        dark.a = 255;
        shadow->color = dark;
        shadow->SetTextValue(text);
        shadow->Rebuild();
    }
    engine::Transform* t = label->transform();
    t->SetParent(board, true);
    t->SetPosition({position.x, position.y, FlightZ});
    // Wholly inside the screen, and clear of the texts still rising.
    std::vector<Placed> inFlight;
    // Uses where the other texts are now, not where they started, and passes over those already
    // destroyed.
    for (const engine::Ref<Text>& flying : inFlight_)
        if (Text* other = flying.get(); other && other != label)
            inFlight.push_back({other->transform()->position(), HalfExtent(other)});
    position = PlaceInView(position, HalfExtent(label), inFlight);
    // The corrected place is what Fly measures the rise from, so a text pushed down also ends
    // lower.
    item.PositionStart = position;
    t->SetPosition({position.x, position.y, FlightZ});
    inFlight_.push_back(item.TextMesh);
    return item;
}

void TextLevelUp::Enqueue(TextLevelUpItem item) {
    Text* label = item.TextMesh.get();
    // Removes this text's entry together with any whose label has been destroyed, and does so
    // before the early return so that a lost text is not left in the list.
    inFlight_.erase(std::remove_if(inFlight_.begin(), inFlight_.end(),
                                   [label](const engine::Ref<Text>& t) { return !t || t.get() == label; }),
                    inFlight_.end());
    if (!label || label->IsDestroyPending())
        return; // gone with the board it flew over; the queue is one text shorter
    if (item.MeshRenderer)
        item.MeshRenderer->SetEnabled(false);
    if (Text* shadow = item.Shadow.get(); shadow && shadow->MeshRender())
        shadow->MeshRender()->SetEnabled(false);
    engine::Transform* t = label->transform();
    t->SetParent(transform(), false);
    t->SetLocalPosition({0, 0, 0});
    // Moving under the board and back can leave another local scale, so position and scale are
    // reset for the next flight.
    t->SetLocalScale({1, 1, 1});
    textsQueue.push_back(std::move(item));
}

void TextLevelUp::Fly(TextLevelUpItem item, bool waited) {
    Text* label = item.TextMesh.get();
    engine::Ref<TextLevelUp> self(this);
    engine::Ref<Text> text = item.TextMesh, shadow = item.Shadow;
    // Holds a reference and a copy of the item, since this object may be gone by the time the
    // flight ends; nothing is queued then.
    auto back = [self, item] {
        if (TextLevelUp* owner = self.get())
            owner->Enqueue(item);
    };
    auto fade = [text, shadow, label](float seconds) {
        // One tween drives both labels: it reads the alpha from the text and writes the same value
        // to text and shadow, so they fade in step.
        return engine::Tweens::ToFloat([text] { return text ? text->GetColor32().a / 255.0f : 0.0f; },
                                       [text, shadow](float alpha) {
                                           SetAlpha(text.get(), alpha);
                                           SetAlpha(shadow.get(), alpha);
                                       },
                                       0, seconds)
            .SetTarget(label);
    };
    if (waited) {
        // The rise first, then the fade, then back to the queue.
        engine::Tweens::MoveY(label->transform(), item.PositionStart.y + CompleteRise, CompleteRiseTime)
            .OnComplete([fade, back] { fade(CompleteFadeTime).OnComplete(back); });
        return;
    }
    // The two tweens run side by side, and only the rise has the return callback, so the text is
    // queued once.
    fade(FreeFlightTime).SetEase(AnimationsStore::Instance()->colorTextLevelFadeCurve);
    engine::Tweens::MoveY(label->transform(), item.PositionStart.y + FreeRise, FreeFlightTime)
        .OnComplete(back);
}

void TextLevelUp::Play(const MatchingAnimationParam& param, Content* content, Action complete) {
    if (textsQueue.empty() || !content) {
        // The caller may be waiting to continue, so completion is still delivered when no text can
        // be shown.
        SafeInvoke(complete);
        return;
    }
    // Steps are counted from levelMax: with levelMax 3, levelNeed 8 and levelNext 5 this is step 2
    // of 5, halfway between the two colours.
    engine::Color color = GetCurrentColor(param.levelNeed - param.levelMax, param.levelNext - param.levelMax);
    TextLevelUpItem item = Dequeue(Localization::Texts::Game_level_up(param.levelNext), color,
                                   content->transform()->position(), BoardOf(content));
    if (complete) {
        // The timer runs apart from the flight, so the merge continues after 0.3 s while the text
        // is still rising.
        Timer::Strart(CompleteDelay, std::move(complete));
        Fly(std::move(item), true);
        return;
    }
    Fly(std::move(item), false);
}

void TextLevelUp::Play(int level, Content* content) {
    if (textsQueue.empty() || !content)
        return;
    TextLevelUpItem item = Dequeue(Localization::Texts::Game_level_up(level), ColorEnd,
                                   content->transform()->position(), BoardOf(content));
    Fly(std::move(item), false);
}

} // namespace Marvolt::Brickmoor::FX
