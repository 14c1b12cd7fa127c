#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
class LineRenderer;
class Material;
} // namespace qx

// A pixel-art line: one stretched piece per pair of consecutive points, under child 0; child 1
// holds markers whose local positions can give the points.
class MyPixelLine : public qx::Component {
public:
    qx::Color color = qx::Color::white();
    std::string pixelGo;  // piece template, sized by its SpriteSize
    std::vector<qx::Vector3> dots;
    float size = 0;
    qx::Ref<qx::Transform> lineTr;

    void Awake() override;
    void CreateLine();
    void CreateByDots();
    void ChangeColor();
    void SetDots(bool shown);
    int pieceCount() const;
};

// Slides the texture of its line renderer's second material along the line, jumping back every
// 10 offset units.
class MyLineRenderScr : public qx::Component {
public:
    qx::Ref<qx::LineRenderer> lr;
    std::shared_ptr<qx::Material> mat1, mat2;
    float speed = 0.2f;
    qx::Vector2 vec{0, 0};

    void Awake() override;
    void Update() override;
};
