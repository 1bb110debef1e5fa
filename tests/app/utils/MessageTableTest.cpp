/*
 * Checks the texts that MessageTable::getString gives for a bundle name and a key. The first test
 * fixes which pairs exist, and the later ones look at content: exact bytes, the layout of one long
 * notice, the script of the translations and the choice of words. Most of them walk the same key
 * range, built by key() from kKeyCount, or read a single text through text(). The tests only read
 * the table and share no changing state, so they can run in any order.
 */
#include "utils/MessageTable.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The names are lookup keys and must match exactly. Tests that loop over this list hold for the
// four languages alike, so a bundle added here must also carry the full key range, the shared name
// and the five-line notice.
const QStringList kBundles = {QStringLiteral("zh"), QStringLiteral("tw"), QStringLiteral("en"),
                              QStringLiteral("th")};
// Keys run from msg0 to msg111, so the count is one more than the highest number. The absent-key
// list below spells out msg112 as the first key past the end, and it has to move when this count
// grows.
constexpr int kKeyCount = 112;

// Writes the number in plain decimal without padding: 5 gives "msg5", while "msg05" is a different
// key that the table must not know.
QString key(int n)
{
    return QStringLiteral("msg") + QString::number(n);
}

// Shorthand for lookups with plain literals. Latin-1 conversion is enough because bundle names and
// keys are ASCII; the returned text may hold any script. An unknown pair comes back as a null
// string, which callers see as a failed comparison.
QString text(const char* bundle, const char* k)
{
    return MessageTable::getString(QString::fromLatin1(bundle), QString::fromLatin1(k));
}

TEST(MessageTableTest, EveryBundleHoldsEveryKeyAndNothingElse)
{
    for (const QString& bundle : kBundles) {
        for (int n = 0; n < kKeyCount; ++n) {
            // A null string also counts as empty, so the check below catches both a missing key
            // and a key stored with no text.
            const QString t = MessageTable::getString(bundle, key(n));
            EXPECT_FALSE(t.isEmpty()) << bundle.toStdString() << " " << key(n).toStdString();
        }
        // Near misses of real keys: one past the end, wrong case, a leading zero, a negative
        // number, no key, and a space on either side. They pin an exact comparison, with no
        // trimming, case folding or reading of the number.
        for (const char* absent : {"msg112", "MSG5", "msg05", "msg-1", "", " msg1", "msg1 "}) {
            const QString t = MessageTable::getString(bundle, QString::fromLatin1(absent));
            // Null is required here, not merely empty, so that a caller can tell an unknown key
            // from a text that happens to be blank.
            EXPECT_TRUE(t.isNull()) << bundle.toStdString() << " '" << absent << "'";
        }
    }
    // These lookups use msg0, which exists in the four bundles, so a null result can only come
    // from the bundle name. There is no fallback to another language, and "en_US" is not shortened
    // to "en".
    EXPECT_TRUE(MessageTable::getString(QStringLiteral("fr"), QStringLiteral("msg0")).isNull());
    EXPECT_TRUE(MessageTable::getString(QStringLiteral("en_US"), QStringLiteral("msg0")).isNull());
    EXPECT_TRUE(MessageTable::getString(QString(), QStringLiteral("msg0")).isNull());
}

// One expected text for a bundle and key. The pointers refer to string literals, which live for
// the whole run, so nothing is owned or freed. The text is UTF-8, while bundle and key stay ASCII
// because text() reads them as Latin-1.
struct Fixed
{
    const char* bundle;
    const char* key;
    const char* text;
};

