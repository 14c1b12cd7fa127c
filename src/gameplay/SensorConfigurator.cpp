#include "gameplay/SensorConfigurator.h"

#include "gameplay/CtrlEditor.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

QX_COMPONENT(SensorConfigurator) {
    r.field("json", &SensorConfigurator::json).order(-940);
}

void SensorConfigurator::Awake() {
    if (instance && instance.get() != this) {
        gameObject()->engine()->Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->engine()->DontDestroyOnLoad(gameObject());
}

void SensorConfigurator::Start() {
    if (instance.get() == this) LoadLayout();
}

std::filesystem::path SensorConfigurator::FilePath() {
    return CtrlEditor::ConfigFolder() / SensorLayout::FILE_NAME;
}

std::string SensorConfigurator::DefaultText() {
    return qx::Content::ReadText("texts/SensorConfig.json").value_or("");
}

bool SensorConfigurator::SaveFile(const std::vector<SensorButtonControl>& layout) {
    const auto path = FilePath();
    if (qx::Storage::WriteFileAtomic(path, SensorLayout::WriteLines(layout))) return true;
    qx::Log::Warning(std::string("touch layout: cannot write ").append(path.string()));
    return false;
}

void SensorConfigurator::LoadLayout() {
    const std::string fallback = json.empty() ? DefaultText() : json;
    const auto path = FilePath();
    std::optional<std::string> text = qx::Storage::ReadFile(path);
    if (!text) {
        if (!qx::Storage::WriteFileAtomic(path, fallback))
            qx::Log::Warning(std::string("touch layout: cannot write ").append(path.string()));
        text = fallback;
    }
    controls.clear();
    if (auto layout = SensorLayout::ReadLines(*text)) {
        controls = std::move(*layout);
        return;
    }
    qx::Log::Warning(std::string("touch layout: ")
                         .append(path.string())
                         .append(" does not hold ten entries, one per line; the default layout is used"));
    if (auto layout = SensorLayout::ReadLines(fallback))
        controls = std::move(*layout);
    else
        qx::Log::Error("touch layout: the default layout cannot be read");
}
