// Reuses scene objects instead of creating and destroying them: keeps a queue of inactive
// copies of a template and hands them out. Cards are shown and hidden all the time, so the
// board takes its card views from here.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class ObjectsPool : public engine::Component {
public:
    // Makes one new copy under the given parent and returns its component. Stands for the
    // template object that copies are made from.
    using Template = std::function<T&(engine::SceneObject& parent)>;

    explicit ObjectsPool(Template objectTemplate = {})
        : objectTemplate(std::move(objectTemplate)) {}
    ~ObjectsPool() override {
        if (instance == this) {
            instance = nullptr;
        }
    }

    static ObjectsPool* Instance() { return instance; }

    // A copy from the queue, made fresh when the queue is empty. It is still inactive.
    T& Get() {
        // A copy destroyed while waiting (its scene unloaded) is no longer in circulation.
        while (!objects.empty() && !objects.front()) {
            objects.pop_front();
        }
        if (objects.empty()) {
            AddObjects(1);
        }
        T& copy = *objects.front();
        objects.pop_front();
        return copy;
    }

    T& Get(engine::SceneObject& parent, bool resetTransform) {
        T& copy = Get();
        copy.Owner().SetActive(true);
        copy.Owner().SetParent(&parent);
        if (resetTransform) {
            copy.Owner().localPosition = {};
            copy.Owner().localRotation = {};
        }
        return copy;
    }

    T& Get(engine::SceneObject& parent, engine::Vec3 relativePosition,
           engine::Vec3 relativeRotation) {
        T& copy = Get();
        copy.Owner().SetActive(true);
        copy.Owner().SetParent(&parent);
        copy.Owner().localPosition = relativePosition;
        copy.Owner().localRotation = relativeRotation;
        return copy;
    }

    // The copy keeps its parent and whatever state the caller left it in.
    void ReturnToPool(T& objectToReturn) {
        objectToReturn.Owner().SetActive(false);
        objects.emplace_back(objectToReturn);
    }

    void AddObjects(int count) {
        for (int i = 0; i < count; ++i) {
            engine::World::AwakeBatch batch;  // the template sets its fields before they wake
            T& copy = objectTemplate(Owner());
            copy.Owner().SetActive(false);
            objects.emplace_back(copy);
        }
    }

    size_t QueuedCount() const { return objects.size(); }

    Template objectTemplate;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) {
            instance = nullptr;
        }
    }

private:
    std::deque<engine::Ref<T>> objects;
    static inline ObjectsPool* instance = nullptr;
};

}  // namespace game
