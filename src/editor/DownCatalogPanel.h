#pragma once
#include "editor/ConstructorObjScr.h"
#include "editor/DownParamsParent.h"
#include "editor/ICatalog.h"

#include "platform/Ref.h"

#include <initializer_list>
#include <string>
#include <vector>

class CatalogButton;
class CatalogScr;
class ConstructorObjScr;
class OnClickGOMasScr;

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

    // One tab toggle per list or mode; tab i is on while mode i is chosen.
    std::vector<qx::Ref<OnClickGOMasScr>> listGOM;

protected:
    // The panel wakes when it is first shown, for an object just selected in Edit: the first tab is
    // chosen, but the tool mode changes only when the user picks a tab or a link action.
    void ChooseFirstTab();
    // Shown again for a selection: the rows and lists re-read, no link action on, nothing highlighted.
    void ShownAgain();
    // The catalogues of the panel, for the shared highlight.
    virtual std::vector<CatalogScr*> Catalogs() const = 0;
    // Each catalogue's add or remove button lit while that link action is on.
    void Highlight() const;
    // Tab i switched on exactly when i is `mode`.
    void ShowTab(int mode) const;
    // A catalogue's entries: one per linked object that gets a label (EntryLabel).
    static void FillCatalog(CatalogScr* catalog, const std::vector<qx::Ref<ConstructorObjScr>>& linked, bool forTriggers);
    // A press on a catalogue entry. In the remove action it hands the entry's object to the selection
    // (so it is unlinked), in the add action too when `addsByEntry`, and with no action on the
    // object blinks when `blinksIdle`.
    static void EntryPressed(CatalogButton* button, bool addsByEntry, bool blinksIdle);
    // The selection's model of kind T, or null.
    template <class T> static T* SelectedModel();
    // The tool mode and the catalogues' highlight after the link action changed.
    virtual void LinkActionChanged() = 0;
    bool keepToolMode = false;
};

template <class T> T* DownCatalogPanel::SelectedModel() {
    ConstructorObjScr* sel = Selected();
    return sel ? sel->template ParamAs<T>() : nullptr;
}
