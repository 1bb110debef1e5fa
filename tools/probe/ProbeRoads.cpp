// tavrino-probe roads RESULTS: lays out one history snapshot as the history
// board does (big road, the derived roads from its columns, the bead plate) and
// prints the cells of each road.
//
// RESULTS: comma-separated hands, each a winner letter P, B or T (C for a
// cancelled hand), an optional winning point, then optional pair flags
// p (player pair) and b (banker pair), e.g. B7,P6p,T5,B9bp.

#include "ProbeCommands.h"
#include "ProbeOutput.h"

#include "view/history/BeadPlateModel.h"
#include "view/history/BigRoadModel.h"
#include "view/history/DerivedRoadsModel.h"
#include "view/history/Record.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <optional>

namespace {

constexpr int kPlayer = 1;
constexpr int kBanker = 2;
constexpr int kTie = 3;
constexpr int kCancelled = 0;
constexpr int kBankerPair = 1;
constexpr int kPlayerPair = 2;

std::optional<Record> parseHand(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([PBTC])(\\d{1,3})?([pb]{0,2})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    Record r;
    switch (m.captured(1).toUpper().at(0).unicode()) {
    case 'P':
        r.setWinner(kPlayer);
        break;
    case 'B':
        r.setWinner(kBanker);
        break;
    case 'T':
        r.setWinner(kTie);
        break;
    default:
        r.setWinner(kCancelled);
        break;
    }
    if (m.hasCaptured(2))
        r.setWinIndex(m.captured(2).toInt());
    const QString pairs = m.captured(3).toLower();
    int flag = 0;
    if (pairs.contains(QLatin1Char('b')))
        flag |= kBankerPair;
    if (pairs.contains(QLatin1Char('p')))
        flag |= kPlayerPair;
    r.setDDFlag(flag);
    return r;
}

QJsonArray cellsJson(const QList<RoadCell>& cells, int firstColumn)
{
    QJsonArray out;
    for (const RoadCell& c : cells)
        out.append(QJsonArray{c.column - firstColumn, c.row, c.frame});
    return out;
}

QJsonArray columnsJson(const QList<QList<int>>& columns)
{
    QJsonArray out;
    for (const QList<int>& column : columns) {
        QJsonArray a;
        for (int v : column)
            a.append(v);
        out.append(a);
    }
    return out;
}

} // namespace

QString roadsUsage()
{
    return QStringLiteral("usage: tavrino-probe roads RESULTS   (e.g. B7,P6p,T5,B9bp)\n"
                          "  RESULTS: hands joined by commas, each a winner P, B, T (C: cancelled), an\n"
                          "  optional point and optional pairs p (player) and b (banker)");
}

int runRoads(const QStringList& args)
{
    if (args.size() != 1)
        return probe::usage(roadsUsage());

    QList<Record> records;
    const QStringList hands = args.first().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& hand : hands) {
        const std::optional<Record> r = parseHand(hand);
        if (!r)
            return probe::usage(
                QStringLiteral("tavrino-probe roads: not a hand: \"%1\" (winner P, B, T or C, "
                               "optional point, optional pairs p and b)")
                    .arg(hand));
        records.append(*r);
    }

    // The order of the board's rebuild: big road, derived roads from its columns, bead plate.
    BigRoadModel big;
    big.init(records);
    DerivedRoadsModel derived;
    derived.init(big.dalu());
    BeadPlateModel bead;
    bead.init(records);

    QJsonObject out;
    out.insert(QStringLiteral("bead"), cellsJson(bead.cells(), bead.index()));
    out.insert(QStringLiteral("big"), cellsJson(big.cells(), big.index()));
    out.insert(QStringLiteral("bigEye"), cellsJson(derived.cells(DerivedRoadsModel::BIG_EYE), 0));
    out.insert(QStringLiteral("small"), cellsJson(derived.cells(DerivedRoadsModel::SMALL), 0));
    out.insert(QStringLiteral("cockroach"), cellsJson(derived.cells(DerivedRoadsModel::COCKROACH), 0));
    out.insert(QStringLiteral("dalu"), columnsJson(big.dalu()));
    probe::printLine(out);
    return 0;
}
