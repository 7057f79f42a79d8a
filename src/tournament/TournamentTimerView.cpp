/*
 * Subscriptions to the tournament's static events are made in Start and dropped in OnDestroy by
 * the same owner key, so no callback outlives the component. Ticks rewrite the time text whether
 * or not it is drawn; SetIsVisible decides the drawing alone.
 */
#include "tournament/TournamentTimerView.h"

#include "engine/Log.h"
#include "engine/Rendering.h"
#include "foundation/FloatExtension.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "tournament/Tournament.h"
#include "ui/View.h"

#include <algorithm>

void TournamentTimerView::Start() {
    Hide();
    Tournament::TimerTick().Add([this](float seconds) { OnTimerTick(seconds); }, this);
    Tournament::Ended().Add([this] { OnEnded(); }, this);
}

void TournamentTimerView::OnDestroy() {
    Tournament::TimerTick().RemoveOwner(this);
    Tournament::Ended().RemoveOwner(this);
}

void TournamentTimerView::OnTimerTick(float secondsLeft) {
    if (Marvolt::Text* time = _textTime.get())
        time->SetTextValue(Marvolt::FloatExtension::ToTimeFormat(secondsLeft));
}

void TournamentTimerView::OnEnded() {
    if (Marvolt::Text* time = _textTime.get())
        time->SetTextValue(Marvolt::Localization::Texts::GetTextByKey("mission_label_complete"));
}

void TournamentTimerView::SetIsVisible(bool value) {
    // The flag changes even when a label or its renderer is missing. The renderers are switched
    // and the label objects stay active.
    _isVisible = value;
    for (Marvolt::Text* label : {_textTime.get(), _label.get()})
        if (label)
            if (engine::MeshRenderer* renderer = label->MeshRender())
                renderer->SetEnabled(value);
}

void TournamentTimerView::Show() {
    if (!_view) {
        engine::Log::Error("Attached view is missing");
        return;
    }
    // The time left at once, not only from the countdown's next tick.
    Tournament& tournament = Tournament::Instance();
    // An ended tournament gets the closing text, not a time; otherwise a negative remainder is
    // shown as zero.
    if (tournament.IsTournamentEnded())
        OnEnded();
    else
        OnTimerTick(std::max(0.0f, tournament.SecondsLeft()));
    SetIsVisible(true);
}
