#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// Keeps its object on the local hero, and shows `go` only while there is one.
class MoveToHeroScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> go;

    void Update() override;
};
