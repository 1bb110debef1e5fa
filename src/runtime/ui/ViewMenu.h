#pragma once
// The options menu host on the stage's menu layer: a panel resting on the
// bottom edge of the stage holding the items in a grid of up to
// kMaxColumns columns. viewMenuOpen opens and closes it (the panel slides up
// and fades in over kOpenMs, out over kCloseMs). While open it closes on a tap
// on an item (after the item's own "click" listeners), a tap outside the panel
// and the BACK or MENU key. Dispatches "viewMenuOpenChange" on every change.
// The items belong to the view that lists them; the menu only shows them.
// Panel look by styles: "backgroundColor", "borderColor", "cornerRadius".

#include "UIComponent.h"

#include <memory>

namespace rt {

class TileGroup;
class Tween;
class ViewMenuItem;

class ViewMenu : public UIComponent
{
    Q_OBJECT
public:
    static inline const QString OPEN_CHANGE = QStringLiteral("viewMenuOpenChange");
    static constexpr int kMaxColumns = 3;
    static constexpr qint64 kOpenMs = 150;
    static constexpr qint64 kCloseMs = 100;

    explicit ViewMenu(QGraphicsItem* parent = nullptr);
    ~ViewMenu() override;
    QStringList typeChain() const override;

    void setItems(const QList<ViewMenuItem*>& items);
    QList<ViewMenuItem*> items() const;
    bool viewMenuOpen() const { return m_open; }
    void setViewMenuOpen(bool open);
    UIComponent* panel() const;

    bool handleKey(quint32 keyCode);

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void registerKeys();
    void detachItems();
    void animate(bool opening);

    bool m_open = false;
    TileGroup* m_panel = nullptr;
    QList<QPointer<ViewMenuItem>> m_items;
    std::unique_ptr<Tween> m_tween;
};

} // namespace rt
