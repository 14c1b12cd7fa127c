/*
 * Runs the editor's help mode and a few small pieces of its screen. ClkHelp flips isHelp, and a
 * HelpInfoButton hands its localised text to the shared ConstructorHelpScr instance only while
 * that flag is on. The help pages are stepped through with nowPage, and closing them prepares page
 * 0 for the next opening. ManagerObjectCell objects register with their manager in Awake and send
 * their clicks through it, so that it can close the other cells. TextConstructionScr rewrites its
 * text from the camera on each Update.
 */
#include "editor/ConstructorHelpScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/Application.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "presentation/MyCameraScr.h"

#include <algorithm>
#include <cmath>

QX_COMPONENT(ConstructorHelpScr) {
    r.field("helpBtn", &ConstructorHelpScr::helpBtn)
        .field("bBaseInfo", &ConstructorHelpScr::bBaseInfo)
        .field("bExprInfo", &ConstructorHelpScr::bExprInfo)
        .field("baseInfo", &ConstructorHelpScr::baseInfo)
        .field("baseInfoPages", &ConstructorHelpScr::baseInfoPages)
        .field("btnInfo", &ConstructorHelpScr::btnInfo)
        .field("helpBtnInfoText", &ConstructorHelpScr::helpBtnInfoText)
        .method("ClkHelp", &ConstructorHelpScr::ClkHelp)
        .method("ShowBaseInfo", &ConstructorHelpScr::ShowBaseInfo)
        .method("NextPageBaseInfo", &ConstructorHelpScr::NextPageBaseInfo)
        .method("CloseBaseInfo", &ConstructorHelpScr::CloseBaseInfo)
        .method("ClickHelpExpression", &ConstructorHelpScr::ClickHelpExpression)
        .method("ShowBuildStuff", &ConstructorHelpScr::ShowBuildStuff)
        .method("ShowEditStuff", &ConstructorHelpScr::ShowEditStuff);
}

QX_COMPONENT(HelpInfoButton) {
    r.field("info_key", &HelpInfoButton::info_key).method("click", &HelpInfoButton::click);
}

QX_COMPONENT(TextInConstructorUI) {
    r.field("id", &TextInConstructorUI::id);
}

QX_COMPONENT(TextConstructionScr) {
    r.field("text_id", &TextConstructionScr::text_id);
}

QX_COMPONENT(ManagerObjectCell) {
    r.field("goList", &ManagerObjectCell::goList).field("manager", &ManagerObjectCell::manager).method("click", &ManagerObjectCell::click);
}

QX_COMPONENT(ConstructorButtonManager) {}

void ConstructorHelpScr::Awake() {
    instance = this;
}

void ConstructorHelpScr::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ConstructorHelpScr::OnEnable() {
    SetHelpBtn();
}

// The setting defaults to "1", as in ConstructorConfig::IsHelp. It is read again each time the
// component is enabled, so a change made meanwhile shows then.
void ConstructorHelpScr::SetHelpBtn() {
    if (helpBtn) helpBtn->SetActive(MyFunc::ToBool(qx::PlayerPrefs::GetString(MyConst::PP_IS_HELP_BS, "1")));
}

void ConstructorHelpScr::ClkHelp() {
    isHelp = !isHelp;
    if (helpBtn)
        if (auto* g = helpBtn->GetComponent<qx::Graphic>()) g->color = isHelp ? MyConst::CON_SELECT_COLOR : MyConst::MAIN_UI_COLOR;
    if (bBaseInfo) bBaseInfo->SetActive(isHelp);
    if (bExprInfo) bExprInfo->SetActive(isHelp);
    // Only leaving help mode touches the popup; on entering, it stays as it was until a button
    // asks for it.
    if (!isHelp && btnInfo) btnInfo->SetActive(false);
}

// Page numbers out of range and empty slots are ignored, so callers may pass a nowPage that has
// run past the last page.
void ConstructorHelpScr::ShowPage(int page, bool shown) const {
    if (page >= 0 && page < static_cast<int>(baseInfoPages.size()) && baseInfoPages[static_cast<size_t>(page)])
        baseInfoPages[static_cast<size_t>(page)]->SetActive(shown);
}

