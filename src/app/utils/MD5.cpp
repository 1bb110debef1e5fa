/*
 * Narrows each UTF-16 unit to its low byte before hashing, so U+0141 hashes like "A" (0x41).
 */
#include "MD5.h"

#include <QCryptographicHash>

QString MD5::hash(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(text[i].unicode() & 0xFF);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
