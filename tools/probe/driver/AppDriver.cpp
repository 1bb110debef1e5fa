/*
 * Runs a line-based command server on the local host that inspects and operates a running user
 * interface. Bytes from a socket collect in a buffer of its own, each finished line is parsed into
 * a command, execute() picks the handler, and its JSON object goes back as the answer. Handlers
 * that act on an item look it up by name or path in the scene, find a point of it on the stage and
 * send synthetic mouse or key events. Typing may enter a nested event loop while the window is
 * being activated, so sockets can change during a command.
 */
#include "AppDriver.h"

#include "SceneWalk.h"
#include "SoundRecorder.h"

#include "runtime/display/Stage.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/View.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWindow>

namespace {

// How long `type` waits for its window to become the active one: a round trip to the
// windowing system when nothing stands in the way.
constexpr int kActivationWaitMs = 1000;

QJsonObject errorAnswer(const QString& reason)
{
    return QJsonObject{{QStringLiteral("error"), reason}};
}

QJsonArray pointJson(QPointF p)
{
    return QJsonArray{std::round(p.x() * 100) / 100, std::round(p.y() * 100) / 100};
}

// A missing or non-string property gives a null QString, which dialogText() tells apart from a
// string that is merely empty.
QString propertyText(const QObject& object, const char* name)
{
    const QVariant v = object.property(name);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

// A dialog's title or message: its property, else the text of a child of that name.
QJsonValue dialogText(QGraphicsObject& popUp, const char* name)
{
    const QString own = propertyText(popUp, name);
    if (!own.isNull())
        return own;
    for (const SceneWalk::Named& n : SceneWalk::namedItems(popUp)) {
        if (n.object != &popUp && n.object->objectName() == QLatin1String(name))
            return SceneWalk::shownText(*n.object);
    }
    return QJsonValue::Null;
}

// The texts a dialog shows outside its buttons, top to bottom as laid out in its tree.
void collectTexts(QGraphicsItem& item, QJsonArray& out)
{
    for (QGraphicsItem* child : item.childItems()) {
        if (!child->isVisible())
            continue;
        QGraphicsObject* object = child->toGraphicsObject();
        // Button labels are reported by collectButtons(), so the walk does not enter a button.
        if (object && qobject_cast<rt::Button*>(object))
            continue;
        const bool isText =
            qgraphicsitem_cast<rt::TextField*>(child) || (object && qobject_cast<rt::Label*>(object));
        if (isText) {
            if (const QString text = SceneWalk::shownText(*child); !text.isEmpty())
                out.append(text);
            // Not entered further, so that text fields inside a label are not listed a second
            // time.
            continue;
        }
        collectTexts(*child, out);
    }
}

// Collects buttons at any depth. A visible button is listed and not searched; other items are
// searched. Hidden containers need no test of their own, because in Qt the children of a hidden
// item report themselves as not visible.
void collectButtons(QGraphicsItem& item, QJsonArray& out)
{
    for (QGraphicsItem* child : item.childItems()) {
        if (QGraphicsObject* object = child->toGraphicsObject()) {
            if (auto* button = qobject_cast<rt::Button*>(object); button && button->isVisible()) {
                out.append(QJsonObject{{QStringLiteral("label"), button->label()},
                                       {QStringLiteral("name"), button->objectName()},
                                       {QStringLiteral("enabled"), button->isEnabled()}});
                continue;
            }
        }
        collectButtons(*child, out);
    }
}

} // namespace

// The server is a child of this object and goes with it. sounds is kept as a plain pointer and may
// be null; execute() checks it.
AppDriver::AppDriver(Target target, SoundRecorder* sounds, QObject* parent)
    : QObject(parent), m_target(std::move(target)), m_sounds(sounds), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &AppDriver::onConnection);
}

AppDriver::~AppDriver() = default;

bool AppDriver::listen(quint16 port, QString* error)
{
    // Bound to the loopback address, so other machines cannot connect. With port 0 the system
    // picks a free port, which port() then reports.
    if (m_server->listen(QHostAddress::LocalHost, port))
        return true;
    if (error)
        *error = m_server->errorString();
    return false;
}

quint16 AppDriver::port() const
{
    return m_server->serverPort();
}

void AppDriver::onConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // deleteLater() rather than delete, because the signal can arrive while onReadyRead()
            // for the same socket is still on the call stack.
            socket->deleteLater();
        });
    }
}

