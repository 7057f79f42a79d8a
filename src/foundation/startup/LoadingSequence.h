#pragma once
// The loading scene's component: the second half of start-up, after the splash. Loa fades the
// loading screen in and runs the loading routine: it asks for fresh remote settings,
// preloads the tournament, raises Loading::Started, binds the heroes, unloads the splash,
// loads the game scene, starts the sound bank, the confetti, the social service and the
// object pool, makes the runtime scenes "Window" and "Popup" with their frames, reads the
// saved progress on a worker while the board builds its 16 cells and the content pool its
// 16 pieces, and asks for the network time. When the routine, the pool and the progress
// have all reported, the loading screen fades away and LoadComplete starts the game:
//
//   later start:  FadeSplashIn (the tournament hooks) -> the loading object goes ->
//                 0.2 s fade -> LoadComplete: the move counter, Loading::Complete, the board's
//                 game load (which resumes or deals the board), the pool's and the game
//                 screen's game load;
//   first start:  the same, and on the ready frame the board's game load and its first game
//                 after the comics (dealt when Loading::Complete comes, 0.2 s later, by the
//                 comics' handler); LoadComplete then skips the board's game load.
//
// Nothing waits for ever: a part that has not reported 10 s after the routine began is
// logged and counted as done, and every fade the completion waits for completes even without
// its picture (with a warning). The screen is tall when its height is at least twice its
// width: each tall-screen check (when loading begins and when it completes) writes
// Tutorial::IsSabre and raises Loading::SabreAspectRatio, scales the board and the content
// pool to 0.85 and spaces the cells by 0.8.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "foundation/Event.h"

#include <functional>
#include <string>

class FadeScreen;
namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Marvolt::Brickmoor::Loading {

class LoadingSequence : public engine::Component {
public:
    // Seconds after the routine began within which the routine, the pool and the progress
    // must have reported.
    static constexpr float PartTimeout = 10;
    static constexpr float LogoScaleX = 1.35f;
    static constexpr float LogoScaleY = 1.45f;
    // The board's and the pool's scale and the cells' spacing on a tall screen.
    static constexpr float TallBoardScale = 0.85f;
    static constexpr float TallSpacing = 0.8f;

    // The loading component, set when it wakes; null once it is gone.
    static LoadingSequence* Instance();

    // Set by the scene. The loading screen's camera is switched on by Loa, so that the
    // splash stays in view until it hands over.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::SpriteRenderer> LogoSprite;
    engine::Ref<FadeScreen> fadeScreen;
    engine::Ref<engine::GameObject> BottomContent;

    bool _poolLoaded = false;
    bool _progressLoaded = false;
    bool _allLoaded = false;
    bool _loadingComplete = false;

    // Writes the answer for the current screen to Tutorial::IsSabre; on a tall screen raises
    // Loading::SabreAspectRatio and sets the board's spacing and scale.
    static void CheckAspectRatio();

    // The splash hands over: the fade out, the jingle, the tall-screen check, then the routine.
    void Loa();
    // Every part has reported: the tall-screen check, the fade, the tutorial's finger while
    // the tutorial runs, and after the comics the board's first game.
    void CompleteLoading();
    // The outdated-version warning when it is due (never, as no server is asked), whose close
    // goes on as without it: the tournament's hooks and the fade into LoadComplete.
    void FadeSplashIn();
    // The loading object goes and the fade screen fades out into LoadComplete.
    void FadeSplashDalay();
    void FadeSplashStartGame();
    // The end of start-up (see above); it outlives the loading object.
    static void LoadComplete();

    // Loads the named scene additively; ends when it is loaded.
    static engine::Routine LoadScene(std::string name);
    // The pool template named by the last part of the path, copied into the scene.
    static engine::GameObject* LoadObject(const std::string& path, engine::Scene* scene);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadingRoutine();
    void BeginRoutine();
    void OnAspectRatioSabre();
    // The game screen's fade comes in, the loading object goes and the fade goes out again
    // (into LoadComplete when asked).
    void RemoveLoadingScreen(bool thenLoadComplete);

    HandlerId sabreHandler_ = 0;
    bool loaCalled_ = false;
    bool routineStarted_ = false;
    // Game time at which Loa was called.
    float loaTime_ = 0;
};

} // namespace Marvolt::Brickmoor::Loading
