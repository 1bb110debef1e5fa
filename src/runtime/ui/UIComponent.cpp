#include "UIComponent.h"

#include "StyleKeys.h"
#include "Theme.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/core/Timing.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>

#include <functional>

namespace rt {

UIComponent::UIComponent(QGraphicsItem* parent) : QGraphicsWidget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Made with a parent already on a stage: itemChange did not reach us during construction.
    scheduleValidation();
}

UIComponent::~UIComponent()
{
    if (m_keyLayer)
        if (Stage* s = stage())
            s->removeKeyHandler(this);
}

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

qreal UIComponent::minWidth() const
{
    return isSet(m_minW) ? m_minW : m_measuredMinW;
}

qreal UIComponent::minHeight() const
{
    return isSet(m_minH) ? m_minH : m_measuredMinH;
}

qreal UIComponent::boundWidth(qreal w) const
{
    const qreal low = isSet(m_minW) ? m_minW : isSet(m_explicitW) ? 0 : m_measuredMinW;
    return std::max(low, std::min(m_maxW, w));
}

qreal UIComponent::boundHeight(qreal h) const
{
    const qreal low = isSet(m_minH) ? m_minH : isSet(m_explicitH) ? 0 : m_measuredMinH;
    return std::max(low, std::min(m_maxH, h));
}

qreal UIComponent::preferredWidth() const
{
    return boundWidth(isSet(m_explicitW) ? m_explicitW : m_measuredW);
}

qreal UIComponent::preferredHeight() const
{
    return boundHeight(isSet(m_explicitH) ? m_explicitH : m_measuredH);
}

qreal UIComponent::preferredHeightForWidth(qreal w) const
{
    if (isSet(m_explicitH))
        return boundHeight(m_explicitH);
    // Layouts ask several times per pass (measuring, then placing); the answer holds until the size is
    // invalid.
    if (m_hfwWidth != w) {
        m_hfwHeight = boundHeight(measureHeightForWidth(w));
        m_hfwWidth = w;
    }
    return m_hfwHeight;
}

qreal UIComponent::measureHeightForWidth(qreal) const
{
    return m_measuredH;
}

void UIComponent::setMeasuredSize(qreal w, qreal h)
{
    m_measuredW = w;
    m_measuredH = h;
    m_hfwWidth = NaN;
}

void UIComponent::setMeasuredMinSize(qreal w, qreal h)
{
    m_measuredMinW = w;
    m_measuredMinH = h;
    m_hfwWidth = NaN;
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
    if (name == m_styleName)
        return;
    m_styleName = name;
    restyle(QStringLiteral("styleName"), true);
}

void UIComponent::setStyle(const QString& key, const QVariant& value)
{
    m_ownStyles.insert(key, value);
    restyle(key, style::inherits(key));
}

void UIComponent::clearStyle(const QString& key)
{
    if (m_ownStyles.remove(key))
        restyle(key, style::inherits(key));
}

void UIComponent::themeChanged()
{
    restyle(QString(), false);
}

void UIComponent::restyle(const QString& key, bool tree)
{
    m_stylesResolved = false;
    styleChanged(key);
    if (tree)
        for (UIComponent* c : childComponents())
            c->restyle(key, true);
}

QStringList UIComponent::typeChain() const
{
    return Theme::typeChain(metaObject());
}

const ComputedStyle& UIComponent::computedStyle() const
{
    if (!m_stylesResolved)
        resolveStyles();
    return m_computed;
}

