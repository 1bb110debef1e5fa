#include "UIComponent.h"

#include "Theme.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/core/Timing.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <functional>

namespace rt {

UIComponent::UIComponent(QGraphicsItem* parent) : QGraphicsWidget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Made with a parent already on a stage: itemChange did not reach us during construction.
    scheduleValidation();
}

UIComponent::~UIComponent() = default;

static bool isSet(qreal v)
{
    return !std::isnan(v);
}

void UIComponent::setWidth(qreal w)
{
    m_explicitW = w;
    if (isSet(w))
        m_percentW = NaN;
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::setHeight(qreal h)
{
    m_explicitH = h;
    if (isSet(h))
        m_percentH = NaN;
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::setPercentWidth(qreal p)
{
    m_percentW = p;
    if (isSet(p))
        m_explicitW = NaN;
    invalidateSize();
}

void UIComponent::setPercentHeight(qreal p)
{
    m_percentH = p;
    if (isSet(p))
        m_explicitH = NaN;
    invalidateSize();
}

void UIComponent::setMinWidth(qreal v)
{
    m_minW = v;
    invalidateSize();
}
void UIComponent::setMinHeight(qreal v)
{
    m_minH = v;
    invalidateSize();
}
void UIComponent::setMaxWidth(qreal v)
{
    m_maxW = v;
    invalidateSize();
}
void UIComponent::setMaxHeight(qreal v)
{
    m_maxH = v;
    invalidateSize();
}

qreal UIComponent::boundWidth(qreal w) const
{
    return std::max(m_minW, std::min(m_maxW, w));
}

qreal UIComponent::boundHeight(qreal h) const
{
    return std::max(m_minH, std::min(m_maxH, h));
}

qreal UIComponent::preferredWidth() const
{
    return boundWidth(isSet(m_explicitW) ? m_explicitW : m_measuredW);
}

qreal UIComponent::preferredHeight() const
{
    return boundHeight(isSet(m_explicitH) ? m_explicitH : m_measuredH);
}

void UIComponent::setMeasuredSize(qreal w, qreal h)
{
    m_measuredW = w;
    m_measuredH = h;
}

void UIComponent::setActualSize(qreal w, qreal h)
{
    const QSizeF s(std::max<qreal>(0, w), std::max<qreal>(0, h));
    if (s == size())
        return;
    resize(s);
    invalidateDisplayList();
    dispatchEvent(RESIZE);
}

void UIComponent::setLeft(qreal v)
{
    m_left = v;
    invalidateSize();
}
void UIComponent::setRight(qreal v)
{
    m_right = v;
    invalidateSize();
}
void UIComponent::setTop(qreal v)
{
    m_top = v;
    invalidateSize();
}
void UIComponent::setBottom(qreal v)
{
    m_bottom = v;
    invalidateSize();
}
void UIComponent::setHorizontalCenter(qreal v)
{
    m_hCenter = v;
    invalidateSize();
}
void UIComponent::setVerticalCenter(qreal v)
{
    m_vCenter = v;
    invalidateSize();
}

void UIComponent::setIncludeInLayout(bool on)
{
    m_includeInLayout = on;
    if (auto* p = parentComponent()) {
        p->invalidateSize();
        p->invalidateDisplayList();
    }
}

void UIComponent::setStyleName(const QString& name)
{
    m_styleName = name;
    notifyStyleChanged(QStringLiteral("styleName"));
}

void UIComponent::setStyle(const QString& name, const QVariant& value)
{
    m_styles.insert(name, value);
    notifyStyleChanged(name);
}

bool UIComponent::isInheritingStyle(const QString& name)
{
    // A container's frame belongs to that container alone: a group inside a dialog
    // must not draw the dialog's border and background again.
    static const QStringList kOwnOnly{QStringLiteral("backgroundColor"), QStringLiteral("backgroundAlpha"),
                                      QStringLiteral("borderColor"), QStringLiteral("borderWeight"),
                                      QStringLiteral("cornerRadius")};
    return !kOwnOnly.contains(name);
}

QVariant UIComponent::getStyle(const QString& name) const
{
    auto it = m_styles.constFind(name);
    if (it != m_styles.constEnd())
        return *it;
    Stage* s = stage();
    if (s) {
        const QVariant v = s->theme().ownStyle(typeChain(), m_styleName, s->dpiClass(), name);
        if (v.isValid())
            return v;
    }
    // Inherited values come before the global rule: a dialog's own font size reaches its texts.
    if (isInheritingStyle(name))
        if (UIComponent* p = parentComponent())
            return p->getStyle(name);
    return s ? s->theme().globalStyle(s->dpiClass(), name) : QVariant();
}

void UIComponent::notifyStyleChanged(const QString& name)
{
    styleChanged(name);
    for (UIComponent* c : childComponents())
        c->notifyStyleChanged(name);
}

void UIComponent::styleChanged(const QString&)
{
    invalidateSize();
    invalidateDisplayList();
}

Stage* UIComponent::stage() const
{
    return Stage::of(this);
}

int UIComponent::applicationDPI() const
{
    Stage* s = stage();
    return s ? s->dpiClass() : 0;
}

void UIComponent::setEnabled(bool on)
{
    if (on == isEnabled())
        return;
    QGraphicsWidget::setEnabled(on);
    enabledChanged();
    invalidateDisplayList();
}

QList<UIComponent*> UIComponent::childComponents() const
{
    // Through plain items (a Sprite holder) down to the nearest components.
    QList<UIComponent*> out;
    std::function<void(const QGraphicsItem*)> walk = [&](const QGraphicsItem* item) {
        for (QGraphicsItem* child : item->childItems()) {
            if (auto* c = dynamic_cast<UIComponent*>(child))
                out << c;
            else
                walk(child);
        }
    };
    walk(this);
    return out;
}

UIComponent* UIComponent::parentComponent() const
{
    // Through plain items (a Sprite holder) up to the nearest component.
    for (QGraphicsItem* p = parentItem(); p; p = p->parentItem())
        if (auto* c = dynamic_cast<UIComponent*>(p))
            return c;
    return nullptr;
}

void UIComponent::invalidateProperties()
{
    m_invalidProperties = true;
    scheduleValidation();
}

void UIComponent::invalidateSize()
{
    m_invalidSize = true;
    // A parent that measures its children must measure again and lay out again.
    if (UIComponent* p = parentComponent()) {
        if (!p->m_invalidSize || !p->m_invalidDisplay) {
            p->m_invalidDisplay = true;
            p->invalidateSize();
        }
    }
    scheduleValidation();
}

void UIComponent::invalidateDisplayList()
{
    m_invalidDisplay = true;
    update();
    scheduleValidation();
}

UIComponent* UIComponent::validationRoot()
{
    UIComponent* root = this;
    while (UIComponent* p = root->parentComponent())
        root = p;
    return root;
}

void UIComponent::scheduleValidation()
{
    if (!scene())
        return; // runs when the component reaches a stage
    UIComponent* root = validationRoot();
    if (root->m_passScheduled || root->m_inPass)
        return;
    root->m_passScheduled = true;
    setTimeout(0, root, [root] {
        root->m_passScheduled = false;
        root->runPass();
    });
}

void UIComponent::validateNow()
{
    validationRoot()->runPass();
}

void UIComponent::runPass()
{
    if (m_inPass)
        return;
    m_inPass = true;
    guardCall("layout pass", [this] {
        // A pass may dirty what it already visited (a child resized by its parent); repeat a few times.
        for (int round = 0; round < 4; ++round) {
            initializeTree();
            commitTree();
            measureTree();
            if (!parentComponent()) {
                qreal w = preferredWidth();
                qreal h = preferredHeight();
                Stage* s = stage();
                if (s) {
                    if (isSet(m_percentW))
                        w = boundWidth(s->stageWidth() * m_percentW / 100);
                    if (isSet(m_percentH))
                        h = boundHeight(s->stageHeight() * m_percentH / 100);
                }
                setActualSize(w, h);
            }
            layoutTree();
            bool dirty = false;
            std::function<void(UIComponent*)> check = [&](UIComponent* c) {
                dirty = dirty || c->m_invalidProperties || c->m_invalidSize || c->m_invalidDisplay;
                for (UIComponent* k : c->childComponents())
                    check(k);
            };
            check(this);
            if (!dirty)
                break;
        }
        completeTree();
    });
    m_inPass = false;
}

void UIComponent::initializeTree()
{
    if (!m_initialized) {
        m_initialized = true;
        createChildren();
    }
    for (UIComponent* c : childComponents())
        c->initializeTree();
}

void UIComponent::commitTree()
{
    if (m_invalidProperties) {
        m_invalidProperties = false;
        commitProperties();
    }
    for (UIComponent* c : childComponents())
        c->commitTree();
}

void UIComponent::measureTree()
{
    for (UIComponent* c : childComponents())
        c->measureTree();
    if (m_invalidSize) {
        m_invalidSize = false;
        measure();
    }
}

void UIComponent::layoutTree()
{
    if (m_invalidDisplay) {
        m_invalidDisplay = false;
        updateDisplayList(width(), height());
        update();
    }
    for (UIComponent* c : childComponents())
        c->layoutTree();
}

void UIComponent::completeTree()
{
    for (UIComponent* c : childComponents())
        c->completeTree();
    if (!m_creationComplete && m_initialized) {
        m_creationComplete = true;
        dispatchEvent(CREATION_COMPLETE);
    }
}

void UIComponent::updateDisplayList(qreal, qreal) {}

QVariant UIComponent::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged) {
        const bool on = value.value<QGraphicsScene*>() != nullptr;
        if (on) {
            // Styles may differ on this stage; measure again.
            m_invalidSize = m_invalidDisplay = true;
            scheduleValidation();
        }
        guardCall("stage change", [&] { dispatchEvent(on ? ADDED_TO_STAGE : REMOVED_FROM_STAGE); });
    }
    if (change == ItemParentHasChanged) {
        if (UIComponent* p = parentComponent()) {
            p->invalidateSize();
            p->invalidateDisplayList();
        }
    }
    return QGraphicsWidget::itemChange(change, value);
}

void UIComponent::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = true;
    event->accept();
}

void UIComponent::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool was = m_pressed;
    m_pressed = false;
    if (was && rect().contains(event->pos()))
        Sprite::dispatchClick(this);
}

void UIComponent::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

} // namespace rt
