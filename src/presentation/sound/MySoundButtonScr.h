#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class Image;
class Sprite;
class Text;
} // namespace qx

// The sound or music toggle (`soundButton` picks which): flips its switch and stores it as the
// preference "sound" or "music". Turning it off plays the click first; turning it on plays none.
class MySoundButtonScr : public qx::Component {
public:
    std::shared_ptr<qx::Sprite> On, Off;
    qx::Ref<qx::Image> img;
    qx::Ref<qx::Text> text;
    qx::Ref<qx::AudioSource> sClick;
    bool soundButton = true;
    int l = 1;  // shown state, 1 on

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Click();
    void Set(int on);

private:
    int listener = 0;
};