void UIComponent::resolveStyles() const
{
    Stage* s = stage();
    const Theme& theme = s ? s->theme() : Theme::builtIn();
    const Theme::Match match = theme.match(metaObject(), m_styleName, s ? s->dpiClass() : Theme::kAnyDpi);
    // Global rule, then what the parent passes down, then the rules for this type and name, then own values.
    QVariantHash specified = match.global;
    if (const UIComponent* p = parentComponent()) {
        p->computedStyle();
        for (auto it = p->m_specified.cbegin(); it != p->m_specified.cend(); ++it)
            if (style::inherits(it.key()))
                specified.insert(it.key(), it.value());
    }
    specified.insert(match.rules);
    specified.insert(m_ownStyles);
    // The defaults lie beneath everything and are not passed down: a parent's default must not
    // hide the default of a child's own type.
    QVariantHash all = match.defaults;
    all.insert(specified);
    m_specified = std::move(specified);
    m_computed = ComputedStyle::from(std::move(all));
    m_stylesResolved = true;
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

UIComponent* UIComponent::createThemeSkin() const
{
    Stage* s = stage();
    const Theme::SkinFactory factory = s ? s->theme().skin(typeChain(), m_styleName, s->dpiClass()) : nullptr;
    return factory ? factory() : nullptr;
}

void UIComponent::listenToDeviceKeys(Stage::Layer layer)
{
    m_keyLayer = layer;
    registerKeys();
}

void UIComponent::registerKeys()
{
    Stage* s = stage();
    if (!m_keyLayer || !s)
        return;
    s->removeKeyHandler(this);
    s->pushKeyHandler(*m_keyLayer, this, [this](quint32 key) { return deviceKeyDown(key); });
}

QList<UIComponent*> UIComponent::childComponents() const
{
    // Through plain items (a Sprite holder) down to the nearest components.
    QList<UIComponent*> out;
    std::function<void(const QGraphicsItem*)> walk = [&](const QGraphicsItem* item) {
        for (QGraphicsItem* child : item->childItems()) {
            if (auto* c = qgraphicsitem_cast<UIComponent*>(child))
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
        if (auto* c = qgraphicsitem_cast<UIComponent*>(p))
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
    m_hfwWidth = NaN;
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
        if (root->scene()) // taken off the stage meanwhile: the pass runs when it comes back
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
    // A "creationComplete" listener may destroy this tree.
    const QPointer<UIComponent> self(this);
    guardCall("layout pass", [this, &self] {
        // What "creationComplete" listeners build or change belongs to this pass too: lay it out
        // before anyone sees it (and complete what they added), as long as the rounds settle.
        while (layoutRounds() && completeTree() && self && treeIsDirty()) {
        }
    });
    if (self)
        m_inPass = false;
}

bool UIComponent::layoutRounds()
{
    // A pass may dirty what it already visited (a child resized by its parent); repeat a few times.
    int round = 0;
    do {
        initializeTree();
        commitTree();
        measureTree();
        if (!parentComponent()) {
            Stage* s = stage();
            const qreal w =
                s && isSet(m_percentW) ? boundWidth(s->stageWidth() * m_percentW / 100) : preferredWidth();
            const qreal h = s && isSet(m_percentH) ? boundHeight(s->stageHeight() * m_percentH / 100)
                                                   : preferredHeightForWidth(w);
            setActualSize(w, h);
        }
        layoutTree();
    } while (treeIsDirty() && ++round < kMaxPassRounds);
    if (!treeIsDirty())
        return true;
    qWarning().noquote() << "layout pass of" << metaObject()->className() << objectName()
                         << "still invalid after" << kMaxPassRounds << "rounds; the rest waits";
    // The components are complete all the same; the rest waits for the next change.
    completeTree();
    return false;
}

bool UIComponent::treeIsDirty() const
{
    if (m_invalidProperties || m_invalidSize || m_invalidDisplay)
        return true;
    for (UIComponent* c : childComponents())
        if (c->treeIsDirty())
            return true;
    return false;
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
        // The parent may have laid this one out at its old size since it was dirtied (in the
        // round that dirtied it, from its own updateDisplayList): it lays out again.
        if (UIComponent* p = parentComponent())
            p->m_invalidDisplay = true;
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

bool UIComponent::completeTree()
{
    // Listeners run here: one may destroy a component the walk has yet to reach, or this one.
    const QPointer<UIComponent> self(this);
    QList<QPointer<UIComponent>> children;
    for (UIComponent* c : childComponents())
        children << c;
    bool completed = false;
    for (const QPointer<UIComponent>& c : std::as_const(children))
        if (c)
            completed |= c->completeTree();
    if (!self)
        return completed;
    if (!m_creationComplete && m_initialized) {
        m_creationComplete = true;
        dispatchEvent(CREATION_COMPLETE);
        completed = true;
    }
    return completed;
}

void UIComponent::updateDisplayList(qreal, qreal) {}

QVariant UIComponent::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemSceneChange:
        if (m_keyLayer)
            if (Stage* s = stage())
                s->removeKeyHandler(this);
        break;
    case ItemSceneHasChanged: {
        const bool on = value.value<QGraphicsScene*>() != nullptr;
        m_stylesResolved = false;
        if (on) {
            // Another stage: other rules, another DPI class.
            m_invalidSize = m_invalidDisplay = true;
            styleChanged(QString());
            scheduleValidation();
            registerKeys();
        }
        guardCall("stage change", [&] { dispatchEvent(on ? ADDED_TO_STAGE : REMOVED_FROM_STAGE); });
        break;
    }
    case ItemParentHasChanged:
        // New inherited values; and the new parent measures again (ItemChildAddedChange there).
        restyle(QString(), true);
        break;
    case ItemChildAddedChange:
    case ItemChildRemovedChange:
        // Also when a child is deleted: Qt tells the parent then too.
        invalidateSize();
        invalidateDisplayList();
        break;
    case ItemEnabledHasChanged:
        // Also when an ancestor changed: Qt passes the change down the tree.
        guardCall("enabled change", [this] { enabledChanged(); });
        invalidateDisplayList();
        break;
    default:
        break;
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

void UIComponent::ungrabMouseEvent(QEvent* event)
{
    m_pressed = false;
    QGraphicsWidget::ungrabMouseEvent(event);
}

void UIComponent::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

} // namespace rt
