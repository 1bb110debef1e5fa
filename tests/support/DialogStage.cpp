/*
 * Fills the process-wide slots that dialogs rely on (top-level stage, text service, store folder,
 * URL opener) and empties them again at the end, so two instances alive at once would overwrite
 * each other. Tests then act through tap(), pressBack() and setLanguage(), which finish with
 * settle() so that the resulting layout and deletions are done when they return.
 */
#include "DialogStage.h"

#include "SceneHelpers.h"

#include "TavrinoStyles.h"
#include "sound/SoundFactory.h"
#include "view/ThemeDefaults.h"
#include "view/popwin/PopWin.h"

#include "runtime/display/Sprite.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/system/SharedObject.h"
#include "runtime/system/UrlOpener.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/Theme.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <gtest/gtest.h>

DialogStage::DialogStage(QSize sizePx, int dpiClass, const QString& language)
{
    rt::Stage::Metrics metrics;
    metrics.sizePx = sizePx;
    metrics.dpiClass = dpiClass;
    stage = std::make_unique<rt::Stage>(metrics);
    ThemeDefaults::install(stage->theme());
    TavrinoStyles::install(stage->theme());
    PopWin::setTopLevel(stage.get());
    texts = std::make_unique<ResourceUtilImp>();
    ResourceUtil::setInstance(texts.get());
    texts->setLanguage(language);
    rt::SharedObject::setStorageFolder(storeFolder.path());
    rt::SharedObject::resetForTesting();
    // The address is recorded even when openerFails makes the call report failure.
    rt::setUrlOpener([this](const QUrl& url) {
        opened << url;
        return !openerFails;
    });
}

DialogStage::~DialogStage()
{
    // The opener captures this, so it is removed before the members it writes to are gone.
    rt::setUrlOpener({});
    rt::SharedObject::resetForTesting();
    rt::SharedObject::setStorageFolder({});
    // The stage goes while the text service is still installed, and the flush after it runs
    // deletions still waiting in the event queue before the texts go too.
    stage.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PopWin::setTopLevel(nullptr);
    ResourceUtil::setInstance(nullptr);
    texts.reset();
    rt::Capabilities::resetOverrides();
    SoundFactory::reset();
}

void DialogStage::settle()
{
    // One round can cause more work, such as a layout pass that leads to another deletion. The
    // count is a fixed bound; whatever a fourth round posts stays pending.
    for (int i = 0; i < 4; ++i) {
        clock.runDue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QList<PopWin*> DialogStage::dialogs() const
{
    QList<PopWin*> out;
    QList<QGraphicsItem*> items = stage->layer(rt::Stage::Layer::PopUp).childItems();
    std::sort(items.begin(), items.end(),
              [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    // A closed dialog may stay a child of the layer until its deferred deletion runs, so isOpen()
    // decides, not presence.
    for (QGraphicsItem* item : items)
        if (auto* win = qobject_cast<PopWin*>(item->toGraphicsObject()); win && win->isOpen())
            out << win;
    return out;
}

PopWin* DialogStage::top() const
{
    const QList<PopWin*> all = dialogs();
    return all.isEmpty() ? nullptr : all.last();
}

void DialogStage::tap(const QString& objectName, PopWin* dialog)
{
    // Settling first keeps a pending close or layout from deciding which dialog is topmost or
    // where the item lies.
    settle();
    PopWin* in = dialog ? dialog : top();
    QGraphicsObject* item = in ? SceneHelpers::findChildItem(*in, objectName) : nullptr;
    // The failure is not fatal: the test is marked failed but goes on after this call.
    if (!item) {
        ADD_FAILURE() << "no " << objectName.toStdString() << " to tap";
        return;
    }
    SceneHelpers::tapItem(*item);
    settle();
}

void DialogStage::pressBack()
{
    stage->deliverKey(rt::NativeApplication::BACK);
    settle();
}

void DialogStage::setLanguage(const QString& code)
{
    texts->setLanguage(code);
    settle();
}

QImage DialogStage::render()
{
    // Built on the first call and kept. The parent argument gives the layer ownership of screen,
    // and screen ownership of felt. With a stage size of 480 x 800 the felt starts at y 440 and is
    // 240 high.
    if (!m_backdrop) {
        // A screen beneath, so the overlay's dimming shows: navy with a felt band.
        const QSizeF size(stage->size());
        auto* screen =
            new QGraphicsRectItem(QRectF(QPointF(0, 0), size), &stage->layer(rt::Stage::Layer::Screen));
        screen->setBrush(QColor(0x0e, 0x20, 0x38));
        screen->setPen(Qt::NoPen);
        auto* felt =
            new QGraphicsRectItem(QRectF(0, size.height() * 0.55, size.width(), size.height() * 0.3), screen);
        felt->setBrush(QColor(0x14, 0x52, 0x36));
        felt->setPen(QPen(QColor(0xd8, 0xb4, 0x5a), 2));
        m_backdrop = true;
    }
    settle();
    clock.advance(1000); // overlays faded in
    settle();
    return SceneHelpers::renderScene(stage->scene(), QRectF(QPointF(0, 0), QSizeF(stage->size())), 1,
                                     QColor(0x0e, 0x20, 0x38));
}
