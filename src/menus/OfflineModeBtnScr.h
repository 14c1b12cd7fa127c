#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// The options' offline switch label: localised "offline on" or "off".
class OfflineModeBtnScr : public qx::Component {
public:
    qx::Ref<qx::Text> tmp;

    void OnEnable() override;
    void setText(bool offline);
};

// A button with a pressed look that lingers `timer` seconds after the release.
class OfflineBtnScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> go1, go2;  // normal and pressed looks: the first and second child
    float timer = 1;

    void Awake() override;
    void down();
    void up();
    void goback();
};

// A two-line "Offline mode ON / OFF" label.
class OfflineModeText : public qx::Component {
public:
    void setText(bool on);
};
