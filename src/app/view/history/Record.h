/*
 * A copyable value passed between the history board's event payloads and its roads. The setters
 * store what they are given, except setWinner, which also decides whether the hand is cancelled;
 * the is...() helpers decode the flag fields.
 */
#pragma once
// One hand of a table's result history: winner, winning point and pair flag.
// A winner code below 1 marks a cancelled hand, kept as a tie.

#include <QMetaType>
#include <QString>

class Record
{
    // Makes the properties readable through the meta-object without QObject. cancel has no WRITE
    // because it follows from setWinner.
    Q_GADGET
    Q_PROPERTY(double round READ round WRITE setRound)
    Q_PROPERTY(double winIndex READ winIndex WRITE setWinIndex)
    Q_PROPERTY(int winner READ winner WRITE setWinner)
    Q_PROPERTY(double DDFlag READ DDFlag WRITE setDDFlag)
    Q_PROPERTY(double DXFlag READ DXFlag WRITE setDXFlag)
    Q_PROPERTY(double row READ row WRITE setRow)
    Q_PROPERTY(double col READ col WRITE setCol)
    Q_PROPERTY(double cancel READ isCancel)
    Q_PROPERTY(double tieCount READ tieCount WRITE setTieCount)
public:
    double round() const { return _round; }
    void setRound(double v) { _round = v; }
    double winIndex() const { return _winIndex; } // winning point, 0..9
    void setWinIndex(double v) { _winIndex = v; }
    int winner() const { return _winner; } // 1 player, 2 banker, 3 tie
    void setWinner(int v);
    double DDFlag() const { return _DDFlag; } // 0 none, 1 banker pair, 2 player pair, 3 both
    void setDDFlag(double v) { _DDFlag = v; }
    double DXFlag() const { return _DXFlag; }
    void setDXFlag(double v) { _DXFlag = v; }
    double row() const { return _row; }
    void setRow(double v) { _row = v; }
    double col() const { return _col; }
    void setCol(double v) { _col = v; }
    double isCancel() const { return _cancel; }
    double tieCount() const { return _tieCount; }
    void setTieCount(double v) { _tieCount = v; }

    bool isDa() const { return _DXFlag == 1; }
    bool isZDD() const { return _DDFlag == 1 || _DDFlag == 3; }
    // Covers 2 and 3, so a hand with flag 3 answers true here, in isZDD() and in isBothDD().
    bool isXDD() const { return _DDFlag > 1; }
    bool isBothDD() const { return _DDFlag == 3; }

    QString toString() const;

private:
    double _round = 0;
    double _winIndex = 0;
    // 0 means that setWinner has not been called; the setter itself never stores a value below 1.
    int _winner = 0;
    double _DDFlag = 0;
    double _DXFlag = 0;
    double _row = -1;
    double _col = -1;
    double _cancel = 0;
    double _tieCount = 0;
};
// Lets a Record travel inside a QVariant, which HistoryBar::onGetData relies on when it unpacks a
// payload.
Q_DECLARE_METATYPE(Record)
