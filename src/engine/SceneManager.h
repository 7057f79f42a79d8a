#pragma once
// Scenes by name: each is built by code registered under its name. Loading and unloading
// finish at the start of the next frame, when their callbacks run.

#include <functional>
#include <string>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using Callback = std::function<void()>;

    // An empty builder forgets the scene of that name.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                          Callback onLoaded = {});
    static void UnloadScene(const std::string& name, Callback onUnloaded = {});
    // An empty scene made at run time ("Window", "Popup").
    static Scene* CreateScene(const std::string& name);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static void MoveGameObjectToScene(class GameObject* go, Scene* scene);
    static int sceneCount();
    // Raised after a scene has been built.
    static void SetSceneLoadedListener(std::function<void(Scene&)> listener);
    // More listeners of the same notice, raised after the one above; returns an id.
    static int AddSceneLoadedHandler(std::function<void(Scene&)> handler);
    static void RemoveSceneLoadedHandler(int id);

    // Engine side.
    static void ProcessPending();
    static void Reset(bool forgetBuilders);
};

} // namespace engine
