#pragma once
#include <vector>

#include "foundation/DoSmthOnScr.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Image;
}

// Fades its image's alpha toward needAlpha by `speed` a physics step; on arrival it can hide its
// object, reload the scene and tell a relay, in that order.
class MyImageColorScr : public qx::Component {
public:
    float needAlpha = 1;
    float speed = 0.01f;
    bool disableAtEnd = false;
    bool restartAtEnd = false;
    DoSmthRef dsos;
    int id = 0;

    void Awake() override;
    void FixedUpdate() override;

private:
    qx::Ref<qx::Image> img;
    qx::Color clr;
};

// Steps a group of images through a list of colours (the last colour of the list is never shown:
// the count wraps on reaching it).
class MyImageColorChangeScr : public qx::Component {
public:
    std::vector<qx::Ref<qx::Image>> imgList;
    std::vector<qx::Color> clrList;
    int id = 0;

    void NextColor();
};

// Holds its object's image for effects that fade it.
class MyImageScr : public qx::Component {
public:
    float speed = 0.01f;
    qx::Ref<qx::Image> img;

    void Awake() override;
};