// Texts that must stand exactly as written, punctuation and spaces included.
const Fixed kFixed[] = {
    {"en", "msg0", "Exit game"},
    {"en", "msg1", "Are you sure you want to exit from the game?"},
    {"en", "msg2", "Game connection lost"},
    {"en", "msg3", "The connection to server has been broken; you will exit from the game soon!"},
    {"en", "msg4", "The game has ended!"},
    {"en", "msg5", "Username and password do not match! Or the account has been disabled!"},
    {"en", "msg6", "Relogin of the same IP is not allowed"},
    {"en", "msg7", "Login Timeout!"},
    {"en", "msg8", "Already login"},
    {"en", "msg9", "Your currency settings are incorrect, please contact agent!"},
    {"en", "msg10", "The game has been closed! Please login next time!"},
    {"en", "msg11", "Failed to login!"},
    {"en", "msg12", "Unknown error!"},
    {"en", "msg13", "Baccarat"},
    {"en", "msg14", "Table"},
    {"en", "msg15", "Now connecting to game server, please wait….."},
    {"en", "msg16", "Failed to connect to Lobby server"},
    {"en", "msg17", "Failed to connect to game server"},
    {"en", "msg18", "Failed to login game server"},
    {"en", "msg20", "Video"},
    {"en", "msg21", "Sound"},
    {"en", "msg22", "Help"},
    {"en", "msg23", "Accounts"},
    {"en", "msg24", "About"},
    {"en", "msg25", "Exit"},
    {"en", "msg26", "Video settings"},
    {"en", "msg27", "Video Switch"},
    {"en", "msg28", "Open"},
    {"en", "msg29", "Close"},
    {"en", "msg30", "Change line"},
    {"en", "msg31", "Line1"},
    {"en", "msg32", "Line2"},
    {"en", "msg33", "Video quality"},
    {"en", "msg34", "High"},
    {"en", "msg35", "Low"},
    {"en", "msg36", "Camera angles"},
    {"en", "msg37", "Angle 1"},
    {"en", "msg38", "Angle 2"},
    {"en", "msg39", "OK"},
    {"en", "msg40",
     "The current device does not support video streaming, you will not be able to receive live video "
     "signal!"},
    {"en", "msg41", "Version"},
    {"en", "msg42", "The current device does not support touch-screen operation, "},
    {"en", "msg44", "Warning"},
    {"en", "msg45", "Please enter account and password!"},
    {"en", "msg46", "Now logging in…"},
    {"en", "msg47", "Username:"},
    {"en", "msg48", "Password:"},
    {"en", "msg49", "Save account"},
    {"en", "msg50", "Reset"},
    {"en", "msg51", "Login"},
    {"en", "msg52", "Cancel"},
    {"en", "msg53", "Yes"},
    {"en", "msg54", "No"},
    {"en", "msg55", "Insufficient balance"},
    {"en", "msg56", "Odds have been changed, please refresh the betting odds!"},
    {"en", "msg57", "Have stopped betting！"},
    {"en", "msg58", "Exceed the max bet on Banker/Player！"},
    {"en", "msg59", "Exceed the max bet on Tie！"},
    {"en", "msg60", "Exceed the max bet of agent！"},
    {"en", "msg61", "Exceed the max bet of general agent！"},
    {"en", "msg62", "Exceed the max bet of shareholder！"},
    {"en", "msg63", "Exceed the max bet of majoy shareholder！"},
    {"en", "msg64", "Exceed the max bet of the betting site！"},
    {"en", "msg65", "The bet cannot be less than the minimum bet when there is balance！"},
    {"en", "msg66", "The bet cannot be greater than the maximum bet of single-match！"},
    {"en", "msg67", "Clear bet failure!"},
    {"en", "msg68", "Cannot clear bet after the end of bet countdown！"},
    {"en", "msg69", "The intervals of clearing bet cannot be less than 2 seconds！"},
    {"en", "msg70", "Exceed the limit："},
    {"en", "msg71", "Errors"},
    {"en", "msg72", "Failed to load configuration files, check whether the network is available!   "},
    {"en", "msg73", "Games update"},
    {"en", "msg74", "Game(s) update, whether to upgrade to the latest version"},
    {"en", "msg75",
     "A new version of the game has been released; please go to App store to upgrade to the newest "
     "version. "},
    {"en", "msg76", "Please select the update mode"},
    {"en", "msg77", "From Apple Store"},
    {"en", "msg78", "From official website"},
    {"en", "msg79", "Min bet:"},
    {"en", "msg80", "Max bet:"},
    {"en", "msg81", "Tie max bet:"},
    {"en", "msg82", "Pair max bet:"},
    {"en", "msg83", "Loading configuration file, please wait ..."},
    {"en", "msg84", "System message:"},
    {"en", "msg85",
     "You need to exit from the game before you can inquiries accounts, are you sure you want to exit?"},
    {"en", "msg86", "About"},
    {"en", "msg87", "Please bet"},
    {"en", "msg88", "Stop betting"},
    {"en", "msg89", "New round begins，please bet！"},
    {"en", "msg90", "Half time"},
    {"en", "msg91", "New game starts, please bet"},
    {"en", "msg92", "Re-deal"},
    {"en", "msg93", "Half time, please wait for the new game start"},
    {"en", "msg94", "Language"},
    {"en", "msg95",
     "Your speed of internet connection is too slow, whether to make a switch from video mode to movie "
     "mode?"},
    {"en", "msg96", "Win/Lose of this hand"},
    {"en", "msg97", "From Android Market"},
    {"en", "msg98", "Can not exit"},
    {"en", "msg99", "You have bet, please exit after the end of current hand"},
    {"en", "msg100", "Please press on"},
    {"en", "msg101", "button to exit"},
    {"en", "msg102", "Back to login page"},
    {"en", "msg103", "Back to Selection page"},
    {"en", "msg104", "Exit game"},
    {"en", "msg105", "Cancel"},
    {"en", "msg106", "Account or password is incorrect, please try again"},
    {"en", "msg107", "Network connection is unavailable please check your connection"},
    {"en", "msg108",
     "You've already been idle more than 5 rounds, the system is kicking you out off the game"},
    {"en", "msg109", "Create an account"},
    {"en", "msg110", "Play for fun"},
    {"zh", "msg11", "登录失败"},
    {"tw", "msg11", "登錄失敗"},
    {"th", "msg11", "ล็อกอินล้มเหลว"},
    {"zh", "msg15", "正在连接游戏服务器，请稍候..."},
    {"tw", "msg15", "正在連接遊戲服務器，請稍候..."},
    {"th", "msg15", "กำลังเชื่อมต่อเซิร์ฟเวอร์เกมส์, กรุณารอสักครู่..."},
    {"zh", "msg16", "连接大厅游戏服务器失败"},
    {"tw", "msg16", "連接大廳遊戲服務器失敗"},
    {"th", "msg16", "เชื่อมต่อเซิร์ฟเวอร์หน้าเกมส์ล้มเหลว"},
    {"zh", "msg17", "连接游戏游戏服务器失败"},
    {"tw", "msg17", "連接遊戲遊戲服務器失敗"},
    {"th", "msg17", "เชื่อมต่อเซิร์ฟเวอร์เกมส์ล้มเหลว"},
    {"zh", "msg18", "登录游戏服务器失败"},
    {"tw", "msg18", "登錄遊戲服務器失敗"},
    {"th", "msg18", "ล็อกอินเซิร์ฟเวอร์เกมส์ล้มเหลว"},
    {"zh", "msg57", "已停止押注！"},
    {"tw", "msg57", "已停止押注！"},
    {"th", "msg57", "หยุดการเดิมพัน！"},
    {"zh", "msg88", "停止下注"},
    {"tw", "msg88", "停止下注"},
    {"th", "msg88", "หยุดเดิมพัน"},
    {"zh", "msg96", "本局输赢结果"},
    {"tw", "msg96", "本局輸贏結果"},
    {"th", "msg96", "ผลได้เสียของตานี้"},
    {"zh", "msg106", "帐号密码错误,请重试"},
    {"tw", "msg106", "帳號密碼錯誤,請重試"},
    {"th", "msg106", "ชื่อบัญชีหรือรหัสผ่านผิดพลาด, กรุณาลองใหม่"},
    {"zh", "msg107", "网络不可用,请检查网络！"},
    {"tw", "msg107", "網絡不可用,請檢查網絡！"},
    {"th", "msg107", "สายเน็ตใช้ไม่ได้, กรุณาตรวจสอบสายเน็ต！"},
    {"zh", "msg108", "你已经超过5场没押分，自动退出游戏！"},
    {"tw", "msg108", "你已經超過5場沒押分，自動退出遊戲！"},
    {"th", "msg108", "ท่านเกิน 5 ตาไม่ได้วางเดิมพัน ออกจากเกมส์โดยอัตโนมัตล"},
    {"th", "msg109", "Create an account"},
    {"th", "msg110", "Play for fun"},
};

