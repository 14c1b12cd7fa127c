/*
 * Gives the online tests a base class in which requests go to a fake transport and messages to a
 * list. A component's request is appended to http.calls, the test inspects and answers it through
 * Last(), and Deliver() runs the frames in which the waiting routine picks the answer up.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeHttp.h"
#include "online/PlayerAccount.h"
#include "online/WebRequest.h"
#include "platform/Engine.h"
#include "platform/secrets/CredentialStore.h"
#include "support/TempDataFolder.h"

// An engine with the fake transport, its own data folder, nobody signed in, and the shown
// messages collected.
class OnlineTest : public ::testing::Test {
protected:
    struct Shown {
        std::string text;
        bool isError;
    };

    // Declared before the engine and so destroyed after it, which keeps the folder in place while
    // components shut down.
    TempDataFolder data;
    qx::Engine engine;
    FakeHttpTransport& http = InstallFakeHttp();
    std::vector<Shown> shown;

    void SetUp() override {
        qx::CredentialStore::UseFileOnly(true);
        WebRequest::SetMessageSink([this](std::string_view t, bool e) { shown.push_back({std::string(t), e}); });
    }
    void TearDown() override {
        // The sink captures this, so it is replaced before the fixture goes away.
        WebRequest::SetMessageSink({});
        PlayerAccount::owner = nullptr;
        PlayerAccount::allOwnerInfo = nullptr;
    }

    template <class T> T* Add() { return engine.CreateGameObject("web")->AddComponent<T>(); }
    // Needs at least one recorded call, since back() on an empty list is undefined.
    qx::HttpCall& Last() { return *http.calls.back(); }
    // Lets the waiting routines see their answers.
    void Deliver() { engine.RunFrames(2); }

    static void SignIn(int id, std::string login, std::string token, bool withRecord = true) {
        auto account = std::make_shared<PlayerAccountInfo>();
        account->id = id;
        account->login = std::move(login);
        account->mytok = std::move(token);
        PlayerAccount::owner = account;
        // Without the record only owner is set, and allOwnerInfo keeps its earlier value.
        if (withRecord) {
            PlayerAccount::allOwnerInfo = std::make_shared<AccountAllInfo>();
            PlayerAccount::allOwnerInfo->playerAccountInfo = account;
        }
    }
    // The text fields in order, "name=value" joined by "&".
    static std::string Fields(const qx::HttpCall& call) {
        std::string out;
        for (const auto& [k, v] : call.form.fields) out += (out.empty() ? "" : "&") + k + "=" + v;
        return out;
    }
    // The data argument is inserted as raw JSON, so a string must bring its own quotes, as in
    // "\"ok\"".
    static std::string Envelope(bool success, const std::string& data, const std::string& message = "") {
        return std::string("{\"success\":") + (success ? "true" : "false") + ",\"data\":" + data +
               ",\"addInfo\":{\"code\":\"\",\"message\":\"" + message + "\"}}";
    }
};
