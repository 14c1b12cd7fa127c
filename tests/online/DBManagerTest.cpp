/*
 * Checks the requests DBManager sends and what its callbacks receive, with the replies supplied by
 * the test. A request lands in http.calls, Answer or AnswerTransportFailure gives it a result, and
 * Deliver lets the callbacks run; messages for the player collect in shown. Cases is a table of
 * requests with their expected form and results, and Run takes one of them through one outcome.
 * The remaining tests cover signed-out use, unreadable replies, message codes, overlapping
 * requests and a destroyed host.
 */
#include "online/DBManager.h"

#include "OnlineFixture.h"
#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "platform/Log.h"

namespace {

// What the callback saw: nothing yet, a null, or a short summary of the value.
struct Seen {
    // Counted apart from value, so a second call that leaves the same text is still noticed.
    int calls = 0;
    std::string value = "none";
};

// The plain and the packed form of one text differ, which shows whether a reply was unpacked. For
// GetAllFloorInfo the callback sees kPreview after success but the untouched kPacked after a
// failure reply. The later constants are built from the earlier ones, so their order matters.
const std::string kPreview = "1;2;";
const std::string kPacked = MyFileManager::Compress(std::string_view(kPreview));
const std::string kFloor = R"({"id":5,"preview":")" + kPacked + R"("})";
const std::string kList = R"({"floors":[)" + kFloor + R"(],"pagination":{"total_pages":1}})";
const std::string kAccount = R"({"playerAccountInfo":{"id":9,"hero_skin":")" + kPacked +
                             R"("},"floorsListResponse":{"floors":[)" + kFloor + "]}}";
