#pragma once
// The login screen's rules on the remembered user name, the Enter key and what a
// login stores, apart from the screen. Nothing is trimmed: blanks count as text.

#include <QString>
#include <QVariant>

class LoginRules
{
public:
    // The form as the stored "userName" and "selected" leave it at start.
    struct Restored
    {
        QString name;
        bool remember = false;
        bool focusPassword = false;
    };
    // A stored non-empty name fills the field and ticks the box; otherwise the box
    // is ticked only while "selected" has never been stored.
    static Restored restore(const QVariant& storedName, const QVariant& storedSelected);

    enum class EnterAction { FocusName, FocusPassword, Login };
    // Enter fills the form in order: an empty name first, then an empty password.
    static EnterAction enterAction(const QString& name, const QString& password);

    // The "userName" a login stores: the name while the box is ticked, else "".
    static QString storedName(const QString& userName, bool remember);

    LoginRules() = delete;
};
