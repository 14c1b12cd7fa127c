/*
 * Sends moderation requests as HTTP forms and writes the answers into labels that belong to
 * whichever window registered them. A button goes through ModerationButtons to the shared
 * Moderation, whose Clk methods take the account or floor on show and call a Post_ method. That
 * one builds the form, and Send posts it and turns the reply into a callback.
 * ModerationButtons::OnEnable has to run first, because the labels and windows used here are set
 * there or by the scene. SaveAs stays local and copies the floor's file.
 */
#include "menus/Moderation.h"

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "editor/UserFileName.h"
#include "menus/AccountWindow.h"
#include "menus/FloorWindow.h"
#include "menus/MenuScr.h"
#include "online/DBManager.h"
#include "online/PlayerAccount.h"
#include "online/WebRequest.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

std::string Moderation::MODERATION_ENDPOINT_LINK = MyConst::LINK_MODERATION;

QX_COMPONENT(Moderation) {
    r.field("floorWindow", &Moderation::floorWindow)
        .field("accountWindow", &Moderation::accountWindow)
        .field("emailText", &Moderation::emailText)
        .field("accConfirmed", &Moderation::accConfirmed)
        .field("penaltyText", &Moderation::penaltyText)
        .field("if_save_name", &Moderation::if_save_name)
        .method("ClkSetConfirmed", &Moderation::ClkSetConfirmed)
        .method("ClkBan", &Moderation::ClkBan)
        .method("ClkUnban", &Moderation::ClkUnban)
        .method("SaveAs", &Moderation::SaveAs);
}