const std::string kTop = R"({"playerAccountInfos":[{"id":9,"hero_skin":")" + kPacked + R"("}]})";

// The callback keeps a reference to s, so the Seen must live until the reply has been delivered or
// dropped. A null pointer is recorded as the text "null", which keeps a call without a value apart
// from "none", no call at all.
template <class T> DBManager::Callback<T> Record(Seen& s, std::string (*show)(const T&)) {
    return [&s, show](const T* v) {
        ++s.calls;
        s.value = v ? show(*v) : "null";
    };
}
std::string OfFloor(const FloorInfo& f) { return f.preview; }
// Reads the first floor alone, so a list that is present must not be empty.
std::string OfList(const FloorsListResponse& l) { return l.floors ? (*l.floors)[0].preview : "no floors"; }
// Joining both texts lets one comparison cover the skin and the floor preview: with both unpacked
// the result is 1;2;|1;2;.
std::string OfAll(const AccountAllInfo& a) { return a.playerAccountInfo->hero_skin + "|" + OfList(*a.floorsListResponse); }
std::string OfTop(const PlayerAccountListResponse& l) { return (*l.playerAccountInfos)[0].hero_skin; }
// The SetLike case sends totalLikes as the quoted text "12", while this prints a number, so the
// expected 12 also covers the conversion.
std::string OfLike(const LikeResponse& l) { return std::to_string(l.totalLikes); }
std::string OfText(const std::string& t) { return t; }
std::string OfInt(const int& n) { return std::to_string(n); }
std::string OfMapInfo(const AllMapLikeDBInfo& i) { return i.likes_count; }

// One request with its expected form and its result after three outcomes. The fields are compared
// as one string, so the order of the parameters counts, and values stand unescaped, as in
// arg_for_search=t'; --.
struct Case {
    const char* name;
    std::function<void(DBManager&, Seen&)> send;
    std::string url;
    std::string fields;
    std::string data;          // the reply's data (the whole body where the reply is bare)
    bool enveloped;            // false: the body is the data itself
    bool showsMessage;
    std::string onTransport;   // what the callback saw after each outcome ("none": not called)
    std::string onFailure;
    std::string onSuccess;
};

// The 7, ann and tok7 in the expected fields come from the sign-in in SetUp. Where enveloped is
// false the reply carries no success flag, so the failure and success runs send the same body and
// expect the same result, such as 6 and 6 for GetAllMapLikeInfo.
std::vector<Case> Cases() {
    const std::string& userdb = MyConst::LINK_USER_DB;
    const std::string& like = MyConst::LINK_MAP_LIKE_ETC;
    const std::string allRec = kPreview + "|" + kPreview;
    return {
        {"GetAllFloorInfo", [](DBManager& m, Seen& s) { m.Post_GetAllFloorInfo(5, Record<FloorInfo>(s, OfFloor)); },
         userdb, "action=get_all_floor_info&floor_id=5&player_id=7", kFloor, true, true, "null", kPacked, kPreview},
        {"FindFloor", [](DBManager& m, Seen& s) { m.Post_FindFloor("t'; --", Record<FloorsListResponse>(s, OfList)); },
         userdb, "action=get_floors_by_arg&arg_for_search=t'; --&user_id=7", kList, true, true, "null", kPacked, kPreview},
        {"RefreshAllFloorsBy",
         [](DBManager& m, Seen& s) { m.Post_RefreshAllFloorsBy({2, 10, 1, 3}, Record<FloorsListResponse>(s, OfList)); },
         userdb, "action=get_all_floors_by&from=2&how_much=10&sort_mode=1&time_mode=3&user_id=7", kList, true, true,
         "null", "none", kPreview},
        {"GetFloorListByIdList",
         [](DBManager& m, Seen& s) { m.Post_GetFloorListByIdList({3, 1}, Record<FloorsListResponse>(s, OfList)); },
         userdb, "action=get_floors_by_id_list&id_list=3,1&from=1&how_much=20&user_id=7", kList, true, true, "null",
         "none", kPreview},
        {"GetRandomFloor", [](DBManager& m, Seen& s) { m.Post_GetRandomFloor(Record<FloorsListResponse>(s, OfList)); },
         userdb, "action=get_random_floor&user_id=7", kList, true, true, "none", "none", kPreview},
        {"CreateNewFloor", [](DBManager& m, Seen& s) { m.Post_CreateNewFloor(Record<FloorInfo>(s, OfFloor)); }, userdb,
         "action=create_new_floor&user_id=7&tokk=tok7", kFloor, true, true, "none", kPacked, kPreview},
        {"GetAllAccountInfo",
         [](DBManager& m, Seen& s) { m.Post_GetAllAccountInfo(9, Record<AccountAllInfo>(s, OfAll)); }, userdb,
         "action=get_all_account_info&id=9&user_id=7", kAccount, true, true, "null", "null", allRec},
        {"GetHeroSkin", [](DBManager& m, Seen& s) { m.Post_GetHeroSkin(9, Record<std::string>(s, OfText)); }, userdb,
         "action=get_hero_skin&user_id=9", "\"" + kPacked + "\"", true, false, "none", "null", kPreview},
        {"GetTopPlayersBy",
         [](DBManager& m, Seen& s) { m.Post_GetTopPlayersBy(0, Record<PlayerAccountListResponse>(s, OfTop)); },
         userdb, "action=get_top_players_by&mode=0", kTop, true, true, "none", "none", kPreview},
        {"SetLike", [](DBManager& m, Seen& s) { m.Post_SetLike(5, Record<LikeResponse>(s, OfLike)); }, like,
         "action=register_like&from_user=7&token=tok7&floor_id=5", R"({"isLiked":true,"totalLikes":"12"})", true,
         true, "null", "12", "12"},
        {"RegisterDownload",
         [](DBManager& m, Seen& s) {
             // This callback takes no argument, so it can tell no more than that it ran. It is
             // expected to run after a transport failure too.
             m.Post_RegisterDownload(5, [&s] {
                 ++s.calls;
                 s.value = "called";
             });
         },
         like, "action=register_download&from_user=7&floor_id=5&token=tok7", "1", true, false, "called", "called",
         "called"},
        {"GetAllMapLikeInfo",
         [](DBManager& m, Seen& s) { m.Post_GetAllMapLikeInfo("bob", Record<AllMapLikeDBInfo>(s, OfMapInfo)); }, like,
         "from_user=ann&action=get_all_map_info&to_user=bob", R"({"is_like":"1","downloads":"4","likes_count":"6"})",
         false, false, "null", "6", "6"},
        {"GetConfirm", [](DBManager& m, Seen& s) { m.Post_GetConfirm(9, Record<int>(s, OfInt)); }, MyConst::LINK_ASK_ME,
         "action=get_confirmed_by_id&id=9", "\"2\"", true, false, "none", "none", "2"},
        {"GetFloorsByOwnerId",
         [](DBManager& m, Seen& s) { m.Post_GetFloorsByOwnerId(7, Record<FloorsListResponse>(s, OfList)); }, userdb,
         "action=get_floors_by_owner_id&owner_id=7", kList, true, true, "null", kPacked, kPreview},
        {"GetFloorsCount", [](DBManager& m, Seen& s) { m.Post_GetFloorsCount(Record<int>(s, OfInt)); }, userdb,
         "action=get_floors_count", "40", true, false, "none", "40", "40"},
        {"GetLike", [](DBManager& m, Seen& s) { m.Post_GetLike(5, Record<std::string>(s, OfText)); }, like,
         "action=get_like&from_user=ann&floor_id=5", "1", false, false, "null", "1", "1"},
        {"HowMuchLikes", [](DBManager& m, Seen& s) { m.Post_HowMuchLikes(5, Record<std::string>(s, OfText)); }, like,
         "action=how_much_likes&to_user=5", "3", false, false, "null", "3", "3"},
        {"HowMuchDownloads",
         [](DBManager& m, Seen& s) { m.Post_HowMuchDownloads(5, Record<std::string>(s, OfText)); }, like,
         "action=how_much_downloads&to_user=5", "8", false, false, "null", "8", "8"},
        {"InfoForMod", [](DBManager& m, Seen& s) { m.Post_InfoForMod(5, Record<std::string>(s, OfText)); }, userdb,
         "action=info_for_mod&floor=5&token=tok7", R"({"id":2})", false, false, "null", R"({"id":2})", R"({"id":2})"},
    };
}

class DBManagerTest : public OnlineTest {
protected:
    DBManager* db = nullptr;
    void SetUp() override {
        OnlineTest::SetUp();
        db = Add<DBManager>();
        SignIn(7, "ann", "tok7");
    }
    // Sends the case's request, answers it as `outcome` says and returns what the callback saw.
    Seen Run(const Case& c, const char* outcome) {
        Seen seen;
        const size_t before = http.calls.size();
        c.send(*db, seen);
        EXPECT_EQ(http.calls.size(), before + 1) << c.name;
        // Without exactly one new request, Last() could be an older one or none, so the run ends
        // here. ASSERT_EQ would not compile, as it returns without a value and this method returns
        // a Seen.
        if (http.calls.size() != before + 1) return seen;
        qx::HttpCall& call = Last();
        EXPECT_EQ(call.url, c.url) << c.name;
        EXPECT_EQ(Fields(call), c.fields) << c.name;
        EXPECT_FALSE(call.form.file) << c.name;
        // An outcome that is neither "success" nor "transport" is answered as a failure reply.
        const bool success = std::string(outcome) == "success";
        if (std::string(outcome) == "transport") AnswerTransportFailure(call);
        else Answer(call, c.enveloped ? Envelope(success, c.data, "from server") : c.data);
        // The callback writes to the local seen, so delivery has to happen before this method
        // returns.
        Deliver();
        EXPECT_LE(seen.calls, 1) << c.name;
        return seen;
    }
};

} // namespace

