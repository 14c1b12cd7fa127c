#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class TriggerBlock;
namespace qx {
class GameObject;
class TextMesh;
} // namespace qx

// A text placed in the level: expressions in braces show their values, and a linked configurable
// object's first parameter (a trigger block's occupancy, say) is shown in front of it. The map's
// text is shown as text: markup in it is not interpreted. A map label's list is [text, the record
// ids of trigger blocks]: it counts what is inside them, in front of its text, redrawn at every
// entry and exit.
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
    // Links the trigger blocks the map names.
    void Init() override;

    void Check() override {}
    void Refresh() override;

private:
    IParameters* Linked() const;
    // Redraws from the counted blocks or the linked object; false when the label has neither.
    bool Redraw();
    // Joins the block's entry and exit lists, so each entry and exit redraws the label.
    void Watch(TriggerBlock& block);

    std::vector<std::string> countIds;              // as the map names them, linked at Init
    std::vector<qx::Ref<TriggerBlock>> counted;
    void Show(const std::string& text);
};
