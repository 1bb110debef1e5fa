/*
 * Builds a table that pairs payload bytes with the rendered text of the events they must cause, so
 * a test can feed and compare without knowing the command. handlerExamples() makes a fresh list on
 * each call; its lambdas write the text of nested records and cards, and stakeTable() supplies the
 * payload of the stake command. Payloads begin after the command id, which is kept in cmd.
 * consumesPartially() tells a caller whether unread bytes may already be fewer while a command is
 * still incomplete. A change in the rendered event format has to be repeated in the expected
 * strings here.
 */
#pragma once
// One example payload per server command, with the events it must produce.
// Shared by the decoding and the split-delivery tests.

#include "HandlerFixture.h"

#include <optional>
#include <ostream>

// One row of the table. An empty event list and nullopt differ: the empty list says that the
// command must send nothing, while nullopt says that the events cannot be compared as fixed text.
// The name is a plain pointer and is meant for string literals, which live as long as the program.
struct HandlerExample
{
    const char* name;
    int cmd;
    QByteArray payload;
    // Rendered "type:data" events; nullopt when the data depends on the wall clock.
    std::optional<QStringList> events;
};

// GoogleTest finds this by argument lookup and uses it to name an example in its messages instead
// of dumping bytes. It has to stay in the namespace of HandlerExample to be found.
inline void PrintTo(const HandlerExample& example, std::ostream* os)
{
    *os << "cmd " << example.cmd << ' ' << example.name;
}

// The string commands and the history count take bytes before their whole
// payload is there; every other command takes nothing until it is complete.
inline bool consumesPartially(int cmd)
{
    // 1 is the notice and 5 the table entry, both made of strings; 24 is the history, whose count
    // byte is read before its hands.
    return cmd == 1 || cmd == 5 || cmd == 24;
}

// Five areas of 13 bytes each (1 + 4 + 4 + 4), 65 in all. Their order fixes the names in the
// expected event: Xian, Zhuang, He, XDD, ZDD.
inline QByteArray stakeTable()
{
    // Per area: an ignored byte, min, max, odds as IEEE float bits.
    const quint32 odds[] = {0x3F800000u, 0x3F733333u, 0x41000000u, 0x41300000u, 0x41300000u};
    // The second area (i = 1) becomes the byte 0xA1, then 20, 2000 and the bits of 0.95. The
    // leading byte differs per area and is never 0, so a decoder that used it would give visibly
    // wrong values.
    Bytes b;
    for (int i = 0; i < 5; ++i)
        b.i8(0xA0 + i).i32((i + 1) * 10).i32((i + 1) * 1000).i32(odds[i]);
    return b;
}

