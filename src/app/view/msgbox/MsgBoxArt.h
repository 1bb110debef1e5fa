#pragma once
// The art file of the message box: its six icons and the button-row bar.

#include <QString>

inline const QString MSGBOX_ART = QStringLiteral(":/art/msgbox.svg");
