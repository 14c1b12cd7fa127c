#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <vector>

namespace qx {
class Transform;
}

// Keeps which objects of an interface tree are shown and shows them so again: the guide records the
// screen when it opens and puts it back when it closes.
class ConstructorEditorHelp : public qx::Component {
public:
    qx::Ref<qx::Transform> mainTr;
    std::vector<qx::Ref<qx::GameObject>> goList;
    std::vector<bool> goListState;

    // Every object of the tree, depth first, and whether it is itself active.
    void Save();
    void Load();
};
