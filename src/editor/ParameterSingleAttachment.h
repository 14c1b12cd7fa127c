#pragma once
#include "editor/ConParam.h"
#include "editor/ICatalogParam.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace qx {
class TextMesh;
}

// The model of a setter that acts on no linked object (hero gravity, sky, sound, time warp, ability,
// camera target): other blocks link to it and fire it, and it keeps and writes its values, but it
// never holds links of its own.
class ParameterSingleAttachment : public ConParam, public ICatalogParam {
public:
    std::string type;
    int id = 0;
    qx::Ref<qx::TextMesh> text;
    std::vector<std::string> param_shelf; // the stored list as the map loader handed it over

    void Awake() override;

    // Keeps the list and takes its values: a map opened and saved again keeps what its maker set.
    void SetParam(std::vector<std::string> list) override;
    std::vector<std::string> GetParam() override;
    void Init() override {}
    Kind kind() const override { return Kind::Setter; }
    std::string kindTag() const override { return type; }
    int DisplayNumber() const override { return id; }

    void PickCOS(ConstructorObjScr*, bool) override {}
    void ControlLines(bool, qx::Transform*) override {}
    void AddCOS(ConstructorObjScr*, bool) {}
    void RemoveCOS(int) {}
    int ObjectsCount() const { return 0; }
};
