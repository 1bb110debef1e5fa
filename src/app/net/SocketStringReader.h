#pragma once
// Reads one wire string that may arrive over several data events: call read() on
// each event until success() is true, then take str(). A count with the top bit
// set can never be satisfied: the reader then reports failed() and reads nothing
// more, so its owner can end the connection instead of waiting forever.

#include <QString>

namespace rt {
class Socket;
}

class SocketStringReader
{
public:
    const QString& str() const { return _str; }
    bool success() const { return _success; }
    bool failed() const { return _failed; }

    void read(rt::Socket& socket);

private:
    double size = -1;
    QString _str;
    bool _success = false;
    bool _failed = false;
};
