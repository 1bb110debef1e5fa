#pragma once
// One table's tile: a button picture (the normal one, and the pressed one while
// pressed or hovered) about 160 x 118, the game name `name_txt` in black on the
// plate at the lower left, and the table letter `label_mc` on its socket at the
// lower right, a 16-frame clip labelled "A" to "P". Art: desklist.svg.

#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
} // namespace rt

class DeskListTileMC : public rt::Sprite
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/desklist.svg");
    static constexpr int kLetters = 16;

    explicit DeskListTileMC(QGraphicsItem* parent = nullptr);
    ~DeskListTileMC() override;

    // The letter of frame n (1 = "A").
    void setLabelIndex(double n);
    void setGameName(const QString& name);
    // The current letter.
    QString label() const;
    bool isPressedLook() const;

    rt::TextField* name_txt;
    rt::MovieClip* label_mc;

private:
    class Button;
    Button* m_button;
};
