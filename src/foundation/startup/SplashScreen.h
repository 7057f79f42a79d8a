#pragma once
// The first scene's component: the first half of start-up. It keeps the splash up for at
// least 2 s after launch (on the engine's clock), wipes the data folder first when the stored
// preference "reset" is 1 (and sets it back to 0), then reads the tutorial record; a later
// start loads the scene "Loading" at once. Then it starts the dispatcher, the advertising,
// the reminders (with the player's consent), the global tick and analytics, reads the
// player settings, the store, the statistics, the heroes and the buildings in that order,
// and fades the maker's logo out over 0.3 s. A later start then hands over to the loading
// sequence; the very first start shows the intro comics, and when they close loads
// "Loading" a second later and hands over.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"

class FadeScreen;

namespace Marvolt::Brickmoor {

class SplashScreen : public engine::Component {
public:
    static constexpr float MinimumSeconds = 2;
    static constexpr float LogoFadeDuration = 0.3f;
    static constexpr float ComicsToLoadingDelay = 1;
    static constexpr const char* ResetKey = "reset";

    // The splash component, set when its routine starts; null once it is gone.
    static SplashScreen* Instance();

    // Set by the scene.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<FadeScreen> fadeScreen;
    engine::Ref<engine::SpriteRenderer> VornLogo;
    engine::Ref<engine::SpriteRenderer> TesselLogo;

    // Fades the maker's logo out, then NextSceneLoad.
    void Load();
    // A later start hands over to the loading sequence; a first start opens the comics.
    void NextSceneLoad();
    // The intro comics from the pool asset's template, opened over the splash.
    void OpenComics();
    // The comics have closed: "Loading" is loaded a second later and takes over.
    void ResumeLoading();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SplashRoutine();
    engine::Routine LoadLoadingAfterComics();
    // The loading sequence of the loaded scene "Loading" takes over.
    void HandOver();
};

} // namespace Marvolt::Brickmoor
