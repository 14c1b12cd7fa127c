/*
 * Defines the constants that are computed at start-up: web addresses, story nicks and colour
 * tables. Setting takes a value from the environment or a fallback, and the links append fixed
 * script paths to the resulting host, so changing the variables during a run has no effect on
 * them. The colour tables pass byte triples or hex strings through MyFunc. SONG_COLOR is the
 * exception, as it builds its table on each call.
 */
#include "foundation/MyConst.h"

#include <cstdlib>

std::string MyConst::Setting(const char* envName, std::string_view fallback) {
    const char* value = std::getenv(envName);
    // A variable that is set but blank counts as unset, so it cannot wipe out the fallback.
    return value && *value ? std::string(value) : std::string(fallback);
}

// Defined in this order on purpose: the links are built from the host above them.
const std::string MyConst::WEB_HOST = Setting("QUORVEX_WEB_HOST", "http://127.0.0.1:8080");
const std::string MyConst::FALLBACK_ACCESS_TOKEN = Setting("QUORVEX_FALLBACK_TOKEN", "quorvex-guest");
// The path brings its own leading slash, so a host set with a trailing slash would give a double
// one.
const std::string MyConst::LINK_USER_DB = WEB_HOST + "/game-dev/quorvex-db/userdb.php";
const std::string MyConst::LINK_MAP_LIKE_ETC = WEB_HOST + "/game-dev/quorvex-db/map_like.php";
const std::string MyConst::LINK_UPLOAD_WITH_TOKK = WEB_HOST + "/game-dev/quorvex-db/upload_tokk.php";
const std::string MyConst::LINK_UPLOAD_MAP = WEB_HOST + "/game-dev/quorvex-db/LevelUpload.php";
const std::string MyConst::LINK_ACCOUNT = WEB_HOST + "/game-dev/quorvex-db/account.php";
const std::string MyConst::LINK_ASK_ME = WEB_HOST + "/game-dev/quorvex-db/askme.php";
const std::string MyConst::LINK_MODERATION = WEB_HOST + "/game-dev/quorvex-db/moderation.php";
const std::string MyConst::LINK_MOD_COMMAND_TOKEN_VERIFY = WEB_HOST + "/game-dev/quorvex-db/verify_token.php";
// The joined fallback is a temporary that lives until this statement ends; Setting returns its own
// string, so nothing refers to it afterwards.
const std::string MyConst::LINK_PRIVACY_POLICY = Setting("QUORVEX_PRIVACY_URL", WEB_HOST + "/privacy.html");

// The size is fixed in the header as well. Listing fewer than 23 names would still compile and
// leave empty nicks at the end.
const std::array<std::string, 23> MyConst::PLAYER_NICKS_FOR_STORY = {
    "Brambleton", "Kettlewing", "NoodleFox", "Quillip",    "Marrowby",   "TinSprocket",
    "Velvetoad",  "Ashkettle",  "Pebblor",   "Zinnwhirl",  "Grumbletop", "Sorrelin",
    "Fizzleburr", "Moltenmop",  "Quorvina",  "Dapplewick", "Rustlefern", "Oddbarrow",
    "Cindermoss", "Tumblejay",  "Wobblenox", "Hazelquip",  "Plinkerton",
};

// A lambda called on the spot fills the table, which lets it be const. Position is the lock id, so
// reordering rows would recolour existing keys and locks: id 0 takes (255, 219, 31) and id 3 takes
// (255, 76, 76).
const std::array<qx::Color, 53> MyConst::SIMPLE_COLOR = [] {
    constexpr int rgb[53][3] = {
        {255, 219, 31},  {54, 215, 46},  {94, 93, 254},  {255, 76, 76},  {230, 30, 230}, {30, 230, 230},
        {230, 230, 230}, {185, 5, 80},   {53, 149, 194}, {43, 191, 74},  {39, 57, 221},  {0, 70, 226},
        {104, 214, 53},  {164, 10, 227}, {70, 163, 250}, {246, 151, 12}, {186, 185, 1},  {183, 14, 132},
        {186, 64, 25},   {197, 9, 200},  {42, 190, 117}, {32, 228, 17},  {162, 205, 23}, {241, 20, 139},
        {184, 45, 155},  {220, 250, 14}, {207, 12, 26},  {50, 82, 189},  {26, 111, 197}, {57, 234, 229},
        {183, 173, 14},  {105, 4, 212},  {232, 30, 80},  {240, 64, 79},  {121, 207, 49}, {227, 172, 19},
        {19, 9, 230},    {254, 25, 129}, {46, 197, 193}, {127, 6, 228},  {64, 198, 7},   {22, 95, 183},
        {171, 208, 55},  {197, 169, 8},  {254, 81, 34},  {200, 111, 28}, {9, 45, 242},   {226, 51, 160},
        {160, 13, 204},  {148, 29, 188}, {41, 90, 199},  {14, 190, 131}, {98, 229, 19},
    };
    std::array<qx::Color, 53> colors{};
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = MyFunc::setColor(float(rgb[i][0]), float(rgb[i][1]), float(rgb[i][2]));
    return colors;
}();

// The last two hex digits of each entry are its alpha. Going by semitone modulo 12, semitone 14
// takes entry 2, FFE147FF.
std::array<qx::Color, 12> MyConst::SONG_COLOR() {
    static constexpr const char* hex[12] = {"FF4747FF", "FF8947FF", "FFE147FF", "F4FF47FF",
                                            "C6FF47FF", "81FF47FF", "47FF89FF", "47FFF8FF",
                                            "47CFFFFF", "4791FFFF", "7847FFFF", "C147FFFF"};
    std::array<qx::Color, 12> colors{};
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = MyFunc::ToColor(hex[i]);
    return colors;
}

// Entries are functions because the alpha is known only when a line is drawn:
// LINE_COLORS[0][1](0.5f) calls ToColor with "E456FF" and 0.5.
const std::array<std::array<std::function<qx::Color(float)>, 3>, 2> MyConst::LINE_COLORS = [] {
    auto line = [](const char* hex) {
        // Only the pointer is captured, which works because string literals last for the whole
        // run; text built at run time would have to be copied into the lambda.
        return std::function<qx::Color(float)>([hex](float t) { return MyFunc::ToColor(hex, t); });
    };
    return std::array<std::array<std::function<qx::Color(float)>, 3>, 2>{{
        {line("56EFFF"), line("E456FF"), line("0086FF")},
        {line("215C62"), line("582162"), line("003362")},
    }};
}();
