#pragma once
// The skin of the options menu: a panel with a rounded light-blue gradient and
// a blue rim, resting on the bottom edge of the stage, holding the items up to
// three a row (six in landscape); the items of a row share its width equally
// (a shorter last row spreads over it) and every row is as high as the
// tallest item. The motion is the menu's own: opening slides the panel up by
// half its height in 150 ms (a quintic ease-out) while it fades in (a cubic
// ease-in-out), closing runs back in 100 ms, and a change of mind plays the
// running motion back. A disabled menu is dimmed to half, in portrait and
// landscape alike. The frame's inset and the gaps between the
// items come from the theme per DPI class ("chromeInset", paddings, gaps).
// The skin measures 200 high whatever its items need; the menu lays the panel
// out as tall as its rows are at the menu's width.

#include "runtime/ui/ViewMenuSkin.h"

class ViewMeunSkin : public rt::ViewMenuSkin
{
    Q_OBJECT
public:
    // Style key: how far the panel's background lies inside its top edge.
    static inline const QString CHROME_INSET = QStringLiteral("chromeInset");
    static constexpr qreal kDisabledAlpha = 0.5;
    static constexpr QRgb kFillTop = 0xE2E7F3;
    static constexpr QRgb kFillBottom = 0xB5C2E1;
    static constexpr QRgb kStroke = 0x96AAD3;
    static constexpr qreal kStrokePx = 2;
    static constexpr qreal kCornerRadius = 10;
    static constexpr qreal kMeasuredHeightPx = 200;

    explicit ViewMeunSkin(QGraphicsItem* parent = nullptr);
    ~ViewMeunSkin() override;

    // The skin's own alpha in a state: half in the disabled states.
    static qreal stateAlpha(const QString& state);

protected:
    void measure() override;
    qreal measureHeightForWidth(qreal w) const override;
    void updateDisplayList(qreal w, qreal h) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // Rows and the height of each at width w.
    std::pair<int, qreal> rowsAt(qreal w) const;
    qreal cellWidth(qreal w, int itemsInRow) const;
};
