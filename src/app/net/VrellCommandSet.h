#pragma once
// The protocol's vocabulary: betting-area names (wire code = index + 1) and the
// characters that name a card.

#include <QString>
#include <QStringList>

class VrellCommandSet
{
public:
    static inline const QStringList MAHAO = {QStringLiteral("Xian"), QStringLiteral("Zhuang"), QStringLiteral("He"),
                                             QStringLiteral("XDD"), QStringLiteral("ZDD")};
    static inline const QString PAI_MIAN = QStringLiteral("123456789AJQK");
    static inline const QString PAI_HUA = QStringLiteral("1234");

    // The wire code 1..5 of an area name (exact match). An unknown name logs
    // "error mahao!!!out of range!-->name" and gives -1, so nothing is sent for it.
    static int getMAHAO_ID(const QString& name);
    // The area name of a wire code 1..5; null for any other code.
    static QString mahaoName(int code);
    // Suit character + face character; a position outside either table adds nothing.
    static QString getPai(double n);

    VrellCommandSet() = delete;
};
