#pragma once
// The level badge on a board piece: the level number on its badge and the piece's progress
// bar. The merge groups show it on one piece of every group; the piece hides it whenever it
// starts to move, merge, reset or be destroyed, and the board hides it when a shuffle starts.

#include "board/ChangeLayerEventArgs.h"
#include "board/LevelProgressBar.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "text/Text.h"

#include <functional>
#include <type_traits>
#include <vector>

class Board;

class LevelIndicator : public engine::Component {
public:
    static constexpr int MaxLevel = 24;
    // From this level on the badge wears the building colours.
    static constexpr int HighLevel = 10;

    engine::Ref<Marvolt::Text> text;                // the level number
    engine::Ref<engine::SpriteRenderer> spriteMark; // the badge's background
    engine::Ref<LevelProgressBar> ProgressBar;

    // The colours of the bar and of the number below level 10 and from level 10 on.
    static engine::Color LowLevelBarColor();
    static engine::Color HighLevelBarColor();
    static engine::Color LowLevelTextColor();
    static engine::Color HighLevelTextColor() { return engine::Color::White(); }
    // The badge's tint: its light picture as it is under the dark number below level 10, and
    // turned to the night colour under the white number from level 10 on.
    static engine::Color LowLevelBadgeColor() { return engine::Color::White(); }
    static constexpr engine::Color HighLevelBadgeColor() { return {0.231f, 0.239f, 0.5f, 1}; }

    int Level() const { return level_; }
    // Capped at 24 (a negative level shows 0); sets the colours (bar, number, badge) and the
    // number.
    void SetLevel(int value);

    void Show();
    void Show(int level);
    void Hide();

    // Puts the number, the badge and both bar sprites on the render layer.
    void SetLayer(int layer);

    // Follows the piece: its layer changes move the badge along, and the start of a merge,
    // a reset, a destroy or a move hides it. The piece offers the events ChangeLayer
    // (ChangeLayerEventArgs), StartMatching, Restored, Destroying and StartMoveToCell.
    template <class TContent> void Initialization(TContent& content);

    void Start() override;
    void OnDestroy() override;

private:
    bool HasText();
    bool HasMark();
    bool HasBar();
    void Unfollow();

    int level_ = 0;
    bool warnedText_ = false, warnedMark_ = false, warnedBar_ = false;
    std::vector<std::function<void()>> unfollow_;
    engine::Ref<Board> board_;
};

template <class TContent> void LevelIndicator::Initialization(TContent& content) {
    Unfollow();
    content.ChangeLayer.Add([this](const ChangeLayerEventArgs& e) { SetLayer(e.layer); }, this);
    auto hide = [this](const auto&...) {
        Hide();
    };
    content.StartMatching.Add(hide, this);
    content.Restored.Add(hide, this);
    content.Destroying.Add(hide, this);
    content.StartMoveToCell.Add(hide, this);
    auto forget = [this](TContent& c) {
        c.ChangeLayer.RemoveOwner(this);
        c.StartMatching.RemoveOwner(this);
        c.Restored.RemoveOwner(this);
        c.Destroying.RemoveOwner(this);
        c.StartMoveToCell.RemoveOwner(this);
    };
    if constexpr (std::is_base_of_v<engine::Component, TContent>) {
        engine::Ref<TContent> piece(&content);
        unfollow_.push_back([piece, forget] {
            if (TContent* c = piece.get())
                forget(*c);
        });
    } else {
        unfollow_.push_back([&content, forget] { forget(content); });
    }
}
