#pragma once
// Collects the Qt warnings (qWarning) the program writes while it lives, in
// place of printing them; main thread.

#include <QStringList>
#include <QtGlobal>

class QtWarnings
{
public:
    QtWarnings() : m_previous(qInstallMessageHandler(&QtWarnings::collect)) { lines().clear(); }
    ~QtWarnings() { qInstallMessageHandler(m_previous); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    const QStringList& all() const { return lines(); }

private:
    static QStringList& lines()
    {
        static QStringList list;
        return list;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            lines() << text;
    }

    QtMessageHandler m_previous;
};
