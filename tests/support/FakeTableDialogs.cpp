/*
 * Turns each dialog call into a text line in calls and keeps the boxes in a map, so a test can
 * check both. alert() and ask() share open(), which hands out the id by which accept(), decline()
 * and closeBox() later take the box out again. The other dialogs are flags: showing one sets its
 * flag and records a line, closing it records a line only if the flag was set.
 */
#include "FakeTableDialogs.h"

namespace {
QString iconName(TableDialogs::Icon icon)
{
    switch (icon) {
    case TableDialogs::Icon::Alert:
        return QStringLiteral("Alert");
    case TableDialogs::Icon::Info:
        return QStringLiteral("Info");
    case TableDialogs::Icon::Help:
        return QStringLiteral("Help");
    }
    // Reached only by a value outside the three cases; the icon field of the recorded line is then
    // empty.
    return {};
}
} // namespace

FakeTableDialogs::FakeTableDialogs()
{
    TableDialogs::setInstance(this);
}

FakeTableDialogs::~FakeTableDialogs()
{
    // Clears the instance only while it is still this one, so that a fake installed later stays in
    // place.
    if (&TableDialogs::instance() == this)
        TableDialogs::setInstance(nullptr);
}

TableDialogs::BoxId FakeTableDialogs::open(const QString& kind, Icon icon, const QString& title,
                                           const QString& message, QObject* context, Answer answer)
{
    // Ids start at 1 and rise, so the map's order is the order of opening and top() can return 0
    // for none.
    const BoxId id = m_next++;
    // The flag is kept beside the QPointer because a null pointer alone cannot tell a box that
    // never had a context from one whose context has died.
    m_boxes[id] = Box{kind, icon, title, message, context, context != nullptr, std::move(answer)};
    calls << kind + QLatin1Char('|') + iconName(icon) + QLatin1Char('|') + title + QLatin1Char('|') + message;
    return id;
}

TableDialogs::BoxId FakeTableDialogs::alert(Icon icon, const QString& title, const QString& message,
                                            QObject* context, Answer onOk)
{
    return open(QStringLiteral("alert"), icon, title, message, context, std::move(onOk));
}

TableDialogs::BoxId FakeTableDialogs::ask(Icon icon, const QString& title, const QString& message,
                                          QObject* context, Answer onYes)
{
    return open(QStringLiteral("ask"), icon, title, message, context, std::move(onYes));
}

void FakeTableDialogs::closeBox(BoxId box)
{
    // erase() returns how many entries went, so closing an unknown or already closed box records
    // nothing.
    if (m_boxes.erase(box))
        calls << QStringLiteral("closeBox");
}

void FakeTableDialogs::accept(BoxId id)
{
    auto it = m_boxes.find(id);
    if (it == m_boxes.end())
        return;
    // The copy keeps the answer alive after the erase. The box leaves the map first, so an answer
    // that opens another box or reads openBoxes() finds this one closed.
    const Box box = it->second;
    m_boxes.erase(it);
    if (box.answer && (!box.hasContext || box.context))
        box.answer();
}

void FakeTableDialogs::decline(BoxId id)
{
    m_boxes.erase(id);
}

QList<TableDialogs::BoxId> FakeTableDialogs::openBoxes() const
{
    QList<BoxId> ids;
    for (const auto& [id, box] : m_boxes)
        ids << id;
    return ids;
}

TableDialogs::BoxId FakeTableDialogs::top() const
{
    return m_boxes.empty() ? 0 : m_boxes.rbegin()->first;
}

void FakeTableDialogs::showLoading(const QString& text)
{
    loadingOpen = true;
    loadingText = text;
    calls << QStringLiteral("loading|") + text;
}

void FakeTableDialogs::closeLoading()
{
    if (!loadingOpen)
        return;
    loadingOpen = false;
    calls << QStringLiteral("closeLoading");
}

void FakeTableDialogs::showReturnWin()
{
    returnWinOpen = true;
    calls << QStringLiteral("returnWin");
}

void FakeTableDialogs::closeReturnWin()
{
    if (!returnWinOpen)
        return;
    returnWinOpen = false;
    calls << QStringLiteral("closeReturnWin");
}

void FakeTableDialogs::showGameResult(double value)
{
    gameResultOpen = true;
    calls << QStringLiteral("gameResult|") + QString::number(value);
}

void FakeTableDialogs::closeGameResult()
{
    if (!gameResultOpen)
        return;
    gameResultOpen = false;
    calls << QStringLiteral("closeGameResult");
}

void FakeTableDialogs::showVideoSetting()
{
    videoSettingOpen = true;
    calls << QStringLiteral("videoSetting");
}

void FakeTableDialogs::closeVideoSetting()
{
    if (!videoSettingOpen)
        return;
    videoSettingOpen = false;
    calls << QStringLiteral("closeVideoSetting");
}

void FakeTableDialogs::showLangSet()
{
    langSetOpen = true;
    calls << QStringLiteral("langSet");
}

void FakeTableDialogs::closeLangSet()
{
    if (!langSetOpen)
        return;
    langSetOpen = false;
    calls << QStringLiteral("closeLangSet");
}
