#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
class TextMesh;
} // namespace qx

// Writes a text into an interface label, or a world label when there is none; mode 0 takes the
// level's name.
class TakeText : public qx::Component {
public:
    qx::Ref<qx::Text> txt;
    qx::Ref<qx::TextMesh> tm;
    std::string str;
    int mode = 0;
    void Start() override;
};
