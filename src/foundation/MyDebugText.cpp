#include "foundation/MyDebugText.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyDebugText) {
    r.field("text", &MyDebugText::text).method("Print", &MyDebugText::Print).method("Clear", &MyDebugText::Clear);
}

void MyDebugText::Awake() {
    instance = this;
    gameObject()->dontDestroyOnLoad = true;
    overlay = qx::ScreenOverlays::Add([this](qx::ScreenDrawList& list) { Draw(list); }, 1001);
}

void MyDebugText::OnDestroy() {
    if (overlay >= 0) qx::ScreenOverlays::Remove(overlay);
    overlay = -1;
    if (instance.get() == this) instance.reset();
}

void MyDebugText::Print(const std::string& line) {
    qx::Log::Debug(line);
    // The overlay shows the same log as the label, newest first.
    str = std::string(line).append("\n").append(str);
    if (text) text->text = std::string(line).append("\n").append(text->text);
}

void MyDebugText::Clear() {
    str.clear();
    if (text) text->text.clear();
}

void MyDebugText::Draw(qx::ScreenDrawList& list) const {
    float w = static_cast<float>(qx::Screen::width), h = static_cast<float>(qx::Screen::height);
    list.DrawText(str, {w - 400, 0, 400, h}, 16, qx::Color::white(), qx::TextAnchorH::Left, qx::TextAnchorV::Top,
                  false, true);
}