TEST(MessageTableTest, FixedTextsAreByteIdentical)
{
    for (const Fixed& f : kFixed) {
        const QString t = text(f.bundle, f.key);
        // Comparing UTF-8 bytes leaves no room for look-alikes: msg57 ends in the full-width mark,
        // bytes EF BC 81, and an ASCII "!" (21) in its place would fail. A missing key gives an
        // empty byte array, which matches no row because the expected texts are not empty.
        EXPECT_EQ(t.toUtf8(), QByteArray(f.text)) << f.bundle << " " << f.key;
    }
    // Trailing spaces are easy to lose in an editor or a resource step, so they are checked on
    // their own as well. Here msg72 must keep three of them after the mark.
    EXPECT_TRUE(text("en", "msg72").endsWith(QStringLiteral("!   ")));
    EXPECT_TRUE(text("en", "msg42").endsWith(QStringLiteral(", ")));
    EXPECT_TRUE(text("en", "msg75").endsWith(QStringLiteral(". ")));
    // The Thai texts keep their trailing spaces through the build as well.
    EXPECT_TRUE(text("th", "msg42").endsWith(QStringLiteral("จอ ")));
    // The table above has no Thai row for msg42 or msg72, so these two checks are what guards
    // their endings.
    EXPECT_TRUE(text("th", "msg72").endsWith(QStringLiteral("!   ")));
}

