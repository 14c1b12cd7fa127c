/*
 * Declares the component that posts floor files and floor texts. Its response callbacks report
 * success and carry no error, so a caller that must react to a failure cannot learn of it from
 * them.
 */
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// Moves floor files between the device and the web service, and renames or redescribes floors.
class LevelUploader : public qx::Component {
public:
    // Set in Awake; empty before that.
    static inline qx::Ref<LevelUploader> instance;

    void Awake() override;

    void StartUpload(const FloorFileInfo& loadMapInfo, std::function<void()> response);
    // otherFloorOnly keeps the player's own floor out of the myfloor folder, so the local working
    // copy is not replaced.
    void Post_DownloadMap(const FloorInfo& floor, std::function<void()> response, bool otherFloorOnly);
    void Post_UpdateFloorName(const FloorInfo& floor_f, std::string new_floor_name, std::function<void()> response);
    void Post_UpdateFloorDescription(const FloorInfo& floor_f, std::string new_floor_description,
                                     std::function<void()> response);
    static void CreateStandartMap(int id, bool isMyFloor);

    // The default floor text packed with the app.
    static std::string TemplateFloor();

private:
    // Shared by the two update methods, which differ in action and field name.
    void PostFloorText(const FloorInfo& floor_f, const char* action, const char* field, std::string value,
                       std::function<void()> response);
    static void WriteDownload(const std::filesystem::path& target, const std::string& body);

    std::string linkForUpload;
    std::string linkUploadWithTokk;
};
