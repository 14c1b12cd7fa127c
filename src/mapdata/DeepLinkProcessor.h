#pragma once
#include "platform/Component.h"
#include "platform/Events.h"

#include <optional>
#include <string>
#include <string_view>

// Copies a map file that another app hands over ("file:" and "content:" links) into the maps folder,
// where the editor's list of local maps finds it. The first active component of a run takes the start
// link and listens for the links that come while the app runs.
class DeepLinkProcessor : public qx::Component {
public:
    static inline bool launched = false;
    // Raised after a file is imported with the name it was stored under and the message for the
    // player; the menu shows the message and the editor's map list reads the folder again.
    static qx::Event<const std::string&, const std::string&>& Imported();

    void OnEnable() override;

    // The name the file was stored under, or nothing when the link is not taken.
    static std::optional<std::string> ProcessDeepLink(const std::string& link);
    // A name a file may be stored under in the maps folder: not empty, ".", "..", nor with a separator.
    static bool IsFileName(std::string_view name);
    // The imported file's message: "Successfully imported <name>!" and "Check constructor." below.
    static std::string Message(const std::string& fileName);
};
