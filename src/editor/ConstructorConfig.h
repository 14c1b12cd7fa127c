#pragma once
#include "editor/EditorConfig.h"
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

#include <string>

// Loads, changes and saves the editor's settings file. The settings in memory live for the whole run:
// reopening the editor merges the file's steps into them.
class ConstructorConfig : public qx::Component {
public:
    static constexpr const char* FILE_NAME = "ConstructorConfig.json";
    // More steps than a menu can offer are not kept.
    static constexpr size_t MAX_SNAPS = 64;
    static inline const std::string DEFAULT_JSON = R"({"csm":[1,0.5,0.25],"lineAppeareance":0})";

    static inline qx::Ref<ConstructorConfig> instance;
    static inline std::string pathToConfig;
    static EditorConfig& EC();
    static qx::Event<LineAppeareanceType>& lineAppearanceChangeEvent();

    std::string defaultJson = DEFAULT_JSON; // the scene may give its own
    std::string lineAppearanceText;         // what the line button shows

    void Awake() override;
    void OnDestroy() override;

    bool AddSnap(float snapMove, bool save);
    void RemoveSnap(float snapMove, bool save);
    bool Save() const;
    void ChangeLineAppearanceType();
    void SetIsHelp(bool arg);
    static bool IsHelp();

private:
    void Apply(const EditorConfig& read);
    void ShowLineMode();
};
