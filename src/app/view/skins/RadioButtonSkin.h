#pragma once
// The radio-button skin: the radio circle at the start of the row with the
// label 2 px after it, both centred across the row; a selection mark over the
// circle, tinted with the "symbolColor" style; a disc in the "chromeColor"
// style 1 px inside the circle beneath it. The host radio button takes the
// touches over the whole row.
// The circle is raised or pressed; the mark shows the selection in every
// selected state. Art is drawn for DPI 160 and shown "artScale" times larger.
// The radio buttons of one pop-up or screen are one label size group: where one
// label must be drawn smaller to fit, all are drawn at that size.

#include "ButtonSkinBase.h"

namespace rt {
class MovieClip;
}

class RadioButtonSkin : public ButtonSkinBase
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/radio.svg");

    struct Art
    {
        QString circle;
        QString mark;
        bool operator==(const Art&) const = default;
    };
    // The circle and mark symbols a state shows.
    static Art artFor(const QString& state);

    explicit RadioButtonSkin(QGraphicsItem* parent = nullptr);
    ~RadioButtonSkin() override;

    rt::MovieClip* circle() const { return m_circle; }
    rt::MovieClip* symbolIcon() const { return m_mark; }

protected:
    void createChildren() override;
    void commitCurrentState() override;
    void layoutContents(qreal w, qreal h) override;
    void drawBackground(QPainter* painter, qreal w, qreal h) override;
    void styleChanged(const QString& key) override;

private:
    void tintMark();

    rt::MovieClip* m_circle = nullptr; // the skin's icon
    rt::MovieClip* m_mark = nullptr;   // a child, above the circle
};