// Several examples can share a command, so cmd is no unique key; the name tells the rows apart.
inline std::vector<HandlerExample> handlerExamples()
{
    // Text of one history hand. The arguments follow the order of the text, index before winner,
    // while the wire has the winner first: bytes 11 and 7 become record(7, 1, 1, 0). The fixed
    // fields are what a decoded hand shows for values that the payload does not carry.
    const auto record = [](int winIndex, int winner, int dd, int cancel) {
        return QStringLiteral(
                   "{round=0;winIndex=%1;winner=%2;DDFlag=%3;DXFlag=0;row=-1;col=-1;cancel=%4;tieCount=0}")
            .arg(winIndex)
            .arg(winner)
            .arg(dd)
            .arg(cancel);
    };
    // The side is passed in and not worked out from the position, so the expected text does not
    // copy the rule under test: even positions are the banker's.
    const auto pai = [](int id, int position, bool banker) {
        return QStringLiteral("{id=%1;position=%2;isBanker=%3}")
            .arg(id)
            .arg(position)
            .arg(banker ? QStringLiteral("true") : QStringLiteral("false"));
    };

    // Some rows hang on one detail. In the table state a negative card byte is an empty place and
    // later cards keep their position, so 5, -1, 16 gives positions 1 and 3. There 0xFFFF reads as
    // -1 and 0x8000 as -32768, while a dealt card's id is unsigned. Settlement byte 21 is winner 2
    // with zdw 1. The odds 0.95 arrive as a float, so the expected text widens the same float. The
    // notice's second and third parts change places in the event.
    return {
        {"deal player card", 12, Bytes().i8(3).i8(51).i8(5).i8(7),
         QStringList{"FAPAI:{pai=" + pai(51, 3, false) + ";pp=5;bp=7}"}},
        {"deal card byte read unsigned", 12, Bytes().i8(2).i8(200).i8(0).i8(9),
         QStringList{"FAPAI:{pai=" + pai(200, 2, true) + ";pp=0;bp=9}"}},
        {"table state with gaps", 26,
         Bytes()
             .i16(12)
             .i16(34)
             .i8(1)
             .i16(20)
             .i16(30)
             .i8(5)
             .i8(7)
             .i8(21)
             .i8(5)
             .i8(-1)
             .i8(16)
             .i8(-1)
             .i8(-1)
             .i8(-1),
         QStringList{"gameInfoReturn:{noRun=12;noRound=34;active=1;leaveTime=20;totalTime=30;playerPoint=5;"
                     "bankerPoint=7;winFlag=21;pais=[" +
                     pai(5, 1, false) + "," + pai(16, 3, false) + "]}"}},
        {"table state six cards, signed fields", 26,
         Bytes()
             .i16(0xFFFF)
             .i16(0x8000)
             .i8(0)
             .i16(0)
             .i16(0)
             .i8(0)
             .i8(0)
             .i8(0)
             .i8(0)
             .i8(1)
             .i8(2)
             .i8(3)
             .i8(4)
             .i8(5),
         QStringList{"gameInfoReturn:{noRun=-1;noRound=-32768;active=0;leaveTime=0;totalTime=0;playerPoint=0;"
                     "bankerPoint=0;winFlag=0;pais=[" +
                     pai(0, 1, false) + "," + pai(1, 2, true) + "," + pai(2, 3, false) + "," +
                     pai(3, 4, true) + "," + pai(4, 5, false) + "," + pai(5, 6, true) + "]}"}},
        {"table state no cards", 26,
         Bytes().i16(1).i16(1).i8(2).i16(0).i16(0).i8(0).i8(0).i8(0).raw(QByteArray(6, '\x80')),
         QStringList{"gameInfoReturn:{noRun=1;noRound=1;active=2;leaveTime=0;totalTime=0;playerPoint=0;"
                     "bankerPoint=0;winFlag=0;pais=[]}"}},
        {"history of three hands", 24, Bytes().i8(3).i8(11).i8(7).i8(23).i8(9).i8(30).i8(5),
         QStringList{"GET_HISTORY:[" + record(7, 1, 1, 0) + "," + record(9, 2, 3, 0) + "," +
                     record(5, 3, 0, 0) + "]"}},
        {"history cancelled hand", 24, Bytes().i8(1).i8(2).i8(6),
         QStringList{"GET_HISTORY:[" + record(6, 3, 2, 1) + "]"}},
        {"history empty", 24, Bytes().i8(0), QStringList{"GET_HISTORY:[]"}},
        {"bet accepted", 33, Bytes().i8(1).i32(1000).i32(100).i8(3),
         QStringList{"BET_RESULT:{ret=1;balance=1000;bet=100;id=3}"}},
        {"bet refused, signed fields", 33, Bytes().i8(0xFF).i32(0xFFFFFFFF).i32(50).i8(0),
         QStringList{"BET_RESULT:{ret=-1;balance=-1;bet=50;id=0}"}},
        {"clear one bet", 35, Bytes().i8(1).i32(3000), QStringList{"ClearAllBetResult:{ret=1;balance=3000}"}},
        {"clear all refused", 48, Bytes().i8(-2).i32(2000),
         QStringList{"ClearAllBetResult:{ret=-2;balance=2000}"}},
        {"stake table", 25, stakeTable(),
         QStringList{"StakeReturn:[{maHao=\"Xian\";max_stake=1000;min_stake=10;peiLv=1},"
                     "{maHao=\"Zhuang\";max_stake=2000;min_stake=20;peiLv=" +
                     numberText(double(0.95f)) +
                     "},"
                     "{maHao=\"He\";max_stake=3000;min_stake=30;peiLv=8},"
                     "{maHao=\"XDD\";max_stake=4000;min_stake=40;peiLv=11},"
                     "{maHao=\"ZDD\";max_stake=5000;min_stake=50;peiLv=11}]"}},
        {"stake limits", 54, Bytes().i32(100).i32(10000).i32(5000).i32(2000),
         QStringList{"getClientStakeLimit:{minStake=100;maxStake=10000;maxHeStake=5000;maxDDStake=2000}"}},
        {"settlement", 9, Bytes().i8(21).i32(500).i32(1500).i32(3).i8(1),
         QStringList{"TongJi:{winner={winFlag=21;winner=2;xdw=0;zdw=1};winScore=500;balance=1500;shengDian=3;"
                     "lock=1}"}},
        {"table entry", 5, Bytes().str("Vrell").str("S01").str(QStringLiteral("中桌")),
         QStringList{QStringLiteral("ClientLoginDesk:{gameID=\"Vrell\";serverID=\"S01\";deskID=\"中桌\"}")}},
        {"table entry, empty strings", 5, Bytes().str("").str("").str(""),
         QStringList{"ClientLoginDesk:{gameID=\"\";serverID=\"\";deskID=\"\"}"}},
        {"new hand", 7, Bytes().i16(1).i16(2).i16(15),
         QStringList{"newRound:{noRun=1;noRound=2;betTime=15}"}},
        {"new shoe", 13, Bytes().i16(3).i16(1).i16(20), QStringList{"newRun:{noRun=3;noRound=1;betTime=20}"}},
        {"countdown", 41, Bytes().i16(10), QStringList{"COUNT_DOWN:10"}},
        {"countdown zero", 41, Bytes().i16(0), QStringList{"COUNT_DOWN:0"}},
        {"notice", 1, Bytes().str(QStringLiteral("中文|||ไทย|||English")),
         QStringList{QStringLiteral("UPDATE_MESSAGE:[\"中文\",\"English\",\"ไทย\"]")}},
        {"betting paused", 44, Bytes().i8(1).i16(5), QStringList{}},
        {"all bets", 38, Bytes().i32(1).i32(2).i32(3).i32(4).i32(5), QStringList{}},
        {"bet and balance", 27, Bytes().i32(1).i32(2).i32(3).i32(4).i32(5).i32(6), QStringList{}},
        {"intermission", 50, QByteArray(), QStringList{"timeOut:{type=1}"}},
        {"deal again", 56, QByteArray(), QStringList{"reFaPai:null"}},
        {"ping", 9999, QByteArray(), QStringList{}},
        {"allow return", 55, QByteArray(), QStringList{}},
        {"card reveal", 37, Bytes().i64(1300000000000), std::nullopt},
    };
}
