#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class TextMesh;
} // namespace qx

// A text placed in the level: expressions in braces show their values, and a linked configurable
// object's first parameter (a trigger block's occupancy, say) is shown in front of it. The map's
// text is shown as text: markup in it is not interpreted.
class TextObj : public qx::Component, public IParameters, public ISetter, public IRefresh {
public:
    qx::Ref<qx::GameObject> obj; // linked object, set by a template
    std::string textHere;        // own text as last set, expressions replaced
    std::string sourceText;      // as the map stores it
    qx::Ref<qx::TextMesh> tmp;

    void Awake() override;
    void Start() override;

    void DoIt() override { RefreshText(); }
    // Redraws a linked label from its linked object; a map label stays as it is.
    void RefreshText();
    const std::string& Shown() const;

    std::vector<std::string> GetParameters() override { return {Shown()}; }
    void SetParameters(std::vector<std::string> par, int objType) override;
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override;
    void Init() override {}

    void Check() override {}
    void Refresh() override;

private:
    IParameters* Linked() const;
    void Show(const std::string& text);
};
