#pragma once
#include "logic/ContentWiredBlock.h"
#include "logic/ISetter.h"
#include "platform/Events.h"

// Invokes the scene event its scene or template wires to it when fired.
class SetterEvents : public ContentWiredBlock, public ISetter {
public:
    qx::SceneEvent<> events;

    void Start() override;
    void DoIt() override { events.Invoke(); }
};
