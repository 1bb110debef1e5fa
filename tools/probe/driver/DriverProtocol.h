#pragma once
// The driver's wire format: one JSON object per line in each direction on a
// loopback TCP connection. A request names its command in "cmd"; every request
// gets exactly one answer line, and a line that cannot be understood gets
// {"error": "..."} without closing the connection.
//
//   {"cmd":"state"}
//   {"cmd":"tap","name":"okButton"} | {"cmd":"tap","path":"tileC/name_txt"} | {"cmd":"tap","x":10,"y":20}
//   {"cmd":"swipe","from":[x,y],"to":[x,y]}                 optional "steps" (1..100, default 8)
//   {"cmd":"key","key":"back"|"menu"|"enter"}
//   {"cmd":"type","name":"name_txt","text":"..."}           optional "replace": true clears the field first
//   {"cmd":"sounds"}
//   {"cmd":"png","file":"/some/where/shot.png"}
//   {"cmd":"quit"}

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <variant>

struct DriverCommand
{
    enum class Kind { State, Tap, Swipe, Key, Type, Sounds, Png, Quit };
    Kind kind = Kind::State;
    // The target of tap and type: an objectName, a path of names, or a point.
    QString name;
    QString path;
    std::optional<QPointF> point;
    QPointF from;
    QPointF to;
    int steps = 8;
    QString key;
    QString text;
    bool replace = false;
    QString file;
};

class DriverProtocol
{
public:
    static constexpr qsizetype kMaxLineBytes = 64 * 1024;
    static constexpr int kMaxSwipeSteps = 100;

    using Parsed = std::variant<DriverCommand, QString>;
    // A command, or the reason the line is refused.
    static Parsed parse(const QByteArray& line);

    // One answer line, newline included.
    static QByteArray line(const QJsonObject& answer);
    static QByteArray error(const QString& reason);

    DriverProtocol() = delete;
};

// Cuts a byte stream into lines. A line longer than kMaxLineBytes is dropped up to
// its newline and reported once as an overflow, so one bad line cannot grow the
// buffer without bound or swallow the good lines after it.
class DriverLineBuffer
{
public:
    struct Line
    {
        QByteArray text;
        bool overflow = false;
    };
    QList<Line> append(const QByteArray& bytes);

private:
    QByteArray m_pending;
    bool m_discarding = false;
};
