/*
 * Works out the configuration folder under the data folder and stores it in shared state. Waking
 * drops the earlier path first, so it is derived again, and the folder is created on demand at
 * each request.
 */
#include "gameplay/CtrlEditor.h"

#include <system_error>

#include "foundation/MyConst.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

QX_COMPONENT(CtrlEditor) {
    r.order(-950);
}

void CtrlEditor::Awake() {
    MyConst::PATH_TO_CONFIG.clear();
    ConfigFolder();
}

std::filesystem::path CtrlEditor::ConfigFolder() {
    if (MyConst::PATH_TO_CONFIG.empty())
        MyConst::PATH_TO_CONFIG = (qx::Storage::DataFolder() / "configs").string();
    std::filesystem::path folder(MyConst::PATH_TO_CONFIG);
    std::error_code ec;
    // A failure is only logged and the path is still returned, so a caller can receive a folder
    // that does not exist.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        qx::Log::Warning(
            std::string("configs: cannot create ").append(folder.string()).append(": ").append(ec.message()));
    return folder;
}
