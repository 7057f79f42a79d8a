#pragma once
// The free gift's claim counter under the two rewards: six check boxes, one lit per claim
// counted since the last free one, and a notice of how many videos are left until a free
// gift (or that the next one, or this one, is free). Its count is the special-offers pack's.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "engine/Tween.h"

#include <string>
#include <vector>

namespace Marvolt {
class Text;
}

struct GetFreeGiftPlateState {
    std::vector<engine::Tween> tweens_;
};

class GetFreeGiftPlate : public engine::Component, public engine::RunState<GetFreeGiftPlateState> {
public:
    static constexpr int Boxes = 6;

    std::vector<engine::Ref<engine::SpriteRenderer>> CheckBoxList;
    engine::Ref<Marvolt::Text> FreeGiftNotice;

    // The notice for a count: "movie_reward_nextFree" at 5, "movie_reward_nowFree" at 6,
    // else "movie_window_getFreeFor5" with the videos left.
    static std::string Notice(int count);

    // The notice and boxes 1..count; withoutLast fades the newest box out (MakeAnim brings
    // it in).
    void Init(bool withoutLast);
    // The newest box fades in with a punch and the bonus sound; at 5 the count becomes 6
    // (saved) and the sixth box follows.
    void MakeAnim();
    // Every box hidden.
    void Clear();
    // How many boxes are shown.
    int ShownBoxes() const;

    void OnDestroy() override;

    static GetFreeGiftPlate* Build(engine::GameObject* parent, engine::Vector3 at, const char* layer,
                                   int order);

private:
    void KillTweens();
    void AnimateBox(int index);
};
