// Base of everything that lives in a scene, and Ref<T>: a handle that reads null once its
// object has been destroyed, for anything that may outlive one call chain.
#pragma once

#include <memory>

namespace engine {

class Object {
public:
    Object() : life_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *life_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& LifeHandle() const { return life_; }
    // Destroy() was called on it or on something that owns it: it counts as gone, though its
    // memory is freed only at the end of the frame.
    virtual bool IsDestroying() const { return false; }

private:
    std::shared_ptr<Object*> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object)
        : life_(object ? object->LifeHandle() : nullptr) {}  // NOLINT: implicit on purpose
    Ref(T& object) : life_(object.LifeHandle()) {}           // NOLINT

    T* Get() const { return life_ && *life_ ? static_cast<T*>(*life_) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { life_.reset(); }

private:
    std::shared_ptr<Object*> life_;
};

}  // namespace engine
