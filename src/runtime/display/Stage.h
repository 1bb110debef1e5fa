#pragma once
// The stage: one QGraphicsScene in device pixels, shown 1:1 by one QGraphicsView
// (the window). Three layers lie on it, bottom to top: the current screen, the
// options menu and the pop-ups. The stage owns the services its items share:
// the 24 fps FrameClock that moves every timeline clip (clips find it through
// Stage::of(item)), the SymbolCache of the art (installed as current while the
// stage lives), the Theme and the PopUpManager.
//
// Window size and DPI class (160, 240 or 320) come from the screen; the settings
// "size" (WIDTHxHEIGHT) and "dpi" override them. setSize changes the size later
// (a turned device): components sized in percent of the stage lay out again,
// and "resize" is dispatched.
//
// A change of the theme's rules restyles every component on the stage.
//
// Device keys: the stage listens to a NativeApplication and hands BACK and MENU
// to the key handlers, a stack per layer: the pop-up layer's first, then the
// menu's, then the screen's, and within a layer the newest first. A handler
// that returns false passes the key on. A handler is removed by its owner or
// when its owner is destroyed, so a second navigator or menu on a layer only
// goes before the first while it is there. deliverKeyBelow lets a pop-up that
// does not keep a key from the screen (a busy note) pass it on to the layers
// under its own. Main thread only.

#include "runtime/core/EventDispatcher.h"

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QScreen;

namespace rt {

class FrameClock;
class NativeApplication;
class PopUpManager;
class Sprite;
class SymbolCache;
class Theme;

class Stage : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    enum class Layer { Screen, Menu, PopUp };
    static constexpr int kDpi160 = 160;
    static constexpr int kDpi240 = 240;
    static constexpr int kDpi320 = 320;
    static constexpr QSize kDefaultSizePx{480, 800};
    // The stage routes device keys after every listener of default priority on the application.
    static constexpr int kKeyRoutingPriority = -100;
    static inline const QString RESIZE = QStringLiteral("resize");

    struct Metrics
    {
        QSize sizePx = kDefaultSizePx;
        int dpiClass = kDpi160;
    };
    // The DPI class nearest a screen's pixel density.
    static int dpiClassFor(qreal dotsPerInch);
    // Metrics of screen (may be null) with the settings' overrides; bad override texts are ignored.
    static Metrics metricsFor(const QScreen* screen, const QString& sizeSetting, const QString& dpiSetting);

    explicit Stage(QObject* parent = nullptr);
    explicit Stage(const Metrics& metrics, QObject* parent = nullptr);
    ~Stage() override;

    // The stage an item is on, or null.
    static Stage* of(const QGraphicsItem* item);

    QGraphicsScene& scene() { return *m_scene; }
    // The window; made on first call.
    QGraphicsView& view();
    void show();

    QSize size() const { return m_metrics.sizePx; }
    void setSize(const QSize& sizePx);
    qreal stageWidth() const { return m_metrics.sizePx.width(); }
    qreal stageHeight() const { return m_metrics.sizePx.height(); }
    int dpiClass() const { return m_metrics.dpiClass; }

    Sprite& layer(Layer layer);
    FrameClock& frameClock() { return *m_frameClock; }
    SymbolCache& symbols() { return *m_symbols; }
    Theme& theme() { return *m_theme; }
    PopUpManager& popUps() { return *m_popUps; }

    // A key handler returns true when it took the key.
    using KeyHandler = std::function<bool(quint32 keyCode)>;
    // Puts handler on top of the layer's stack until removeKeyHandler(owner) or owner's end.
    void pushKeyHandler(Layer layer, QObject* owner, KeyHandler handler);
    void removeKeyHandler(const QObject* owner);
    bool deliverKey(quint32 keyCode);
    // Only the handlers of the layers under layer; true when one took the key.
    bool deliverKeyBelow(Layer layer, quint32 keyCode);
    void listenTo(NativeApplication& app);

private:
    struct KeyEntry
    {
        Layer layer;
        QPointer<QObject> owner;
        std::shared_ptr<KeyHandler> handler;
    };
    void restyleComponents();
    bool deliverKeyFrom(int topLayer, quint32 keyCode);
    Metrics m_metrics;
    std::unique_ptr<QGraphicsScene> m_scene;
    std::unique_ptr<QGraphicsView> m_view;
    std::unique_ptr<FrameClock> m_frameClock;
    std::unique_ptr<SymbolCache> m_symbols;
    std::unique_ptr<Theme> m_theme;
    Sprite* m_layers[3] = {};
    std::unique_ptr<PopUpManager> m_popUps;
    std::vector<KeyEntry> m_keyHandlers; // oldest first
};

} // namespace rt
