#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Transform.h"

class WhatToDoManager;

// One step of a scripted queue. A step tells its manager EndWTDGoNext() exactly once when done.
// Shared so that a running step's routine can keep its step alive after the queue lets it go.
class IWhatToDo : public std::enable_shared_from_this<IWhatToDo> {
public:
    virtual ~IWhatToDo() = default;
    virtual void SetManager(WhatToDoManager* m) { manager = m; }
    virtual void StartDo() = 0;

protected:
    WhatToDoManager* manager = nullptr;
    void GoNext();
};

// Runs its steps one after another on a host component (whose routines the steps use).
class WhatToDoManager {
public:
    explicit WhatToDoManager(qx::Component* host) : host(host) {}

    void AddWTD(const std::vector<class WTDDot*>& dots);
    void AddWTD(std::shared_ptr<IWhatToDo> step);
    void NowWTD(std::shared_ptr<IWhatToDo> step);
    void DoNow();
    void EndWTDGoNext();
    void Clear();

    qx::Component* Host() const { return host; }
    size_t Count() const { return wtdList.size(); }

private:
    qx::Component* host;
    std::vector<std::shared_ptr<IWhatToDo>> wtdList;
};

class WTDMoveTransform : public IWhatToDo {
public:
    qx::Ref<qx::Transform> target;
    qx::Vector3 pos, goToPos, addPos;
    float speed = 5.f;
    bool isLocal = false;
    qx::Ref<qx::Transform> addTransform;
    int addTransformMode = 0;
    bool isRectTransform = false;

    WTDMoveTransform() = default;
    WTDMoveTransform(qx::Transform* t, qx::Vector3 goal, float speed, bool isLocal);
    WTDMoveTransform(qx::Transform* t, qx::Vector3 goal, float speed, WhatToDoManager* m);
    WTDMoveTransform(qx::Transform* t, qx::Transform* follow, qx::Vector3 goal, float speed, int mode);
    void Set(qx::Transform* t, qx::Vector3 goal, float speed);
    void StartDo() override;

private:
    bool finishing = false;
    // `keep` holds the step while its routine runs, even when the queue is replaced meanwhile.
    qx::Routine Run(std::shared_ptr<IWhatToDo> keep);
};

class WTDWait : public IWhatToDo {
public:
    float waitTime = 0;
    WTDWait() = default;
    explicit WTDWait(float time) : waitTime(time) {}
    WTDWait(float time, WhatToDoManager* m) : waitTime(time) { SetManager(m); }
    void Set(float time) { waitTime = time; }
    void StartDo() override;

private:
    // `keep` holds the step while its routine runs, even when the queue is replaced meanwhile.
    qx::Routine Run(std::shared_ptr<IWhatToDo> keep);
};

class WTDEvent : public IWhatToDo {
public:
    qx::SceneEvent<>* events = nullptr;
    WTDEvent() = default;
    explicit WTDEvent(qx::SceneEvent<>* e) : events(e) {}
    WTDEvent(qx::SceneEvent<>* e, WhatToDoManager* m) : events(e) { SetManager(m); }
    void Set(qx::SceneEvent<>* e) { events = e; }
    void StartDo() override;
};

class WTDAction : public IWhatToDo {
public:
    std::function<void()> action;
    WTDAction() = default;
    explicit WTDAction(std::function<void()> a) : action(std::move(a)) {}
    WTDAction(std::function<void()> a, WhatToDoManager* m) : action(std::move(a)) { SetManager(m); }
    void Set(std::function<void()> a) { action = std::move(a); }
    void StartDo() override;
};

class WTDFollowForTarget : public IWhatToDo {
public:
    qx::Ref<qx::Transform> target, goToTarget;
    float speed = 5.f;
    bool targetIsPlayer = false;
    bool freezX = false, freezY = false;
    qx::Vector3 pos;

    WTDFollowForTarget() = default;
    WTDFollowForTarget(qx::Transform* t, qx::Transform* to, float speed, bool targetIsPlayer = false,
                       bool freezX = false, bool freezY = false, WhatToDoManager* m = nullptr);
    void Set(qx::Transform* t, qx::Transform* to, float speed);
    void StartDo() override;

private:
    // `keep` holds the step while its routine runs, even when the queue is replaced meanwhile.
    qx::Routine Run(std::shared_ptr<IWhatToDo> keep);
};
