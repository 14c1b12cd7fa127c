#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace qx {
class GameObject;
class TextMesh;
} // namespace qx

// The number drawn on a checkpoint in the editor: its place in the editor's checkpoint list. The last
// checkpoint is where a level is won, so it also shows its finish mark.
class CheckPointNScr : public qx::Component {
public:
    qx::Ref<qx::TextMesh> tmp;
    qx::Ref<qx::GameObject> finish; // the finish mark, shown on the last checkpoint only

    void OnEnable() override;
    void setText(int number);
    void refreshText();
    void SetFinish(bool on);
};