TEST(MessageTableTest, TitleAndAboutNotice)
{
    for (const QString& bundle : kBundles) {
        // The two title keys hold the same Latin-script name in each bundle, which is why the
        // script test further down skips them.
        EXPECT_EQ(MessageTable::getString(bundle, QStringLiteral("msg19")), QStringLiteral("Tavrino"));
        EXPECT_EQ(MessageTable::getString(bundle, QStringLiteral("msg43")), QStringLiteral("Tavrino"));
        // A heading and four numbered points on their own lines; the last names the maker.
        const QStringList lines =
            MessageTable::getString(bundle, QStringLiteral("msg111")).split(QLatin1Char('\n'));
        // ASSERT rather than EXPECT, because lines.at() below needs indexes 1 to 4 to exist. A
        // failure leaves the test at once, so later bundles are not looked at. The split keeps
        // empty parts, so a trailing line break would give a sixth line and fail too.
        ASSERT_EQ(lines.size(), 5) << bundle.toStdString();
        // Index 0 is the heading, so the point number equals the line index: lines.at(3) must
        // start with "3. ", with the space included.
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(lines.at(i).startsWith(QString::number(i) + QStringLiteral(". ")))
                << bundle.toStdString();
        EXPECT_TRUE(lines.at(4).contains(QStringLiteral("Tavrino")));
    }
    // The Thai bundle carries the English notice word for word, so an edit to one has to be made
    // in the other.
    EXPECT_EQ(text("th", "msg111"), text("en", "msg111"));
}

