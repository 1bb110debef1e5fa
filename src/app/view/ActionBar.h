#pragma once
// The art of the title bar, 320 by 24 units: the backdrop with its icons, the
// user name (yellow), the balance and the shoe-hand number as plain texts, and
// the setup button that opens the options menu (shown pressed while held).
// TitleBar scales it to the screen width. Main thread only.

#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
} // namespace rt

class ActionBar : public rt::Sprite
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/actionbar.svg");
    static constexpr QSizeF kSize{320, 24};

    explicit ActionBar(QGraphicsItem* parent = nullptr);
    ~ActionBar() override;

    void setUserName(const QString& text);
    void setPoint(const QString& text);
    void setRound(const QString& text);

    rt::TextField* user_txt;
    rt::TextField* point_txt;
    rt::TextField* round_txt;
    rt::MovieClip* setup_btn;

protected:
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
};
