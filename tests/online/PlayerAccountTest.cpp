/*
 * Exercises sign-in, registration and password recovery in PlayerAccount by answering its requests
 * with prepared replies. Each reply is followed through to the callback text, the static owner and
 * allOwnerInfo, the stored login and the separately stored password. The callback's text is the
 * main result: "enter" for success, other text or null for the rest, and its meaning differs
 * between the calls.
 */
#include "online/PlayerAccount.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "OnlineFixture.h"
#include "foundation/MyConst.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using qx::PlayerPrefs;

namespace {

// The starting text "none" differs from "null" and from an empty string, so a callback that never
// ran can be told from one that passed nothing.
struct Got {
    int calls = 0;
    std::string text = "none";
};
// The callback keeps a reference to g, so the Got must live until the reply has been delivered.
PlayerAccount::TextCallback Into(Got& g) {
    return [&g](const std::string* t) {
        ++g.calls;
        g.text = t ? *t : "null";
    };
}

const std::string kLoginOk = R"({"success":true,"data":{"playerAccountInfo":{"id":11,"login":"ann","mytok":"T11",
    "config":"1"},"floorsListResponse":{"floors":[]}},"addInfo":{"message":"Welcome"}})";

class PlayerAccountTest : public OnlineTest {
protected:
    PlayerAccount* account = nullptr;
    qx::GameObject* star = nullptr;
    void SetUp() override {
        OnlineTest::SetUp();
        account = Add<PlayerAccount>();
        star = engine.CreateGameObject("star");
        // Hidden at first, so finding it active later proves that the sign-in switched it on.
        star->SetActive(false);
        account->starGo = star;
    }
    // Saving first matters because the tests look for a password that must be absent, and an
    // outdated file would pass that check for the wrong reason.
    std::string PrefsFile() {
        PlayerPrefs::Save();
        std::ifstream in(data.path / "prefs.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

} // namespace

TEST_F(PlayerAccountTest, LoginSignsInStoresThePasswordApartAndShowsTheStar) {
    Got got;
    qx::LogCapture log;
    // With the last argument true the service's message is shown to the player; the cases that
    // pass false expect no messages.
    account->Post_LoginUser("ann", "s3cret-pw", 0, Into(got), true);
    ASSERT_EQ(http.calls.size(), 1u);
    EXPECT_EQ(Last().url, MyConst::LINK_ACCOUNT);
    EXPECT_EQ(Fields(Last()), "action=login_user&login=ann&password=s3cret-pw");
    Answer(Last(), kLoginOk);
    Deliver();

    EXPECT_EQ(got.text, "enter");
    ASSERT_TRUE(PlayerAccount::IsLogin());
    EXPECT_EQ(PlayerAccount::GetOwnerId(), 11);
    EXPECT_EQ(PlayerAccount::GetOwner(), PlayerAccount::owner);
    EXPECT_EQ(PlayerAccount::GetTokk(), "T11");
    EXPECT_TRUE(star->activeSelf());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Welcome");

    EXPECT_EQ(PlayerPrefs::GetString("login"), "ann");
    EXPECT_EQ(qx::CredentialStore::Load(), "s3cret-pw");
    struct stat st {};
    ASSERT_EQ(::stat((data.path / qx::CredentialStore::FileName()).c_str(), &st), 0);
    // The mask keeps the permission bits, and 0600 means that only the file's owner may read or
    // write it.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The password may appear in neither the preferences file nor the log, and the token not in
    // the log.
    EXPECT_EQ(PrefsFile().find("s3cret-pw"), std::string::npos);
    EXPECT_FALSE(log.Contains("s3cret-pw"));
    EXPECT_FALSE(log.Contains("T11"));

    // Signing out keeps the star as it was and falls back to the anonymous token.
    account->ClearOwner();
    EXPECT_FALSE(PlayerAccount::IsLogin());
    EXPECT_EQ(PlayerAccount::GetTokk(), MyConst::FALLBACK_ACCESS_TOKEN);
    EXPECT_EQ(PlayerPrefs::GetString("login"), "");
    EXPECT_FALSE(qx::CredentialStore::Load());
    EXPECT_TRUE(star->activeSelf());
}

TEST_F(PlayerAccountTest, LoginOutcomesThatDoNotSignIn) {
    struct Case {
        const char* name;
        bool transportFails;
        std::string body;
        std::string expect;
    };
    const std::string refused = R"({"success":false,"data":{},"addInfo":{"message":"Wrong password"}})";
    // A refusal hands the whole reply body to the callback, while a transport failure, a body that
    // is not JSON and a success without an account all give null. In each row the callback runs
    // exactly once and nothing is stored.
    const Case cases[] = {
        {"transport", true, "", "null"},
        {"not json", false, "Internal error", "null"},
        {"refused", false, refused, refused},
        {"success without account", false, R"({"success":true,"data":{}})", "null"},
    };
    for (const Case& c : cases) {
        Got got;
        account->Post_LoginUser("ann", "pw", 0, Into(got), false);
        if (c.transportFails) AnswerTransportFailure(Last());
        else Answer(Last(), c.body);
        Deliver();
        EXPECT_EQ(got.calls, 1) << c.name;
        EXPECT_EQ(got.text, c.expect) << c.name;
        EXPECT_FALSE(PlayerAccount::IsLogin()) << c.name;
        EXPECT_EQ(PlayerPrefs::GetString("login"), "") << c.name;
        EXPECT_FALSE(qx::CredentialStore::Load()) << c.name;
    }
    EXPECT_TRUE(shown.empty()); // the automatic form shows nothing
}

TEST_F(PlayerAccountTest, AutomaticSignInSendsOnlyForAStoredOwnLoginAndMovesAnOldPassword) {
    // The component's own sign-in before its first frame: nothing stored, nothing sent.
    Deliver();
    EXPECT_TRUE(http.calls.empty());
    account->TryConnectByPref(nullptr, false);
    EXPECT_TRUE(http.calls.empty());
    // A stored login alone is not enough: with account_platform 1 nothing is sent, and the same
    // login is sent once the platform is 0.
    PlayerPrefs::SetString("login", "gamer");
    PlayerPrefs::SetInt("account_platform", 1);
    account->TryConnectByPref(nullptr, false);
    EXPECT_TRUE(http.calls.empty());

    PlayerPrefs::SetInt("account_platform", 0);
    // A password still held in the preferences is used for the request and, in the same call,
    // moved to the credential store and deleted here.
    PlayerPrefs::SetString("password", "old-plain");
    account->TryConnectByPref(nullptr, false);
    ASSERT_EQ(http.calls.size(), 1u);
    EXPECT_EQ(Fields(Last()), "action=login_user&login=gamer&password=old-plain");
    EXPECT_FALSE(PlayerPrefs::HasKey("password"));
    EXPECT_EQ(PrefsFile().find("old-plain"), std::string::npos);
    EXPECT_EQ(qx::CredentialStore::Load(), "old-plain");

    // Once signed in it only refreshes the star.
    Answer(Last(), kLoginOk);
    Deliver();
    // Hidden again, so the check below shows that the second call switches the star on without
    // sending a request.
    star->SetActive(false);
    account->TryConnectByPref(nullptr, false);
    EXPECT_EQ(http.calls.size(), 1u);
    EXPECT_TRUE(star->activeSelf());
}

TEST_F(PlayerAccountTest, OwnRegistrationStoresCredentialsButSignsNobodyIn) {
    Got got;
    // Registration also answers "enter" although nobody is signed in, so that text alone does not
    // mean there is an owner.
    account->Post_RegisterUser("newbie", "pw123456", "n@example.org", 0, Into(got));
    EXPECT_EQ(Fields(Last()),
              "action=register_user&login=newbie&password=pw123456&email=n@example.org&map_hash=" +
                  MyConst::STANDART_FLOOR_HASH);
    Answer(Last(), Envelope(true, R"({"id":3})", "Account created"));
    Deliver();
    EXPECT_EQ(got.text, "enter");
    EXPECT_FALSE(PlayerAccount::IsLogin());
    EXPECT_EQ(PlayerPrefs::GetString("login"), "newbie");
    // The default of 9 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("account_platform", 9), 0);
    EXPECT_EQ(qx::CredentialStore::Load(), "pw123456");
    // The service's own message comes first and the activation hint second, hence the index 1
    // below.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Activate account from email");

    Got refused;
    account->Post_RegisterUser("newbie", "pw", "x", 0, Into(refused));
    Answer(Last(), Envelope(false, "{}", "Login taken"));
    Deliver();
    // A refused registration gives an empty string, unlike a refused login, which gives the full
    // reply.
    EXPECT_EQ(refused.text, "");
    EXPECT_TRUE(shown.back().isError);
}

TEST_F(PlayerAccountTest, GamesServiceRegistrationOutcomes) {
    Got error;
    // Platform 1 switches to the register_user_google action, where the second argument is sent as
    // the name instead of a password and the email is left out.
    account->Post_RegisterUser("_GPS_42", "Gamer", "", 1, Into(error));
    EXPECT_EQ(Fields(Last()), "action=register_user_google&login=_GPS_42&name=Gamer&map_hash=" +
                                  MyConst::STANDART_FLOOR_HASH);
    // This reply is plain text, not JSON, and reaches the callback unchanged.
    Answer(Last(), "login_google_error");
    Deliver();
    EXPECT_EQ(error.text, "login_google_error");
    EXPECT_FALSE(PlayerAccount::IsLogin());

    // A reply that is no account record: stored login, nobody signed in, no callback, no crash.
    Got garbage;
    account->Post_RegisterUser("_GPS_42", "Gamer", "", 1, Into(garbage));
    // The text null is valid JSON but holds no account. The login is stored all the same, so a
    // stored login does not prove that the sign-in worked.
    Answer(Last(), "null");
    Deliver();
    EXPECT_EQ(garbage.calls, 0);
    EXPECT_FALSE(PlayerAccount::IsLogin());
    EXPECT_EQ(PlayerPrefs::GetString("login"), "_GPS_42");

    Got ok;
    account->Post_RegisterUser("_GPS_42", "Gamer", "", 1, Into(ok));
    // The account record comes bare here, without the success and data envelope of the other
    // replies.
    Answer(Last(), R"({"id":21,"platform":1,"login":"_GPS_42","name":"Gamer","mytok":""})");
    Deliver();
    EXPECT_EQ(ok.text, "enter");
    ASSERT_TRUE(PlayerAccount::IsLogin());
    EXPECT_EQ(PlayerAccount::allOwnerInfo, nullptr);
    // GetOwner depends on allOwnerInfo, which this path leaves null, so it returns null although
    // somebody is signed in. GetOwnerId still gives 21.
    EXPECT_EQ(PlayerAccount::GetOwner(), nullptr);
    EXPECT_EQ(PlayerAccount::GetOwnerId(), 21);
    // The reply's name replaces its login in memory, while the preferences keep "_GPS_42".
    EXPECT_EQ(PlayerAccount::owner->login, "Gamer");
    EXPECT_EQ(PlayerAccount::GetTokk(), ""); // an empty token goes empty, not as the fallback
    EXPECT_EQ(PlayerPrefs::GetInt("account_platform"), 1);
    EXPECT_FALSE(qx::CredentialStore::Load());
}

TEST_F(PlayerAccountTest, ForgottenPasswordHandsOnTheData) {
    Got got;
    account->Post_ForgetPassword("a@b.c", Into(got));
    EXPECT_EQ(Fields(Last()), "action=forget_password&email=a@b.c");
    // The data is handed on even though the reply is a refusal, so the callback gets "email"; only
    // the transport failure below gives null.
    Answer(Last(), Envelope(false, "\"email\"", "No such account"));
    Deliver();
    EXPECT_EQ(got.text, "email");
    Got failed;
    account->Post_ForgetPassword("a@b.c", Into(failed));
    AnswerTransportFailure(Last());
    Deliver();
    EXPECT_EQ(failed.text, "null");
}
