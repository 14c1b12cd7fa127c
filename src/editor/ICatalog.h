#pragma once

class CatalogButton;

// Panels that show linked objects in catalogues with an add and a remove button.
class ICatalog {
public:
    virtual ~ICatalog() = default;
    virtual void ClickButton(CatalogButton* button_f) = 0;
    virtual void ClickAddButton() = 0;
    virtual void ClickRemoveButton() = 0;
    // The panel went out of sight: a link action must not outlive it.
    virtual void CatalogDisabled() = 0;
};