TEST_F(DBManagerTest, EveryRequestSendsItsFieldsAndGivesWhatEachOutcomeCalls) {
    for (const Case& c : Cases()) {
        shown.clear();
        EXPECT_EQ(Run(c, "transport").value, c.onTransport) << c.name << " after a transport failure";
        // A transport failure puts no message before the player, even in the cases with
        // showsMessage set; some of them report it through a null value instead.
        EXPECT_TRUE(shown.empty()) << c.name;
        EXPECT_EQ(Run(c, "failure").value, c.onFailure) << c.name << " after a failure reply";
        EXPECT_EQ(shown.size(), c.showsMessage ? 1u : 0u) << c.name;
        // EXPECT_EQ lets the test go on after a mismatch, so back() needs its own check for an
        // empty list.
        if (c.showsMessage && !shown.empty()) {
            EXPECT_TRUE(shown.back().isError) << c.name;
        }
        // Emptied so that the error message of the failure run is not counted with the success
        // run's.
        shown.clear();
        EXPECT_EQ(Run(c, "success").value, c.onSuccess) << c.name << " after a success reply";
        EXPECT_EQ(shown.size(), c.showsMessage ? 1u : 0u) << c.name;
        if (c.showsMessage && !shown.empty()) {
            EXPECT_FALSE(shown.back().isError) << c.name;
        }
    }
}

