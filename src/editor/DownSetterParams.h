#pragma once
#include "editor/DownCatalogPanel.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class CatalogScr;
class ParameterSetter;

// The panel of a setter: its targets in a catalogue with the add/remove toggle, tabs, and the value
// rows. Tapping objects in the link modes adds them to or removes them from the targets.
class DownSetterParams : public DownCatalogPanel {
public:
    static inline qx::Ref<DownSetterParams> instance;

    qx::Ref<CatalogScr> catalog;
    bool forSetters = false; // the targets are themselves setters: entries show tag and number

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ReadParams() override;

    void ClickButton(CatalogButton* button_f) override;

    void SetMode(int mode_f) override;

protected:
    static ParameterSetter* Model();

private:
    void LinkActionChanged() override;
    std::vector<CatalogScr*> Catalogs() const override { return {catalog.get()}; }
};
