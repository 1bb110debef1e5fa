#pragma once
// The art file of the push-button faces (okButton, cancelButton, btn3).

#include <QString>

namespace assets {
inline const QString FACE_ART = QStringLiteral(":/art/buttons.svg");
} // namespace assets
