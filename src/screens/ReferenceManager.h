#pragma once
// The spare tip cards: the cards of the set that are not shown wait here, under their parent
// off the screen, and the board's card is swapped for one of them. On a tall screen, or
// when the game screen has taken its tall layout, every card is drawn at 0.8 of its size.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "screens/ReferenceItem.h"

#include <vector>

class ReferenceManager : public engine::Component {
public:
    static constexpr float TallScreenScale = 0.8f;

    // Where spare cards wait.
    engine::Ref<engine::Transform> ElementParent;
    // The spare cards.
    std::vector<engine::Ref<ReferenceItem>> ItemList;

    // The manager of the run; null before it starts and once it is gone.
    static ReferenceManager* Instance();

    // A spare card chosen at random and taken off the list; null when no card is spare.
    ReferenceItem* Get();
    // Puts a card back with the spares, under their parent at its origin.
    void Release(ReferenceItem* item);
    // Scales every spare card for the tall screen (once; it stops listening).
    void OnAspectRatioSabre();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Marvolt::HandlerId sabre_ = 0;
};