namespace {
std::string Str(int v) { return std::to_string(v); }

void Put(const qx::Ref<qx::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

qx::HttpForm Form(const char* action) {
    qx::HttpForm form;
    form.Add("action", action);
    return form;
}

// The Post_ methods check IsLogin before calling this, so the form is built from a signed-in
// account.
void Identify(qx::HttpForm& form) {
    form.Add("user_id", Str(PlayerAccount::GetOwnerId())).Add("tokk", PlayerAccount::GetTokk());
}
} // namespace

void Moderation::Awake() { instance = this; }

// Posts the form and calls back at most once: null when the call failed, the decoded data on
// success, and on a refusal whatever onRefusal selects. The pointer leads into a reply local to
// the handler, so a callback must copy what it wants to keep.
template <class T>
void Moderation::Send(qx::HttpForm form, const char* name, OnRefusal onRefusal, Callback<T> callback) {
    WebRequest::Post(this, MODERATION_ENDPOINT_LINK, std::move(form), [=](const qx::HttpCall& call) {
        auto give = [&](const T* v) {
            if (callback) callback(v);
        };
        if (call.failed) {
            qx::Log::Error(std::string(name) + ": " + call.error);
            give(nullptr);
            return;
        }
        auto r = WebRequest::Parse<T>(call.body);
        // A reply that Parse can't turn into a record ends here without a callback, whatever
        // onRefusal says.
        if (!r) return;
        if (r->success) {
            Decode(r->data);
            give(&r->data);
        } else if (onRefusal == OnRefusal::Data) {
            // Decode runs on the success path alone, so this data arrives as the service sent it.
            give(&r->data);
        } else if (onRefusal == OnRefusal::Null) {
            give(nullptr);
        }
    });
}

void Moderation::Post_GetAccountInfoForAdminById(int player_id) {
    // Blanked before the request, so the previous account's details don't stay on show while the
    // answer is on its way or when it is refused.
    Put(emailText, "");
    Put(accConfirmed, "");
    if (!PlayerAccount::IsLogin()) return;
    qx::HttpForm form = Form("get_account_info_for_admin_by_id");
    form.Add("player_id", Str(player_id));
    Identify(form);
    qx::Ref<Moderation> self = this;
    Send<PlayerAccountInfo>(std::move(form), "get_account_info_for_admin_by_id", OnRefusal::Nothing,
                            [self](const PlayerAccountInfo* info) {
                                if (self) self->SetAddAccountInfo(info);
                            });
}

// Signed out, the callback gets null before this method returns; otherwise it runs when the reply
// comes. Callers must cope with both orders.
void Moderation::Post_SetConfirmed(int value, int player_id, Callback<PlayerAccountInfo> callback) {
    if (!PlayerAccount::IsLogin()) {
        if (callback) callback(nullptr);
        return;
    }
    qx::HttpForm form = Form("change_confirmed");
    form.Add("player_id", Str(player_id)).Add("value", Str(value));
    Identify(form);
    Send<PlayerAccountInfo>(std::move(form), "change_confirmed", OnRefusal::Data, std::move(callback));
}

void Moderation::Post_SetPenalty(int value, int floor_id, Callback<FloorInfo> callback) {
    if (!PlayerAccount::IsLogin()) {
        if (callback) callback(nullptr);
        return;
    }
    qx::HttpForm form = Form("set_floor_penalty");
    form.Add("floor_id", Str(floor_id)).Add("value", Str(value));
    Identify(form);
    Send<FloorInfo>(std::move(form), "set_floor_penalty", OnRefusal::Data, std::move(callback));
}

// Signed out, nothing is sent and the callback isn't called. A refusal reaches it as null, not as
// the reply's data.
void Moderation::Post_GetBannedAccounts(int page, Callback<PlayerAccountListResponse> callback) {
    if (!PlayerAccount::IsLogin()) return;
    qx::HttpForm form = Form("get_banned_accounts");
    form.Add("page", Str(page));
    Identify(form);
    Send<PlayerAccountListResponse>(std::move(form), "get_banned_accounts", OnRefusal::Null, std::move(callback));
}

std::string Moderation::StateWord(const std::string& confirmed) {
    if (confirmed == "0") return "not conf";
    if (confirmed == "1") return "conf";
    if (confirmed == "2") return "shadow";
    if (confirmed == "3") return "ban";
    // A state without a word is shown as it came, so "4" reads "4".
    return confirmed;
}

void Moderation::SetAddAccountInfo(const PlayerAccountInfo* info) {
    // Null comes from a failed call or a signed-out client; the labels then keep their text.
    if (!info) return;
    Put(emailText, info->email);
    Put(accConfirmed, StateWord(info->confirmed));
}

void Moderation::SetAddFloorInfo(const FloorInfo* info) {
    if (info) Put(penaltyText, Str(info->penalty));
}

void Moderation::ClkSetConfirmed(int value) {
    if (!accountWindow) return;
    qx::Ref<Moderation> self = this;
    Post_SetConfirmed(value, accountWindow->accountId, [self](const PlayerAccountInfo* info) {
        if (self) self->SetAddAccountInfo(info);
    });
}

// Sets the penalty of the floor on show to 1, and ClkUnban sets it back to 0. The label changes
// when the reply brings the floor's record, not on the click.
void Moderation::ClkBan() {
    if (!FloorWindow::floorInfo) return;
    qx::Ref<Moderation> self = this;
    Post_SetPenalty(1, FloorWindow::floorInfo->id, [self](const FloorInfo* info) {
        if (self) self->SetAddFloorInfo(info);
    });
}

void Moderation::ClkUnban() {
    if (!FloorWindow::floorInfo) return;
    qx::Ref<Moderation> self = this;
    Post_SetPenalty(0, FloorWindow::floorInfo->id, [self](const FloorInfo* info) {
        if (self) self->SetAddFloorInfo(info);
    });
}

void Moderation::SaveAs() {
    if (!floorWindow || !if_save_name) return;
    const std::string from = floorWindow->floorFileInfo.path;
    if (!MyFileManager::isExists(from)) {
        qx::Log::Info("NO");
        return;
    }
    // The name is checked before the copy because it becomes the target as typed.
    if (!UserFileName::IsValid(if_save_name->text)) {
        MenuScr::errorMsg("This name cannot be a map's name");
        return;
    }
    // A copy that throws ends as a message to the user instead of leaving the button handler.
    try {
        MyFileManager::CopyFromTo(from, if_save_name->text);
    } catch (const std::exception& e) {
        MenuScr::errorMsg(e.what());
    }
}

QX_COMPONENT(ModerationButtons) {
    r.field("penaltyText", &ModerationButtons::penaltyText)
        .field("emailText", &ModerationButtons::emailText)
        .field("stateText", &ModerationButtons::stateText)
        .field("saveName", &ModerationButtons::saveName)
        .method("Ban", &ModerationButtons::Ban)
        .method("Unban", &ModerationButtons::Unban)
        .method("SetConfirmed", &ModerationButtons::SetConfirmed)
        .method("SaveAs", &ModerationButtons::SaveAs);
}

// Replaces just the references this window can supply. A window with account controls alone leaves
// the floor ones in place, and where two windows supply the same label, the one enabled last gets
// the text.
void ModerationButtons::OnEnable() {
    Moderation* mod = Moderation::instance.get();
    if (!mod) return;
    if (auto* fw = GetComponent<FloorWindow>()) mod->floorWindow = fw;
    if (auto* aw = GetComponent<AccountWindow>()) mod->accountWindow = aw;
    if (penaltyText) mod->penaltyText = penaltyText;
    if (emailText) mod->emailText = emailText;
    if (stateText) mod->accConfirmed = stateText;
    if (saveName) mod->if_save_name = saveName;
}

void ModerationButtons::Ban() {
    if (Moderation* mod = Moderation::instance.get()) mod->ClkBan();
}

void ModerationButtons::Unban() {
    if (Moderation* mod = Moderation::instance.get()) mod->ClkUnban();
}

void ModerationButtons::SetConfirmed(int value) {
    if (Moderation* mod = Moderation::instance.get()) mod->ClkSetConfirmed(value);
}

void ModerationButtons::SaveAs() {
    if (Moderation* mod = Moderation::instance.get()) mod->SaveAs();
}
