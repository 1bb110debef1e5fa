#pragma once
// The base of every component: a QGraphicsWidget with the component model the
// screens are written against.
//
// Sizes: an explicit width/height (setWidth), or a percent of the parent's free
// space (setPercentWidth, used by the parent's layout; on a stage layer, of the
// stage), else the size measure() reports; min/max sizes bound all three.
// Validation: invalidateProperties / invalidateSize / invalidateDisplayList mark
// the component and ask for one deferred pass (a zero delay on the installed
// Clock, so tests run it with ManualClock::runDue or validateNow). The pass runs
// commitProperties top-down, measure bottom-up, then sizes the top component and
// runs updateDisplayList top-down, where a component sizes and places its
// children. createChildren runs once, on the first pass;
// "creationComplete" is dispatched once, after the first pass that laid it out.
// Styles: own values, else the Theme rules for the type chain, style name and
// DPI class, else the parent component's value (inheriting styles only), else
// the Theme's "global" rule.
// Events: "click" (press and release over it), "addedToStage", "removedFromStage",
// "creationComplete", "resize". Main thread only.

#include "runtime/core/EventDispatcher.h"

#include <QGraphicsWidget>
#include <QVariantHash>

#include <cmath>
#include <limits>

namespace rt {

class Stage;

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

    explicit UIComponent(QGraphicsItem* parent = nullptr);
    ~UIComponent() override;
    int type() const override { return Type; }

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
    qreal minWidth() const { return m_minW; }
    qreal minHeight() const { return m_minH; }
    qreal maxWidth() const { return m_maxW; }
    qreal maxHeight() const { return m_maxH; }
    void setMinWidth(qreal v);
    void setMinHeight(qreal v);
    void setMaxWidth(qreal v);
    void setMaxHeight(qreal v);
    qreal measuredWidth() const { return m_measuredW; }
    qreal measuredHeight() const { return m_measuredH; }
    // Explicit size if set, else measured, bounded by min/max.
    qreal preferredWidth() const;
    qreal preferredHeight() const;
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

    const QString& styleName() const { return m_styleName; }
    void setStyleName(const QString& name);
    void setStyle(const QString& name, const QVariant& value);
    QVariant getStyle(const QString& name) const;
    // Whether a component without its own value takes its parent's (text and colour
    // styles do; a container's background and border styles do not).
    static bool isInheritingStyle(const QString& name);
    // Class names for theme selectors, own class first; subclasses prepend theirs.
    virtual QStringList typeChain() const { return {QStringLiteral("UIComponent")}; }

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

    bool enabled() const { return isEnabled(); }
    void setEnabled(bool on);

protected:
    virtual void createChildren() {}
    virtual void commitProperties() {}
    virtual void measure() {}
    virtual void updateDisplayList(qreal w, qreal h);
    virtual void styleChanged(const QString& name);
    virtual void enabledChanged() {}
    void setMeasuredSize(qreal w, qreal h);

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Component children, in stacking order.
    QList<UIComponent*> childComponents() const;
    UIComponent* parentComponent() const;

private:
    UIComponent* validationRoot();
    void scheduleValidation();
    void runPass();
    void initializeTree();
    void commitTree();
    void measureTree();
    void layoutTree();
    void completeTree();
    void notifyStyleChanged(const QString& name);

    qreal m_explicitW = NaN;
    qreal m_explicitH = NaN;
    qreal m_percentW = NaN;
    qreal m_percentH = NaN;
    qreal m_minW = 0;
    qreal m_minH = 0;
    qreal m_maxW = 10000;
    qreal m_maxH = 10000;
    qreal m_measuredW = 0;
    qreal m_measuredH = 0;
    qreal m_left = NaN;
    qreal m_right = NaN;
    qreal m_top = NaN;
    qreal m_bottom = NaN;
    qreal m_hCenter = NaN;
    qreal m_vCenter = NaN;
    bool m_includeInLayout = true;
    bool m_invalidProperties = true;
    bool m_invalidSize = true;
    bool m_invalidDisplay = true;
    bool m_initialized = false;
    bool m_creationComplete = false;
    bool m_passScheduled = false;
    bool m_inPass = false;
    bool m_pressed = false;
    QString m_styleName;
    QVariantHash m_styles;
};

} // namespace rt
