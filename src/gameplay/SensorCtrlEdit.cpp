/*
 * Moves the touch-button layout between the editor's on-screen rectangles and
 * SensorConfigurator::controls. The first enable schedules ReadConfig, which places the buttons
 * from controls; SaveConfig goes the other way and also writes the file, while ResetConfig loads
 * the default and removes the file. Position i in butons stands for entry i of the layout
 * throughout, so the order of butons must not change. AddSize changes only the rectangle of currB;
 * the layout in force follows when SaveConfig runs.
 */
#include "gameplay/SensorCtrlEdit.h"

#include <filesystem>
#include <system_error>

#include "gameplay/ButtonDrag.h"
#include "gameplay/SensorConfigurator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/RectTransform.h"

QX_COMPONENT(SensorCtrlEdit) {
    r.field("coef", &SensorCtrlEdit::coef)
        .field("panel", &SensorCtrlEdit::panel)
        .field("butons", &SensorCtrlEdit::butons)
        .field("defConfig", &SensorCtrlEdit::defConfig)
        .method("ReadConfig", &SensorCtrlEdit::ReadConfig)
        .method("SaveConfig", &SensorCtrlEdit::SaveConfig)
        .method("ResetConfig", &SensorCtrlEdit::ResetConfig)
        .method("AddSize", &SensorCtrlEdit::AddSize);
}

void SensorCtrlEdit::OnEnable() {
    // Later enables do nothing, so buttons moved but not saved are not put back by enabling the
    // component again.
    if (readOnce) return;
    readOnce = true;
    instance = this;
    // The buttons' rectangles settle first.
    Invoke("ReadConfig", 0.01f);
}

void SensorCtrlEdit::Show(const std::vector<SensorButtonControl>& layout) {
    for (size_t i = 0; i < layout.size() && i < butons.size(); ++i) {
        ButtonDrag* b = butons[i].get();
        if (!b) continue;
        auto* rt = qx::RectTransform::Of(b->gameObject());
        rt->anchoredPosition = {layout[i].posX, layout[i].posY};
        // Size is restored only where b->a is set, the same condition under which SaveConfig
        // records it.
        if (b->a) rt->sizeDelta = {layout[i].sizeX, layout[i].sizeY};
    }
}

void SensorCtrlEdit::ReadConfig() {
    Show(SensorConfigurator::controls);
}

void SensorCtrlEdit::SaveConfig() {
    std::vector<SensorButtonControl> layout;
    for (auto& ref : butons) {
        // An empty slot still adds a default entry, which keeps the later buttons at their own
        // index.
        SensorButtonControl entry;
        if (ButtonDrag* b = ref.get()) {
            auto* rt = qx::RectTransform::Of(b->gameObject());
            entry.posX = rt->anchoredPosition.x;
            entry.posY = rt->anchoredPosition.y;
            if (b->a) {
                entry.sizeX = rt->sizeDelta.x;
                entry.sizeY = rt->sizeDelta.y;
            }
        }
        layout.push_back(entry);
    }
    if (layout.size() != SensorLayout::CONTROL_COUNT) {
        // A partial layout would not be applied in play and could not be read back: keep the file.
        qx::Log::Error("touch layout editor: expected ten buttons");
        return;
    }
    SensorConfigurator::controls = layout;
    SensorConfigurator::SaveFile(layout);
    if (panel) panel->SetActive(false);
}

void SensorCtrlEdit::ResetConfig() {
    const std::string text = defConfig.empty() ? SensorConfigurator::DefaultText() : defConfig;
    SensorConfigurator::controls.clear();
    auto layout = SensorLayout::ReadPieces(text);
    if (!layout) {
        qx::Log::Error("touch layout editor: the default layout cannot be read");
        return;
    }
    Show(*layout);
    SensorConfigurator::controls = std::move(*layout);
    std::error_code ec;
    // The error_code form does not throw, and a file that is already absent is no error.
    // LoadLayout writes the default again when it finds no file.
    std::filesystem::remove(SensorConfigurator::FilePath(), ec);
}

void SensorCtrlEdit::AddSize(const std::string& a) {
    ButtonDrag* b = currB.get();
    if (!b || a.size() < 2) return;
    auto* rt = qx::RectTransform::Of(b->gameObject());
    qx::Vector2 size = rt->sizeDelta;
    if (size.x < MIN_SIZE || size.y < MIN_SIZE) return;
    // With coef 10, "10" turns 100 by 100 into 110 by 100, and "1-" turns it into 110 by 90.
    auto step = [&](char ch) { return ch == '1' ? coef : ch == '0' ? 0.f : -coef; };
    rt->sizeDelta = {size.x + step(a[0]), size.y + step(a[1])};
}
