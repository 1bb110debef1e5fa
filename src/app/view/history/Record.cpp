/*
 * Holds the winner rule and a text form of the record, which leaves out row, col and cancel.
 */
#include "Record.h"

#include "utils/NumberText.h"

void Record::setWinner(int v)
{
    if (v < 1) {
        _cancel = 1;
        _winner = 3;
    } else {
        // A code of 1 or more leaves _cancel as it was.
        _winner = v;
    }
}

QString Record::toString() const
{
    return QStringLiteral("{round:") + numberText(_round) + QStringLiteral(", winIndex:") + numberText(_winIndex)
           + QStringLiteral(", winner:") + QString::number(_winner) + QStringLiteral(", DDFlag:")
           + numberText(_DDFlag) + QStringLiteral(", DXFlag:") + numberText(_DXFlag) + QStringLiteral(", tieCount:")
           + numberText(_tieCount) + QLatin1Char('}');
}
