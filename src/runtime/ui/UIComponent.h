#pragma once
// The base of every component: a QGraphicsWidget with the component model the
// screens are written against. Every subclass declares Q_OBJECT: its class name
// is its selector in the Theme.
//
// Sizes: an explicit width/height (setWidth), or a percent of the parent's free
// space (setPercentWidth, used by the parent's layout; on a stage layer, of the
// stage), else the size measure() reports; min/max sizes bound all three. A
// component may measure a minimum of its own (setMeasuredMinSize): it bounds
// the measured and percent sizes from below unless a minimum is set, and an
// explicit size is its own minimum.
// width() is the size the last layout gave the component: a component is sized,
// never scaled (a Sprite's width, in contrast, scales it).
// Height for width: once a layout knows a child's width it asks for
// preferredHeightForWidth, so a wrapping label gets its height in the same pass.
// Validation: invalidateProperties / invalidateSize / invalidateDisplayList mark
// the component and ask for one deferred pass (a zero delay on the installed
// Clock, so tests run it with ManualClock::runDue or validateNow). The pass runs
// commitProperties top-down, measure bottom-up, then sizes the top component and
// runs updateDisplayList top-down, where a component sizes and places its
// children. createChildren runs once, on the first pass;
// "creationComplete" is dispatched once, after the first pass that laid it out;
// what its listeners add or change is laid out (and completed) by that same pass.
// Styles: see Theme for the precedence of own values, rules, the parent and the
// defaults. A component resolves its styles once per change (own value, style
// name, parent, stage, theme) into computedStyle(), which measure and paint read.
// styleChanged(key) tells a subclass that a style may have changed ("" for all).
// Enabled: QGraphicsItem::setEnabled; a disabled container disables its whole
// tree, and each component hears enabledChanged.
// Ownership: the graphics parent owns its children.
// Events: "click" (press and release over it; it bubbles up with its target),
// "addedToStage", "removedFromStage", "creationComplete", "resize". Main thread only.

#include "ComputedStyle.h"

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Stage.h"

#include <QGraphicsWidget>
#include <QVariantHash>

#include <cmath>
#include <limits>
#include <optional>

namespace rt {

class Theme;

class UIComponent : public QGraphicsWidget, public EventDispatcher
{
    Q_OBJECT
public:
    enum { Type = UserType + 10 };
    static inline const QString CREATION_COMPLETE = QStringLiteral("creationComplete");
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString RESIZE = QStringLiteral("resize");
    static constexpr qreal NaN = std::numeric_limits<qreal>::quiet_NaN();
    // The maximum width and height of a component that sets none.
    static constexpr qreal kDefaultMaxSize = 10000;
    // Rounds of one validation pass before it gives up on a tree that keeps dirtying itself.
    static constexpr int kMaxPassRounds = 4;

    explicit UIComponent(QGraphicsItem* parent = nullptr);
    ~UIComponent() override;
    // Every component has this type, so qgraphicsitem_cast<UIComponent*> finds all of them;
    // qobject_cast tells component classes apart.
    int type() const final { return Type; }

    // Actual size, as the last layout pass set it.
    qreal width() const { return size().width(); }
    qreal height() const { return size().height(); }
    void setWidth(qreal w);
    void setHeight(qreal h);
    qreal explicitWidth() const { return m_explicitW; }
    qreal explicitHeight() const { return m_explicitH; }
    qreal percentWidth() const { return m_percentW; }
    qreal percentHeight() const { return m_percentH; }
    void setPercentWidth(qreal p);
    void setPercentHeight(qreal p);
    // The minimum set, else the measured one.
    qreal minWidth() const;
    qreal minHeight() const;
    qreal maxWidth() const { return m_maxW; }
    qreal maxHeight() const { return m_maxH; }
    void setMinWidth(qreal v);
    void setMinHeight(qreal v);
    void setMaxWidth(qreal v);
    void setMaxHeight(qreal v);
    qreal measuredWidth() const { return m_measuredW; }
    qreal measuredHeight() const { return m_measuredH; }
    qreal measuredMinWidth() const { return m_measuredMinW; }
    qreal measuredMinHeight() const { return m_measuredMinH; }
    // Explicit size if set, else measured, bounded by min/max.
    qreal preferredWidth() const;
    qreal preferredHeight() const;
    // The height when the component is w wide: explicit if set, else measured for that width.
    qreal preferredHeightForWidth(qreal w) const;
    qreal boundWidth(qreal w) const;
    qreal boundHeight(qreal h) const;

    // Sets the actual size (layouts call it) and asks for a display pass on a change.
    void setActualSize(qreal w, qreal h);
    void move(qreal x, qreal y) { setPos(x, y); }