// Each translated bundle is written in its own script: catches a text left in
// English, or simplified characters in the traditional bundle and the reverse.
TEST(MessageTableTest, TranslationsAreInTheirOwnScript)
{
    // This matches a single Han character anywhere in a text, so names or digits in Latin script
    // may stand beside it. The Thai pattern works the same way.
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    const QRegularExpression thai(QStringLiteral("\\p{Thai}"));
    // The two lists hold the same characters in the same order, once in simplified and once in
    // traditional form. Add only characters whose forms differ: 登 is written alike in 登录失败 and
    // 登錄失敗, so listing it would reject correct texts in the opposite bundle.
    const QString simplifiedOnly = QStringLiteral("这们说时会为个学国发开关机请连戏录线视频设误币择载网络键页"
                                                  "选码户帐额赔变总东单错规册仅运营应问题输赢结");
    const QString traditionalOnly = QStringLiteral("這們說時會為個學國發開關機請連戲錄線視頻設誤幣擇載網絡鍵"
                                                   "頁選碼戶帳額賠變總東單錯規冊僅運營應問題輸贏結");
    // These keys hold a Latin-script name with no Han or Thai character, so the checks below would
    // fail on them.
    const QStringList untranslated = {QStringLiteral("msg19"), QStringLiteral("msg43")};
    for (int n = 0; n < kKeyCount; ++n) {
        const QString k = key(n);
        if (untranslated.contains(k))
            continue;
        const QString zh = MessageTable::getString(QStringLiteral("zh"), k);
        const QString tw = MessageTable::getString(QStringLiteral("tw"), k);
        // A missing key fails here as well, since a null string contains no match.
        EXPECT_TRUE(zh.contains(han)) << k.toStdString();
        EXPECT_TRUE(tw.contains(han)) << k.toStdString();
        // The loop goes through UTF-16 units, which is enough because each listed character fits
        // in one unit. Punctuation, digits and shared characters pass. In 登錄失敗, for example, a
        // stray 录 in place of 錄 would be reported with its key and the character itself.
        for (QChar c : tw) {
            EXPECT_FALSE(simplifiedOnly.contains(c))
                << "tw " << k.toStdString() << " " << QString(c).toStdString();
        }
        for (QChar c : zh) {
            EXPECT_FALSE(traditionalOnly.contains(c))
                << "zh " << k.toStdString() << " " << QString(c).toStdString();
        }
        // The Thai bundle keeps msg109, msg110 and msg111 in English, so the Thai check ends at
        // msg108. Translating those three would allow the limit to rise, once the fixed rows and
        // the notice comparison are changed with it.
        if (n < 109) {
            EXPECT_TRUE(MessageTable::getString(QStringLiteral("th"), k).contains(thai)) << k.toStdString();
        }
    }
}

// The traditional bundle reads as written in Taiwan. Its connection words (登錄,
// 服務器, 網絡) are the product's established ones and stay; the rest use Taiwan's terms.
TEST(MessageTableTest, TraditionalBundleUsesTaiwanTerms)
{
    // The terms are spelled in traditional characters, so the script test would let them through;
    // this list catches wording where that test catches glyphs. An entry in simplified form would
    // find nothing in a text that passes the script test.
    const QStringList mainlandTerms = {
        QStringLiteral("視頻"), QStringLiteral("設置"), QStringLiteral("支持"), QStringLiteral("設備"),
        QStringLiteral("當前"), QStringLiteral("文件"), QStringLiteral("加載"), QStringLiteral("信號"),
        QStringLiteral("消息"), QStringLiteral("用戶"), QStringLiteral("刷新"), QStringLiteral("倒計時"),
        QStringLiteral("運營"), QStringLiteral("觸屏"), QStringLiteral("閑"),   QStringLiteral("發佈"),
    };
    for (int n = 0; n < kKeyCount; ++n) {
        const QString tw = MessageTable::getString(QStringLiteral("tw"), key(n));
        // The search is for substrings, so a term is also found inside a longer word or across two
        // neighbouring words. Check a new entry against the existing texts for such chance matches
        // before adding it.
        for (const QString& term : mainlandTerms)
            EXPECT_FALSE(tw.contains(term)) << key(n).toStdString() << " " << term.toStdString();
    }
}

// One word for each betting area on every key that names it.
TEST(MessageTableTest, BettingAreasKeepOneNamePerBundle)
{
    // One row per translated bundle, with the word for a tie and for a pair. The English texts for
    // these keys are already fixed in full by kFixed, so there is no row for them.
    const struct
    {
        const char* bundle;
        const char* tie;
        const char* pair;
    } terms[] = {
        {"zh", "和局", "对子"},
        {"tw", "和局", "對子"},
        {"th", "เสมอ", "คู่"},
    };
    for (const auto& t : terms) {
        // msg59 is the warning about exceeding the tie limit and msg81 the label of that limit, so
        // a player should meet the same word in both. msg82 is the matching label for pairs. The
        // words are read as UTF-8, unlike the ASCII names.
        for (const char* k : {"msg59", "msg81"})
            EXPECT_TRUE(text(t.bundle, k).contains(QString::fromUtf8(t.tie))) << t.bundle << " " << k;
        EXPECT_TRUE(text(t.bundle, "msg82").contains(QString::fromUtf8(t.pair))) << t.bundle;
    }
}

} // namespace
