#pragma once
#include "editor/DownParamsParent.h"
#include "editor/ICatalog.h"

#include <string>

// Base of the panels that link the selected block to other objects through catalogues: the add and
// remove link action, the value rows written to the selection, and the first tab chosen on waking.
class DownCatalogPanel : public DownParamsParent, public ICatalog {
public:
    void OnDisable() override;
    void ChangeParam(int id, const std::string& value) override;
    void CatalogDisabled() override;
    // The link actions: on, or off when they were on already.
    void ClickAddButton() override;
    void ClickRemoveButton() override;

    virtual void SetMode(int mode_f) = 0;
    void Click(int) {}

protected:
    // The panel wakes when it is first shown, for an object just selected in Edit: the first tab is
    // chosen, but the tool mode changes only when the user picks a tab or a link action.
    void ChooseFirstTab();
    // The tool mode and the catalogues' highlight after the link action changed.
    virtual void LinkActionChanged() = 0;
    bool keepToolMode = false;
};
