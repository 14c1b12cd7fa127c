#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ObjectSetter.h"
#include "platform/Math.h"

namespace qx {
class SpriteRenderer;
} // namespace qx

// Colours its targets and puts them on a drawing layer: a placed object through its record, any
// other object through its own sprite.
class SetterColor : public ObjectSetter, public IRefresh {
public:
    qx::Color newColor = qx::Color::white();
    int newLayer = 0;

    std::vector<std::string> GetParameters() override;
    void Check() override { Checked(); }
    void Refresh() override;

protected:
    void ReadValues(std::vector<std::string>& par) override;
    bool Evaluate() override;
    void Apply() override;
    void Snapshot() override;

private:
    // A target without a record gets its sprite back too.
    struct OldSprite {
        qx::Ref<qx::SpriteRenderer> sr;
        qx::Color color;
        int order = 0;
    };
    std::vector<OldSprite> oldSprites;
};
