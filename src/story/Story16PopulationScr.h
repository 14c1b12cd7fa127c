#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class TextMesh;
}

// Shows how many of the scene's players have got past a line, counted again every few seconds.
class Story16PopulationScr : public qx::Component {
public:
    qx::Ref<qx::Transform> boarder;
    qx::Ref<qx::TextMesh> tmp;
    float period = 5;

    void Start() override;
    void Recheck();
    // Active players whose hero stands beyond the line.
    int Passed() const;
};
