#pragma once
// The device's home button, 55 x 56 with transparency: a round dark button with
// a light rounded-square outline. The iOS exit dialog shows it between its texts.

#include "runtime/display/MovieClip.h"

class HomeIcon : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/homeicon.svg");

    explicit HomeIcon(QGraphicsItem* parent = nullptr);
    ~HomeIcon() override;
};
