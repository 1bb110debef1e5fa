#pragma once
// A screen shown by a ViewNavigator. It fills the navigator. Events:
// "viewActivate" when it becomes the navigator's view (its transition done),
// "viewDeactivate" when another replaces it, and the device keys while it is
// active: "backKeyPressed" and "menuKeyPressed" (KeyboardEvents; a listener
// that handles the key calls preventDefault). Override the hooks or listen.
// viewMenuItems are the options menu's items while this view is active. The
// view owns them as their QObject parent (the menu shows them as its children
// for a while and gives them back), so they go with the view.

#include "Group.h"

#include <QPointer>

namespace rt {

class ViewMenuItem;
class ViewNavigator;

class View : public Group
{
    Q_OBJECT
public:
    static inline const QString VIEW_ACTIVATE = QStringLiteral("viewActivate");
    static inline const QString VIEW_DEACTIVATE = QStringLiteral("viewDeactivate");
    static inline const QString BACK_KEY_PRESSED = QStringLiteral("backKeyPressed");
    static inline const QString MENU_KEY_PRESSED = QStringLiteral("menuKeyPressed");

    explicit View(QGraphicsItem* parent = nullptr);
    ~View() override;

    ViewNavigator* navigator() const { return m_navigator; }
    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // Takes ownership of the items; items of an earlier list that are not in this one are destroyed.
    void setViewMenuItems(const QList<ViewMenuItem*>& items);
    QList<ViewMenuItem*> viewMenuItems() const;

    // Returns true when the view handled the key (the default: when a listener prevented it).
    virtual bool backKeyPressed();
    virtual bool menuKeyPressed();

private:
    friend class ViewNavigator;
    ViewNavigator* m_navigator = nullptr;
    QString m_title;
    QList<QPointer<ViewMenuItem>> m_menuItems;
};

} // namespace rt