    // Constraints for the plain Group layout, in px from the parent's inner edges (NaN: unset).
    // left and right together set the width; horizontalCenter is an offset from the centre.
    qreal left() const { return m_left; }
    qreal right() const { return m_right; }
    qreal top() const { return m_top; }
    qreal bottom() const { return m_bottom; }
    qreal horizontalCenter() const { return m_hCenter; }
    qreal verticalCenter() const { return m_vCenter; }
    void setLeft(qreal v);
    void setRight(qreal v);
    void setTop(qreal v);
    void setBottom(qreal v);
    void setHorizontalCenter(qreal v);
    void setVerticalCenter(qreal v);

    bool includeInLayout() const { return m_includeInLayout; }
    void setIncludeInLayout(bool on);

    // Style names, space separated; each selects ".name" rules.
    const QString& styleName() const { return m_styleName; }
    void setStyleName(const QString& name);
    // An own value (keys in StyleKeys.h); it wins over every rule.
    void setStyle(const QString& key, const QVariant& value);
    void clearStyle(const QString& key);
    // The resolved value of any key (invalid when nothing gives one).
    QVariant getStyle(const QString& key) const { return computedStyle().value(key); }
    const ComputedStyle& computedStyle() const;
    // Selectors of this component's class, own class first: from its meta-object.
    QStringList typeChain() const;
    // The theme's rules changed (the stage calls it).
    void themeChanged();

    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();
    // Runs the pending pass of this component's tree now.
    void validateNow();

    bool initialized() const { return m_initialized; }
    bool creationCompleted() const { return m_creationComplete; }
    Stage* stage() const;
    // The stage's DPI class, 0 when not on a stage.
    int applicationDPI() const;

    // Set with QGraphicsItem::setEnabled; false also when an ancestor is disabled.
    bool enabled() const { return isEnabled(); }

protected:
    virtual void createChildren() {}
    virtual void commitProperties() {}
    virtual void measure() {}
    // The height measure() would report at width w; by default the measured height.
    virtual qreal measureHeightForWidth(qreal w) const;
    virtual void updateDisplayList(qreal w, qreal h);
    virtual void styleChanged(const QString& key);
    virtual void enabledChanged() {}
    void setMeasuredSize(qreal w, qreal h);
    void setMeasuredMinSize(qreal w, qreal h);
    // A new skin for this component: what the theme's skin rule for its type and style name
    // makes when that is a Skin, else a plain Skin.
    template <class Skin> Skin* createSkin() const
    {
        UIComponent* made = createThemeSkin();
        if (auto* skin = qobject_cast<Skin*>(made))
            return skin;
        delete made;
        return new Skin;
    }

    // While on a stage, this component's deviceKeyDown gets BACK and MENU as a key handler
    // on layer's stack (see Stage).
    void listenToDeviceKeys(Stage::Layer layer);
    virtual bool deviceKeyDown(quint32 /*keyCode*/) { return false; }

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    // The press ends without a release (a Scroller took the touch over).
    void ungrabMouseEvent(QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Component children, in stacking order.
    QList<UIComponent*> childComponents() const;
    UIComponent* parentComponent() const;

private:
    UIComponent* validationRoot();
    void scheduleValidation();
    void runPass();
    // The rounds of a pass until the tree is clean; false (with a warning) when they gave up.
    bool layoutRounds();
    bool treeIsDirty() const;
    void initializeTree();
    void commitTree();
    void measureTree();
    void layoutTree();
    // Dispatches "creationComplete" to what is newly complete, children first; true when it did.
    bool completeTree();
    // Marks the styles of this component (and its tree, for an inherited key) for resolving again.
    void restyle(const QString& key, bool tree);
    void resolveStyles() const;
    void registerKeys();
    UIComponent* createThemeSkin() const;

    qreal m_explicitW = NaN;
    qreal m_explicitH = NaN;
    qreal m_percentW = NaN;
    qreal m_percentH = NaN;
    qreal m_minW = NaN; // set by setMinWidth; unset, the measured minimum holds
    qreal m_minH = NaN;
    qreal m_measuredMinW = 0;
    qreal m_measuredMinH = 0;
    qreal m_maxW = kDefaultMaxSize;
    qreal m_maxH = kDefaultMaxSize;
    qreal m_measuredW = 0;
    qreal m_measuredH = 0;
    qreal m_left = NaN;
    qreal m_right = NaN;
    qreal m_top = NaN;
    qreal m_bottom = NaN;
    qreal m_hCenter = NaN;
    qreal m_vCenter = NaN;
    mutable qreal m_hfwWidth = NaN;
    mutable qreal m_hfwHeight = 0;
    bool m_includeInLayout = true;
    bool m_invalidProperties = true;
    bool m_invalidSize = true;
    bool m_invalidDisplay = true;
    bool m_initialized = false;
    bool m_creationComplete = false;
    bool m_passScheduled = false;
    bool m_inPass = false;
    bool m_pressed = false;
    std::optional<Stage::Layer> m_keyLayer;
    QString m_styleName;
    QVariantHash m_ownStyles;
    mutable bool m_stylesResolved = false;
    // What the rules, the parent and own values give (no defaults): what children inherit from.
    mutable QVariantHash m_specified;
    mutable ComputedStyle m_computed;
};

} // namespace rt
