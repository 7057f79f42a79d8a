#pragma once
// A loaded scene: a name and its root objects, in order.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

} // namespace engine
