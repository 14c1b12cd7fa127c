#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <vector>

// A tab switch: of its tab contents, in tab order, the chosen one is on and the others off. A content
// with a switchable part (a component answering SetBool, as a tab button does) is told so; any other
// content is shown or hidden.
class DownStuff : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> list;

    // Bound to the tab buttons.
    void Click(int id);
};
