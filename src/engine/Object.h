#pragma once
// Base of everything that lives in a scene (objects and their components), and the weak
// handle `Ref<T>` that other code keeps: a handle reads null once its target is destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    uint64_t InstanceId() const { return instanceId_; }
    // True once the object's end-of-frame destruction has run.
    bool IsDestroyed() const { return destroyed_; }
    // True from the Destroy call on.
    bool IsDestroyPending() const { return destroyPending_ || destroyed_; }

protected:
    std::string name_;

private:
    friend class World;
    friend class GameObject;
    uint64_t instanceId_;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

class RefBase;

namespace detail {
// While an object tree is being copied, handles copied with it are collected here so
// that handles pointing inside the original tree can be pointed at the copy.
struct RefRemapContext {
    std::vector<RefBase*> copied;
};
RefRemapContext*& CurrentRemapContext();
} // namespace detail

class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& o) : target_(o.target_) {
        if (auto* ctx = detail::CurrentRemapContext())
            ctx->copied.push_back(this);
    }
    RefBase& operator=(const RefBase& o) {
        target_ = o.target_;
        return *this;
    }
    RefBase(RefBase&&) noexcept = default;
    RefBase& operator=(RefBase&&) noexcept = default;

    Object* GetObject() const {
        auto s = target_.lock();
        if (!s || s->IsDestroyed())
            return nullptr;
        return s.get();
    }
    void Retarget(const std::shared_ptr<Object>& target) { target_ = target; }

protected:
    explicit RefBase(Object* o) {
        if (o)
            target_ = o->shared_from_this();
    }
    std::weak_ptr<Object> target_;
};

template <class T> class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(static_cast<Object*>(p)) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& o)
        : RefBase(static_cast<Object*>(static_cast<T*>(o.get()))) {}

    T* get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

} // namespace engine
