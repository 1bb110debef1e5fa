#pragma once
// The options menu host on the stage's menu layer. It covers the stage while
// open and shows the items of the active view in its skin (ViewMenuSkin, or
// the class a theme skin rule for "ViewMenu" names), which rests on the bottom
// edge of the stage. viewMenuOpen opens and closes it; the skin moves in and
// out. While open it closes on a tap on an item (after the item's own "click"
// listeners), a tap outside the panel and the BACK or MENU key. Dispatches
// "viewMenuOpenChange" on every change. The items belong to the view that
// lists them; the menu only shows them.

#include "UIComponent.h"

namespace rt {

class ViewMenuItem;
class ViewMenuSkin;

class ViewMenu : public UIComponent
{
    Q_OBJECT
public:
    static inline const QString OPEN_CHANGE = QStringLiteral("viewMenuOpenChange");

    explicit ViewMenu(QGraphicsItem* parent = nullptr);
    ~ViewMenu() override;

    void setItems(const QList<ViewMenuItem*>& items);
    QList<ViewMenuItem*> items() const;
    bool viewMenuOpen() const { return m_open; }
    void setViewMenuOpen(bool open);
    ViewMenuSkin* skin() const { return m_skin; }
    // The skin state for the open flag, the enabled flag and the stage's orientation.
    QString currentSkinState() const;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;
    void enabledChanged() override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    bool deviceKeyDown(quint32 keyCode) override;

private:
    void makeSkin();
    void detachItems();
    void showItems();

    bool m_open = false;
    ViewMenuSkin* m_skin = nullptr; // a child
    QList<QPointer<ViewMenuItem>> m_items;
};

} // namespace rt
