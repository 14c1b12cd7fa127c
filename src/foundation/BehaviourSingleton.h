#pragma once
#include "foundation/AwakeOverride.h"
#include "platform/Ref.h"

// Publishes the component as the one instance of T when it is created, for components that
// others reach by type. T is the deriving class itself; it puts its creation work into OnAwake.
// The newest component of T wins; a destroyed one reads as empty rather than dangling.
template <class T> class BehaviourSingleton : public AwakeOverride {
public:
    static inline qx::Ref<T> Instance;

    void Awake() final {
        // Only a T may publish itself as T (a class deriving from the wrong T is skipped).
        if (auto* self = dynamic_cast<T*>(this)) Instance = self;
        OnAwake();
    }
    virtual void OnAwake() {}
};
