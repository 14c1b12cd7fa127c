#pragma once
#include <vector>

#include "logic/ContentWiredBlock.h"
#include "logic/ISetter.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

namespace qx {
class GameObject;
}

// Turns a fixed set of activation targets on, off or over when fired; the targets and the action
// come with the scene or template, never from a map record.
class SetterITAS : public ContentWiredBlock, public ISetter {
public:
    bool activate = true; // the action when activateNew is negative
    int activateNew = -1; // negative: activate; 0 off; 1 on; 2 toggle; others nothing
    std::vector<qx::Ref<qx::GameObject>> goList;
    std::vector<qx::Ref<ITileActivateScr>> itasMas;

    void Awake() override;
    void Start() override;
    void DoIt() override;
};
