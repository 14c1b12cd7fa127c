#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Image;
}

// A flickering image: every so often (a random time in TimeRange) its alpha changes. Mode 0 takes a
// random alpha in AlphaRange, mode 1 alternates between its bounds, other modes keep it.
class SparkleAlphaScr : public qx::Component {
public:
    qx::Vector2 AlphaRange{0, 1};
    qx::Vector2 TimeRange{0.3f, 2};
    int mode = 0;

    void Awake() override;
    void ChangeAlhpa();

private:
    qx::Ref<qx::Image> img;
    qx::Color clr;
};

// Fills its rectangle with a grid of copies of its first child, `size` cells a row of square cells.
class SparkleImageScr : public qx::Component {
public:
    static constexpr int MAX_CELLS = 1282;

    int size = 1;
    qx::Color color = qx::Color::white();
    // The side of a cell, set by DoIt.
    float cellSize = 0;

    void Awake() override;
    void DoIt();
    void CreateImg();
    void ChangeColor();

private:
    qx::Ref<qx::GameObject> fill;
    void Layout();
};
