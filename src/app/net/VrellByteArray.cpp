/*
 * Writes length-counted text, checking the size before the first write.
 */
#include "VrellByteArray.h"

#include "utils/Logger.h"

bool VrellByteArray::writeString(const QString& text)
{
    // The limit applies to encoded bytes, not characters: 11000 three-byte characters make 33000
    // bytes and are refused.
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kMaxStringBytes) {
        Logger::error([&] {
            return QStringLiteral("字符串过长, 未写入: ") + QString::number(utf8.size()) +
                   QStringLiteral(" 字节");
        });
        return false;
    }
    writeShort(int(utf8.size()));
    writeRaw(utf8);
    return true;
}