void AppDriver::onReadyRead(QTcpSocket* socket)
{
    const QPointer<QTcpSocket> guard(socket);
    // A request that waits runs the event loop, and lines that arrive meanwhile raise no
    // second readyRead: read until nothing is left.
    do {
        const QList<DriverLineBuffer::Line> lines = m_buffers[socket].append(socket->readAll());
        for (const DriverLineBuffer::Line& line : lines) {
            // Handling a line can run a nested event loop in which the peer disconnects and the
            // socket is deleted; the QPointer is then null and the remaining lines are dropped.
            if (!guard)
                return;
            socket->write(line.overflow ? DriverProtocol::error(QStringLiteral("line too long"))
                                        : handleLine(line.text));
            socket->flush();
        }
    } while (guard && socket->bytesAvailable() > 0);
}

QByteArray AppDriver::handleLine(const QByteArray& line)
{
    const DriverProtocol::Parsed parsed = DriverProtocol::parse(line);
    if (const QString* reason = std::get_if<QString>(&parsed))
        return DriverProtocol::error(*reason);
    return DriverProtocol::line(execute(std::get<DriverCommand>(parsed)));
}

QJsonObject AppDriver::execute(const DriverCommand& command)
{
    using Kind = DriverCommand::Kind;
    switch (command.kind) {
    case Kind::State:
        return state();
    case Kind::Tap:
        return tap(command);
    case Kind::Swipe:
        return swipe(command);
    case Kind::Key:
        return key(command);
    case Kind::Type:
        return type(command);
    // The two arrays run in parallel: the sound at one index has its start time at the same index
    // of the other. Without a recorder both are empty.
    case Kind::Sounds: {
        QJsonArray names;
        QJsonArray times;
        for (const SoundRecorder::Start& start :
             m_sounds ? m_sounds->take() : std::vector<SoundRecorder::Start>()) {
            names.append(start.name);
            times.append(start.atMs);
        }
        return QJsonObject{{QStringLiteral("sounds"), names}, {QStringLiteral("at"), times}};
    }
    case Kind::Png:
        return png(command);
    case Kind::Quit:
        // After the answer has gone out.
        QMetaObject::invokeMethod(
            this, [this] { m_target.quit(); }, Qt::QueuedConnection);
        return QJsonObject{{QStringLiteral("ok"), true}};
    }
    return errorAnswer(QStringLiteral("unknown command"));
}

