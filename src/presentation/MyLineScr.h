#pragma once
#include <vector>

#include "presentation/SpriteLine.h"

// A polyline whose second dot is darker and whose points may follow a list of transforms: logic
// links in the editor and finger drawings in play.
class MyLineScr : public SpriteLine {
public:
    qx::Color colorDarker{0.5f, 0.5f, 0.5f, 1};
    std::vector<qx::Ref<qx::Transform>> target;

    void CreateLine();
    void CreateLine(const std::vector<qx::Vector3>& points);
    void CreateLine(const std::vector<qx::Ref<qx::Transform>>& targets);
    void AddDots(const std::vector<qx::Vector3>& points) { *dots = points; }
    void setColor(qx::Color main, qx::Color darker);
    void RefreshTarget();
    // Also puts the segment's two dot pieces back on their points.
    void CreateLineForPoint(int index) override;
    void addDot();
    void addDot(qx::Vector3 position);
    void changeLastDot(qx::Vector3 position);
    void clear();
    void Destroy();

protected:
    void ColourDot(int index, qx::GameObject& dot) override;
};