// Only the container is switched on here. Page 0 has to be active already, which CloseBaseInfo
// sees to after each reading.
void ConstructorHelpScr::ShowBaseInfo() {
    nowPage = 0;
    if (baseInfo) baseInfo->SetActive(true);
}

// With three pages, two calls lead from page 0 to page 2; the third makes nowPage 3, which closes
// the help and resets it to 0.
void ConstructorHelpScr::NextPageBaseInfo() {
    ShowPage(nowPage, false);
    ++nowPage;
    if (nowPage < static_cast<int>(baseInfoPages.size()))
        ShowPage(nowPage, true);
    else
        CloseBaseInfo();
}

void ConstructorHelpScr::CloseBaseInfo() {
    // The current page is hidden before nowPage is reset, otherwise closing halfway would leave
    // that page on beside page 0.
    ShowPage(nowPage, false);
    nowPage = 0;
    if (baseInfo) baseInfo->SetActive(false);
    // Page 0 is the one the next opening shows.
    ShowPage(0, true);
}

void ConstructorHelpScr::ShowButtonInfo(const std::string& text) {
    if (!isHelp || !btnInfo) return;
    btnInfo->SetActive(true);
    if (helpBtnInfoText) helpBtnInfoText->text = text;
}

void HelpInfoButton::Awake() {
    if (auto* b = GetComponent<qx::Button>()) b->onClick.AddListener([this] { click(); });
}

void HelpInfoButton::click() {
    ConstructorHelpScr* help = ConstructorHelpScr::instance.get();
    if (!help || !help->isHelp || info_key.empty()) return;
    help->ShowButtonInfo(qx::Localization::GetText(info_key));
}

std::string ConstructorHelpScr::ExpressionHelpUrl(const std::string& language) {
    return MyConst::WEB_HOST + (language == "ru" ? "/game-dev/qx/qxscript_ru.html" : "/game-dev/qx/qxscript_en.html");
}

void ConstructorHelpScr::ClickHelpExpression() {
    qx::Application::OpenURL(ExpressionHelpUrl(qx::Localization::CurrentLanguage()));
}

// ---- camera readout

void TextConstructionScr::Awake() {
    text = GetComponent<qx::Text>();
}

// For example 2.5 and -0.4 give "2 ; 0", while 3.5 would give 4.
std::string TextConstructionScr::Readout(float x, float y) {
    auto whole = [](float v) {
        const float r = std::nearbyint(v); // the default rounding: halves to the even neighbour
        return std::to_string(static_cast<long long>(r == 0 ? 0 : r));
    };
    return whole(x) + " ; " + whole(y);
}

void TextConstructionScr::Update() {
    const MyCameraScr* view = MyCameraScr::instance.get();
    if (!text || !view) return;
    if (text_id == 0) {
        const qx::Vector3 p = view->GetPos();
        text->text = Readout(p.x, p.y);
    } else if (text_id == 1) {
        text->text = std::to_string(static_cast<long long>(std::nearbyint(view->size.x)));
    }
}

// ---- exclusive cells

void ManagerObjectCell::Awake() {
    // A cell without a manager is in no group, and its clicks do nothing.
    if (manager) manager->myObjects.emplace_back(this);
    if (auto* b = GetComponent<qx::Button>()) b->onClick.AddListener([this] { click(); });
}

void ManagerObjectCell::click() {
    if (manager) manager->ClkByCell(this);
}

// Passing false always closes, while passing true toggles: an open cell given true ends up closed.
// The result is kept in isActivate and given to all the cell's objects alike.
void ManagerObjectCell::SetAct(bool on) {
    // A second click on the open cell closes it.
    isActivate = isActivate && on ? false : on;
    for (const auto& go : goList)
        if (go) go->SetActive(isActivate);
}

// The other cells are closed first and the clicked one is switched last, so an object listed in
// two cells ends up as the clicked cell wants it. Clicking the open cell therefore leaves the
// whole group closed.
void ConstructorButtonManager::ClkByCell(ManagerObjectCell* cell) {
    ManagerObjectCell* target = nullptr;
    for (const auto& c : myObjects) {
        if (!c) continue;
        if (c.get() == cell)
            target = cell;
        else
            c->SetAct(false);
    }
    // A cell that is not registered, or a null one, falls back to the first of the group.
    if (!target && !myObjects.empty()) target = myObjects.front().get();
    if (target) target->SetAct(true);
}