// The callbacks of the target are optional: an unset activeView gives a null screen, and an unset
// inTransition or menuOpen gives false.
QJsonObject AppDriver::state() const
{
    rt::Stage& stage = *m_target.stage;
    rt::View* view = m_target.activeView ? m_target.activeView() : nullptr;
    QJsonArray popups;
    rt::Sprite& popUpLayer = stage.layer(rt::Stage::Layer::PopUp);
    for (QGraphicsItem* child : popUpLayer.childItems()) {
        QGraphicsObject* popUp = child->toGraphicsObject();
        if (!popUp || !stage.popUps().isPopUp(popUp))
            continue;
        QJsonArray buttons;
        collectButtons(*popUp, buttons);
        QJsonArray texts;
        collectTexts(*popUp, texts);
        popups.append(QJsonObject{{QStringLiteral("class"), SceneWalk::className(*popUp)},
                                  {QStringLiteral("name"), popUp->objectName()},
                                  {QStringLiteral("title"), dialogText(*popUp, "title")},
                                  {QStringLiteral("message"), dialogText(*popUp, "message")},
                                  {QStringLiteral("texts"), texts},
                                  {QStringLiteral("buttons"), buttons},
                                  {QStringLiteral("enabled"), popUp->isEnabled()}});
    }
    QJsonArray items;
    for (const SceneWalk::Named& n : SceneWalk::namedItems(stage.scene()))
        items.append(SceneWalk::describe(n));
    return QJsonObject{
        {QStringLiteral("screen"),
         view ? QJsonValue(SceneWalk::className(*view)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("transition"), m_target.inTransition && m_target.inTransition()},
        {QStringLiteral("menuOpen"), m_target.menuOpen && m_target.menuOpen()},
        {QStringLiteral("stage"), QJsonArray{stage.stageWidth(), stage.stageHeight()}},
        {QStringLiteral("dpi"), stage.dpiClass()},
        {QStringLiteral("popups"), popups},
        {QStringLiteral("items"), items},
    };
}

// A path takes precedence over a name. When nothing matches, the result is null and error holds
// the answer to send; otherwise error is left untouched.
QGraphicsObject* AppDriver::resolve(const DriverCommand& command, QJsonObject* error) const
{
    const QList<SceneWalk::Named> items = SceneWalk::namedItems(m_target.stage->scene());
    QGraphicsObject* item = command.path.isEmpty() ? SceneWalk::findByName(items, command.name)
                                                   : SceneWalk::findByPath(items, command.path);
    if (!item)
        *error = errorAnswer(
            QStringLiteral("no item \"%1\"").arg(command.path.isEmpty() ? command.name : command.path));
    return item;
}

std::optional<QPointF> AppDriver::tapPoint(const QGraphicsObject& item, QJsonObject* error) const
{
    if (!item.isVisible()) {
        *error = errorAnswer(QStringLiteral("\"%1\" is not visible").arg(item.objectName()));
        return std::nullopt;
    }
    // Aims at the middle of the part that is on the stage, not of the item. On a stage 480 wide,
    // an item from x 400 to 600 is tapped at x 440, since its own centre at 500 would miss the
    // stage. An item fully outside gives an empty intersection.
    const QRectF stageRect(QPointF(0, 0), QSizeF(m_target.stage->size()));
    const QRectF onStage = SceneWalk::visualRect(item) & stageRect;
    if (onStage.isEmpty()) {
        *error = errorAnswer(QStringLiteral("\"%1\" is not on the stage").arg(item.objectName()));
        return std::nullopt;
    }
    return onStage.center();
}

QJsonValue AppDriver::hitAt(QPointF scenePos) const
{
    QGraphicsView& view = m_target.stage->view();
    // The item a press reaches: the topmost one that takes the button. An overlay still
    // fading out after its dialog closed (it takes no button) is passed over, as the
    // scene passes over it.
    QGraphicsItem* hit = nullptr;
    for (QGraphicsItem* item : m_target.stage->scene().items(scenePos, Qt::IntersectsItemShape,
                                                             Qt::DescendingOrder, view.transform())) {
        if (item->acceptedMouseButtons() & Qt::LeftButton) {
            hit = item;
            break;
        }
    }
    if (!hit)
        return QJsonValue::Null;
    // Builds a path from the outermost named ancestor down to the hit, skipping unnamed items, so
    // a button ok in a dialog quit gives quit/ok. With no names at all the class name is used.
    // Null therefore means either that nothing takes the press or that the nameless item is no
    // QGraphicsObject.
    QStringList names;
    for (QGraphicsItem* item = hit; item; item = item->parentItem()) {
        if (QGraphicsObject* object = item->toGraphicsObject(); object && !object->objectName().isEmpty())
            names.prepend(object->objectName());
    }
    if (!names.isEmpty())
        return names.join(QLatin1Char('/'));
    QGraphicsObject* object = hit->toGraphicsObject();
    return object ? QJsonValue(SceneWalk::className(*object)) : QJsonValue(QJsonValue::Null);
}

void AppDriver::activateWindow()
{
    QWidget* window = m_target.stage->view().window();
    if (window->isActiveWindow())
        return;
    // A real press makes the windowing system activate the window; ours go straight to the
    // view and do not, and with no window manager nothing else ever does. In an inactive
    // window the scene holds a tapped field's focus back, so the keys would go nowhere.
    QEventLoop wait;
    // Connected before activation is requested, so the focus change cannot be missed. wait is the
    // context object, so the connection ends with it.
    connect(qApp, &QGuiApplication::focusWindowChanged, &wait, [&wait, window] {
        if (window->isActiveWindow())
            wait.quit();
    });
    QTimer::singleShot(kActivationWaitMs, &wait, &QEventLoop::quit);
    window->activateWindow();
    // Tested again because activation may have happened already; a quit() before exec() would not
    // end the loop. User input is held back during the wait, while sockets and timers go on.
    if (!window->isActiveWindow())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
}

// buttons is the state after the event: left held for press and move, none for release. A move has
// no changed button, hence NoButton. The view takes mouse input through its viewport, so the event
// goes there, and sendEvent() returns after it has been handled.
void AppDriver::mouse(QEvent::Type type, QPointF scenePos, Qt::MouseButtons buttons)
{
    QGraphicsView& view = m_target.stage->view();
    QWidget* viewport = view.viewport();
    const QPointF local = view.mapFromScene(scenePos);
    const QPointF global = viewport->mapToGlobal(local);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

QJsonObject AppDriver::tap(const DriverCommand& command)
{
    QPointF at;
    if (command.point) {
        at = *command.point;
    } else {
        QJsonObject error;
        QGraphicsObject* item = resolve(command, &error);
        if (!item)
            return error;
        const auto point = tapPoint(*item, &error);
        if (!point)
            return error;
        at = *point;
    }
    // Looked up before the press, since the tap itself may close or move what was hit.
    const QJsonValue hit = hitAt(at);
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    return QJsonObject{
        {QStringLiteral("ok"), true}, {QStringLiteral("at"), pointJson(at)}, {QStringLiteral("hit"), hit}};
}

QJsonObject AppDriver::swipe(const DriverCommand& command)
{
    mouse(QEvent::MouseButtonPress, command.from, Qt::LeftButton);
    // The moves divide the way evenly and the last one lands on the end point: from x 0 to 100 in
    // 4 steps gives 25, 50, 75 and 100. With 0 steps the loop is skipped and nothing is divided.
    for (int i = 1; i <= command.steps; ++i) {
        const qreal t = qreal(i) / command.steps;
        mouse(QEvent::MouseMove, command.from + (command.to - command.from) * t, Qt::LeftButton);
    }
    mouse(QEvent::MouseButtonRelease, command.to, Qt::NoButton);
    return QJsonObject{{QStringLiteral("ok"), true}};
}

void AppDriver::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QGraphicsView& view = m_target.stage->view();
    // The window, as a key from the keyboard arrives: the device-key mapping sees it
    // there, and the window passes it on to the focus.
    QObject* receiver = view.window()->windowHandle();
    if (!receiver)
        receiver = &view;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(receiver, &release);
}

QJsonObject AppDriver::key(const DriverCommand& command)
{
    // back is sent as Escape and menu as F1; any other name falls through to Return.
    if (command.key == QLatin1String("back"))
        sendKey(Qt::Key_Escape);
    else if (command.key == QLatin1String("menu"))
        sendKey(Qt::Key_F1);
    else
        sendKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    return QJsonObject{{QStringLiteral("ok"), true}};
}

QJsonObject AppDriver::type(const DriverCommand& command)
{
    QJsonObject error;
    QGraphicsObject* item = resolve(command, &error);
    if (!item)
        return error;
    const auto at = tapPoint(*item, &error);
    if (!at)
        return error;
    activateWindow(); // if it stays inactive, the field's focus below says so
    mouse(QEvent::MouseButtonPress, *at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, *at, Qt::NoButton);
    // Only a TextInput is asked about its focus; for another item the keys are sent without this
    // check.
    if (auto* input = qobject_cast<rt::TextInput*>(item); input && !input->hasInputFocus())
        return errorAnswer(
            QStringLiteral("\"%1\" did not take the focus (covered?)").arg(item->objectName()));
    if (command.replace)
        sendKey(Qt::Key_A, Qt::ControlModifier);
    // Goes by code points, not UTF-16 units, so a character outside the basic plane such as an
    // emoji arrives whole in one key event. Key code 0 leaves the text to carry the character.
    for (const char32_t c : command.text.toUcs4())
        sendKey(0, Qt::NoModifier, QString::fromUcs4(&c, 1));
    // The text is read back from the item, so the answer shows what the field holds, not what was
    // asked for.
    return QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("text"), SceneWalk::shownText(*item)}};
}

QJsonObject AppDriver::png(const DriverCommand& command)
{
    rt::Stage& stage = *m_target.stage;
    QImage image(stage.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content; black shows where no item paints.
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Source and target both have the stage's size, so nothing is scaled.
        stage.scene().render(&painter, QRectF(image.rect()), QRectF(QPointF(0, 0), QSizeF(stage.size())));
    }
    const QFileInfo file(command.file);
    // The result is not tested here, as a directory that could not be made shows up as a failed
    // save.
    QDir().mkpath(file.absolutePath());
    if (!image.save(file.absoluteFilePath(), "PNG"))
        return errorAnswer(QStringLiteral("cannot write %1").arg(file.absoluteFilePath()));
    return QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("file"), file.absoluteFilePath()}};
}
