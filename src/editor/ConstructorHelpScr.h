#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace qx {
class Text;
}

// The editor's help mode: the help button (shown unless the settings turned help off), the help
// pages read one after the other, the popup that explains a button, and the expression help page.
class ConstructorHelpScr : public qx::Component {
public:
    static inline qx::Ref<ConstructorHelpScr> instance;

    bool isHelp = false;
    qx::Ref<qx::GameObject> helpBtn, bBaseInfo, bExprInfo, baseInfo, btnInfo;
    std::vector<qx::Ref<qx::GameObject>> baseInfoPages;
    int nowPage = 0;
    qx::Ref<qx::Text> helpBtnInfoText;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void SetHelpBtn();
    void ClkHelp();
    void ShowBaseInfo();
    void NextPageBaseInfo();
    void CloseBaseInfo();
    void ShowButtonInfo(const std::string& text);
    void ClickHelpExpression();
    // The expression help page for a language: Russian has its own, every other language the English.
    static std::string ExpressionHelpUrl(const std::string& language);
    void ShowBuildStuff() {}
    void ShowEditStuff() {}

private:
    void ShowPage(int page, bool shown) const;
};

// On an editor button: in help mode a tap on it also shows what the button does, the localised text
// of info_key, in the help popup.
class HelpInfoButton : public qx::Component {
public:
    std::string info_key;
    void Awake() override;
    void click();
};

// A camera readout of the editor screen: the view's centre (0) or its half-width (1), in whole units.
class TextConstructionScr : public qx::Component {
public:
    int text_id = 0;
    qx::Ref<qx::Text> text;

    void Awake() override;
    void Update() override;
    // "x ; y" to the nearest whole numbers, halves to the even neighbour.
    static std::string Readout(float x, float y);
};

// One cell of an exclusive group: a click opens its objects and closes the group's other cells; a
// second click on the open cell closes it.
class ConstructorButtonManager;
class ManagerObjectCell : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> goList;
    qx::Ref<ConstructorButtonManager> manager;
    bool isActivate = false;

    void Awake() override;
    void SetAct(bool on);
    void click();
};

class ConstructorButtonManager : public qx::Component {
public:
    std::vector<qx::Ref<ManagerObjectCell>> myObjects;
    void ClkByCell(ManagerObjectCell* cell);
};

// A label of the editor screen known by its id; it does nothing itself.
class TextInConstructorUI : public qx::Component {
public:
    std::string id;
};
