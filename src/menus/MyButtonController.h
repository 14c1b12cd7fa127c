#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// A text button that tells the scene when it is selected and deselected.
class MyButtonController : public qx::Component {
public:
    qx::Ref<qx::Text> text;
    qx::SceneEvent<> onSelected;
    qx::SceneEvent<> onDeselected;

    void SetText(const std::string& value);
    std::string GetText() const;
    void SetSelected(bool value);
};
