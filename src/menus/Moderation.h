#pragma once
#include <functional>
#include <string>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/http/HttpService.h"

namespace qx {
class Text;
class InputField;
} // namespace qx
class FloorWindow;
class AccountWindow;

// The moderators' requests: an account's e-mail and confirmation state, changing that state, floor
// penalties and the banned list. Every request carries the signed-in account's id and token; the
// service decides whether that account may moderate.
class Moderation : public qx::Component {
public:
    template <class T> using Callback = std::function<void(const T*)>;

    static inline qx::Ref<Moderation> instance;
    static std::string MODERATION_ENDPOINT_LINK;

    qx::Ref<FloorWindow> floorWindow;
    qx::Ref<AccountWindow> accountWindow;
    qx::Ref<qx::Text> emailText, accConfirmed, penaltyText;
    qx::Ref<qx::InputField> if_save_name;

    void Awake() override;

    void Post_GetAccountInfoForAdminById(int player_id);
    void Post_SetConfirmed(int value, int player_id, Callback<PlayerAccountInfo> callback);
    void Post_SetPenalty(int value, int floor_id, Callback<FloorInfo> callback);
    void Post_GetBannedAccounts(int page, Callback<PlayerAccountListResponse> callback);

    void SetAddAccountInfo(const PlayerAccountInfo* info);
    void SetAddFloorInfo(const FloorInfo* info);
    void ClkSetConfirmed(int value);
    void ClkBan();
    void ClkUnban();
    void SaveAs();

    // The word shown for a confirmation state.
    static std::string StateWord(const std::string& confirmed);

    // What reaches the callback on a failure reply.
    enum class OnRefusal { Data, Null, Nothing };
private:
    template <class T>
    void Send(qx::HttpForm form, const char* name, OnRefusal onRefusal, Callback<T> callback);
};

// The moderation controls of a window: hands the window's labels to the moderation client while
// the window is open, and forwards its buttons.
class ModerationButtons : public qx::Component {
public:
    qx::Ref<qx::Text> penaltyText, emailText, stateText;
    qx::Ref<qx::InputField> saveName;

    void OnEnable() override;
    void Ban();
    void Unban();
    void SetConfirmed(int value);
    void SaveAs();
};
