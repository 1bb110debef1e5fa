/*
 * Decides login form behaviour from plain values, so the screen only has to carry out the results.
 */
#include "LoginRules.h"

LoginRules::Restored LoginRules::restore(const QVariant& storedName, const QVariant& storedSelected)
{
    Restored form;
    // A value that is not text (a damaged store) counts as no name.
    const QString name = storedName.typeId() == QMetaType::QString ? storedName.toString() : QString();
    if (!name.isEmpty()) {
        form.name = name;
        form.remember = true;
    } else if (!storedSelected.isValid() || storedSelected.isNull()) {
        // With no usable name, a stored "selected" of either value leaves the box unticked; only
        // an absent one ticks it.
        form.remember = true;
    }
    // A restored name leaves only the password to type.
    form.focusPassword = !form.name.isEmpty();
    return form;
}

LoginRules::EnterAction LoginRules::enterAction(const QString& name, const QString& password)
{
    if (name.isEmpty())
        return EnterAction::FocusName;
    if (password.isEmpty())
        return EnterAction::FocusPassword;
    return EnterAction::Login;
}

QString LoginRules::storedName(const QString& userName, bool remember)
{
    return remember ? userName : QString(QLatin1String(""));
}
