#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Text;
} // namespace qx

// Shows that a window waits for the web service: its mark stands while requests are in flight, with
// the seconds waited so far; a wait that ended without any reply (no connection, the time-out)
// says so once.
class ReplyWaitMark : public qx::Component {
public:
    qx::Ref<qx::GameObject> mark;
    qx::Ref<qx::Text> label;

    void OnEnable() override;
    void Update() override;

private:
    bool waiting = false;
    int unansweredAtStart = 0;
    float waitedSeconds = 0;
};