TEST_F(DBManagerTest, SignedOutTheAccountRequestsSendNothingAndListsGoWithoutUserId) {
    // SetUp has already signed in, so the account is taken away before the first request.
    PlayerAccount::owner = nullptr;
    PlayerAccount::allOwnerInfo = nullptr;
    db->Post_SetLike(5, nullptr);
    db->Post_RegisterDownload(5, nullptr);
    db->Post_GetRandomFloor(nullptr);
    db->Post_CreateNewFloor(nullptr);
    db->Post_UpdateSkin("skin");
    db->Post_GetLike(5, nullptr);
    EXPECT_TRUE(http.calls.empty());

    db->Post_GetAllFloorInfo(5, nullptr);
    db->Post_FindFloor("a", nullptr);
    // The empty argument still sends how_much=10 while its other values are 0, so the page size
    // has a default of its own.
    db->Post_RefreshAllFloorsBy({}, nullptr);
    db->Post_GetFloorListByIdList({}, nullptr);
    db->Post_GetAllAccountInfo(3, nullptr);
    db->Post_GetAllMapLikeInfo("bob", nullptr);
    // The first six requests added nothing, so index 0 is get_all_floor_info. The indexing below
    // relies on this count, which is why a mismatch ends the test.
    ASSERT_EQ(http.calls.size(), 6u);
    EXPECT_EQ(Fields(*http.calls[0]), "action=get_all_floor_info&floor_id=5");
    EXPECT_EQ(Fields(*http.calls[1]), "action=get_floors_by_arg&arg_for_search=a");
    EXPECT_EQ(Fields(*http.calls[2]), "action=get_all_floors_by&from=0&how_much=10&sort_mode=0&time_mode=0");
    EXPECT_EQ(Fields(*http.calls[3]), "action=get_floors_by_id_list&id_list=&from=1&how_much=20");
    EXPECT_EQ(Fields(*http.calls[4]), "action=get_all_account_info&id=3");
    EXPECT_EQ(Fields(*http.calls[5]), "action=get_all_map_info&to_user=bob");
}

// The first reply is no JSON at all; the second is a sound envelope around text that cannot be
// unpacked. Neither callback runs, not even with null, so a caller that waits for one gets no sign
// that the request is over.
TEST_F(DBManagerTest, AReplyThatIsNotJsonEndsWithoutCallbackAndUndecodableLookToo) {
    Seen a, b;
    db->Post_GetAllFloorInfo(5, Record<FloorInfo>(a, OfFloor));
    Answer(Last(), "<html>502</html>");
    db->Post_GetHeroSkin(9, Record<std::string>(b, OfText));
    Answer(Last(), Envelope(true, "\"%%%\""));
    // Created before Deliver, because the replies are handled there and the error is logged then.
    qx::LogCapture log;
    Deliver();
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 0);
    EXPECT_TRUE(log.Contains("Error parsing response: "));
}

TEST_F(DBManagerTest, MessagesFollowTheirCode) {
    struct Case {
        std::string body;
        size_t shownCount;
        bool logged;
    };
    // An empty message shows nothing, the code INV in angle brackets sends the text to the log
    // instead of the player, a reply without addInfo does neither, and a message without a code is
    // shown.
    const Case cases[] = {
        {R"({"success":false,"data":{},"addInfo":{"code":"x","message":""}})", 0, false},
        {R"({"success":false,"data":{},"addInfo":{"code":"<INV>","message":"quiet note"}})", 0, true},
        {R"({"success":true,"data":{}})", 0, false},
        {R"({"success":false,"data":{},"addInfo":{"message":"Floor not exist"}})", 1, false},
    };
    for (const Case& c : cases) {
        shown.clear();
        // A fresh capture per case keeps the "quiet note" of the second body from being found in
        // the later ones.
        qx::LogCapture log;
        db->Post_GetAllFloorInfo(1, nullptr);
        Answer(Last(), c.body);
        Deliver();
        EXPECT_EQ(shown.size(), c.shownCount) << c.body;
        EXPECT_EQ(log.Contains("quiet note"), c.logged) << c.body;
    }
}

TEST_F(DBManagerTest, TwoClicksMakeTwoRequestsAndALeavingHostHearsNothing) {
    Seen s;
    db->Post_SetLike(5, Record<LikeResponse>(s, OfLike));
    db->Post_SetLike(5, Record<LikeResponse>(s, OfLike));
    ASSERT_EQ(http.calls.size(), 2u);
    // The later request is answered first. Both replies still reach their callback, so the shared
    // Seen ends with 2 calls.
    Answer(*http.calls[1], Envelope(true, R"({"totalLikes":1})"));
    Answer(*http.calls[0], Envelope(true, R"({"totalLikes":2})"));
    Deliver();
    EXPECT_EQ(s.calls, 2);

    Seen late;
    db->Post_GetAllFloorInfo(5, Record<FloorInfo>(late, OfFloor));
    qx::HttpCall& pending = Last();
    // The request is still open when its host goes, and frames run before the answer so that the
    // reply meets a host already gone. The call is then marked cancelled and its callback stays
    // silent. db is not used after this point.
    engine.Destroy(db->gameObject());
    engine.RunFrames(2);
    Answer(pending, Envelope(true, kFloor));
    Deliver();
    EXPECT_EQ(late.calls, 0);
    EXPECT_TRUE(pending.cancelled);
}
