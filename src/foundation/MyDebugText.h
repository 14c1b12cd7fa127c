#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class ScreenDrawList;
class Text;
} // namespace qx

// The on-screen developer log, newest line first, on its label and along the right edge.
class MyDebugText : public qx::Component {
public:
    static inline qx::Ref<MyDebugText> instance;

    std::string str;
    qx::Ref<qx::Text> text;

    void Awake() override;
    void OnDestroy() override;
    void Print(const std::string& line);
    void Clear();
    void Draw(qx::ScreenDrawList& list) const;

private:
    int overlay = -1;
};
