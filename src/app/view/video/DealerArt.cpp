#include "DealerArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace DealerArt {

namespace {

// The client's palette (docs/ART.md), and the dealer's own colours listed there.
const QColor kNavy(0x0e2038);
const QColor kDeepNavy(0x0a1626);
const QColor kInk(0x111111);
const QColor kFeltDark(0x0b3d24);
const QColor kFelt(0x145236);
const QColor kFeltLight(0x1f6b47);
const QColor kGold(0xd8b45a);
const QColor kLightGold(0xe9c96b);
const QColor kPaleGold(0xffe08a);
const QColor kPlayerDark(0x1d3f8f);
const QColor kPlayer(0x3d64c4);
const QColor kBanker(0xd0021b);
const QColor kBankerLight(0xff4a3d);
const QColor kTie(0x34c46a);
const QColor kWhite(0xffffff);
const QColor kSkinLight(0xf6d3b8);
const QColor kSkin(0xeebf9c);
const QColor kSkinShade(0xd39a76);
const QColor kSkinLine(0xb9785a);
const QColor kHair(0x2b1d17);
const QColor kHairLight(0x4a3326);
const QColor kLips(0xc4575b);
const QColor kMouth(0x6e2227);
const QColor kBlush(0xf08f86);
const QColor kShirtShade(0xdde2ea);
const QColor kShirtLine(0xa9b1bf);
const QColor kWood(0x3a2518);

QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QPen pen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Table geometry.
constexpr qreal kRailTop = 186;
constexpr qreal kFeltTop = 194;
constexpr qreal kCardW = 60 * kCardScale;
constexpr qreal kCardH = 84 * 1.2 * kCardScale;
constexpr qreal kSlotTop = 218;
constexpr qreal kCardGap = 6;
const QRectF kPlayerBox(34, 209, 142, 70);
const QRectF kShoe(186, 197, 28, 17);
const QRectF kDiscard(188, 232, 24, 26);

// The dealer's shoulders; the arm's two lengths.
const QPointF kRightShoulder(130, 146);
const QPointF kLeftShoulder(270, 146);
constexpr qreal kUpperArm = 42;
// Wrist distances from the shoulder between which the arm goes from hanging to stretched.
constexpr qreal kNearReach = 60;
constexpr qreal kFarReach = 115;

QRectF mirrored(const QRectF& r)
{
    return QRectF(kSize.width() - r.right(), r.top(), r.width(), r.height());
}

QRectF areaBox(bool banker)
{
    return banker ? mirrored(kPlayerBox) : kPlayerBox;
}

void paintRoom(QPainter& p)
{
    QLinearGradient wall(0, 0, 0, kRailTop);
    wall.setColorAt(0, kNavy);
    wall.setColorAt(1, kDeepNavy);
    p.fillRect(QRectF(0, 0, kSize.width(), kRailTop + 2), wall);
    // Soft light behind the dealer and a few out-of-focus lamps of the room.
    QRadialGradient halo(QPointF(200, 96), 150);
    halo.setColorAt(0, withAlpha(kLightGold, 0.16));
    halo.setColorAt(1, withAlpha(kLightGold, 0));
    p.fillRect(QRectF(0, 0, kSize.width(), kRailTop), halo);
    const struct
    {
        qreal x, y, r, a;
    } lamps[] = {{38, 34, 22, 0.30},  {86, 92, 13, 0.20},  {344, 28, 26, 0.28},
                 {312, 98, 12, 0.18}, {24, 150, 16, 0.14}, {376, 146, 18, 0.16}};
    p.setPen(Qt::NoPen);
    for (const auto& l : lamps) {
        QRadialGradient g(QPointF(l.x, l.y), l.r);
        g.setColorAt(0, withAlpha(kPaleGold, l.a));
        g.setColorAt(0.55, withAlpha(kGold, l.a * 0.6));
        g.setColorAt(1, withAlpha(kGold, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(l.x, l.y), l.r, l.r);
    }
}

void paintBody(QPainter& p)
{
    // The shirt: shoulders and chest, down behind the table.
    QPainterPath torso;
    torso.moveTo(114, 200);
    torso.lineTo(113, 166);
    torso.cubicTo(112, 146, 120, 138, 142, 132);
    torso.cubicTo(160, 127, 176, 122, 186, 114);
    torso.lineTo(214, 114);
    torso.cubicTo(224, 122, 240, 127, 258, 132);
    torso.cubicTo(280, 138, 288, 146, 287, 166);
    torso.lineTo(286, 200);
    torso.closeSubpath();
    QLinearGradient shirt(0, 114, 0, 200);
    shirt.setColorAt(0, kWhite);
    shirt.setColorAt(1, kShirtShade);
    p.setPen(pen(kShirtLine, 1.2));
    p.setBrush(shirt);
    p.drawPath(torso);

    // The neck, with the chin's shadow.
    QPainterPath neck;
    neck.moveTo(188, 92);
    neck.lineTo(188, 118);
    neck.quadTo(200, 126, 212, 118);
    neck.lineTo(212, 92);
    neck.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    p.drawPath(neck);
    QLinearGradient chin(0, 96, 0, 110);
    chin.setColorAt(0, withAlpha(kSkinShade, 0.9));
    chin.setColorAt(1, withAlpha(kSkinShade, 0));
    p.setBrush(chin);
    p.drawRect(QRectF(188, 96, 24, 14));

    // The waistcoat: two panels leaving a V of shirt, gold piping, two buttons.
    for (int side = 0; side < 2; ++side) {
        QPainterPath vest;
        vest.moveTo(148, 131);
        vest.cubicTo(162, 128, 174, 124, 184, 119);
        vest.lineTo(200, 176);
        vest.lineTo(200, 200);
        vest.lineTo(118, 200);
        vest.lineTo(117, 170);
        vest.cubicTo(124, 160, 134, 146, 148, 131);
        vest.closeSubpath();
        p.save();
        if (side == 1) {
            p.translate(kSize.width(), 0);
            p.scale(-1, 1);
        }
        QLinearGradient cloth(110, 0, 200, 0);
        cloth.setColorAt(0, kInk);
        cloth.setColorAt(1, kDeepNavy);
        p.setBrush(cloth);
        p.setPen(pen(kGold, 1.4));
        p.drawPath(vest);
        p.restore();
    }
    p.setPen(pen(withAlpha(kLightGold, 0.9), 0.8));
    p.setBrush(kLightGold);
    p.drawEllipse(QPointF(200, 181), 2.2, 2.2);
    p.drawEllipse(QPointF(200, 192), 2.2, 2.2);
    // A small gold name badge.
    p.setPen(pen(kPaleGold, 0.6));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(228, 152, 22, 7), 1.5, 1.5);

    // Collar points and the bow tie.
    p.setPen(pen(kShirtLine, 1));
    p.setBrush(kWhite);
    QPainterPath collar;
    collar.moveTo(186, 112);
    collar.lineTo(198, 124);
    collar.lineTo(190, 130);
    collar.lineTo(183, 117);
    collar.closeSubpath();
    p.drawPath(collar);
    p.drawPath(QTransform(-1, 0, 0, 1, kSize.width(), 0).map(collar));
    QPainterPath bow;
    bow.moveTo(200, 124);
    bow.cubicTo(194, 117, 186, 117, 185, 124);
    bow.cubicTo(186, 131, 194, 131, 200, 124);
    bow.cubicTo(206, 117, 214, 117, 215, 124);
    bow.cubicTo(214, 131, 206, 131, 200, 124);
    p.setPen(pen(QColor(0x8a0010), 0.8));
    p.setBrush(kBanker);
    p.drawPath(bow);
    p.setBrush(QColor(0xa8021a));
    p.drawRoundedRect(QRectF(197, 121, 6, 6), 1.5, 1.5);
}

void paintCardBack(QPainter& p, const QRectF& r)
{
    p.setPen(pen(QColor(0x8a8f99), 0.6));
    p.setBrush(kWhite);
    p.drawRoundedRect(r, r.width() * 0.1, r.width() * 0.1);
    const qreal inset = r.width() * 0.1;
    p.setPen(Qt::NoPen);
    p.setBrush(kPlayerDark);
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), inset * 0.6, inset * 0.6);
    p.setPen(pen(withAlpha(kPlayer, 0.9), r.width() * 0.05));
    const QRectF in = r.adjusted(inset * 2, inset * 2, -inset * 2, -inset * 2);
    p.drawLine(in.topLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomLeft());
}

void paintTable(QPainter& p)
{
    // The padded rail on the dealer's side, then the felt under a spotlight.
    QLinearGradient rail(0, kRailTop, 0, kFeltTop);
    rail.setColorAt(0, QColor(0x5a3a26));
    rail.setColorAt(1, kWood);
    p.setPen(Qt::NoPen);
    p.setBrush(rail);
    p.drawRect(QRectF(0, kRailTop, kSize.width(), kFeltTop - kRailTop));
    QRadialGradient felt(QPointF(200, 236), 250);
    felt.setColorAt(0, kFeltLight);
    felt.setColorAt(0.5, kFelt);
    felt.setColorAt(1, kFeltDark);
    p.setBrush(felt);
    p.drawRect(QRectF(0, kFeltTop, kSize.width(), kSize.height() - kFeltTop));
    p.setPen(pen(kGold, 1.2));
    p.drawLine(QPointF(0, kFeltTop), QPointF(kSize.width(), kFeltTop));
    // A gold arc across the felt, as on a baccarat layout.
    p.setPen(pen(withAlpha(kGold, 0.45), 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-40, 200, 480, 190), 20 * 16, 140 * 16);

    // The two areas with their card places.
    for (int side = 0; side < 2; ++side) {
        const bool banker = side == 1;
        const QColor c = banker ? kBankerLight : kPlayer;
        p.setPen(pen(withAlpha(c, 0.9), 1.6));
        p.setBrush(withAlpha(c, 0.10));
        p.drawRoundedRect(areaBox(banker), 8, 8);
        p.setPen(QPen(withAlpha(kPaleGold, 0.35), 0.8, Qt::DashLine));
        p.setBrush(withAlpha(kFeltDark, 0.35));
        for (int n = 1; n <= 3; ++n)
            p.drawRoundedRect(slotRect(banker, n).adjusted(-1, -1, 1, 1), 3, 3);
    }

    // The shoe the cards come from, one card showing at its mouth.
    QPainterPath shoe;
    shoe.moveTo(kShoe.left(), kShoe.bottom());
    shoe.lineTo(kShoe.right(), kShoe.bottom());
    shoe.lineTo(kShoe.right() - 3, kShoe.top());
    shoe.lineTo(kShoe.left() + 3, kShoe.top());
    shoe.closeSubpath();
    p.setPen(pen(kGold, 1));
    p.setBrush(kDeepNavy);
    p.drawPath(shoe);
    paintCardBack(p, QRectF(kShoe.center().x() - 8, kShoe.top() + 5, 16, 10));
    // The discard tray.
    p.setPen(pen(kGold, 1));
    p.setBrush(withAlpha(kDeepNavy, 0.85));
    p.drawRoundedRect(kDiscard, 3, 3);
    p.setPen(pen(withAlpha(kGold, 0.5), 0.8));
    p.drawLine(QPointF(kDiscard.left() + 4, kDiscard.top() + 5),
               QPointF(kDiscard.right() - 4, kDiscard.top() + 5));
}

// The elbow of an arm from shoulder s to wrist w. Near the body the elbow hangs
// below the shoulder (the forearm points at the camera and looks short); reaching
// out, the arm straightens towards the wrist, the elbow kept a little outwards.
QPointF elbowFor(QPointF s, QPointF w, bool rightArm)
{
    const QPointF d = w - s;
    const qreal dist = std::hypot(d.x(), d.y());
    const qreal out = rightArm ? -1 : 1;
    const QPointF hanging = s + QPointF(out * 8, kUpperArm);
    if (dist < 1e-6)
        return hanging;
    const QPointF normal = QPointF(d.y(), -d.x()) / dist * (rightArm ? 1 : -1);
    const QPointF reaching = s + d * 0.46 + normal * 7;
    const qreal t = std::clamp((dist - kNearReach) / (kFarReach - kNearReach), 0.0, 1.0);
    const qreal eased = t * t * (3 - 2 * t);
    return hanging + (reaching - hanging) * eased;
}

// Farther from the dealer is nearer the camera: a hand low on the felt is drawn a little larger.
qreal handScale(QPointF wrist)
{
    return 0.92 + (wrist.y() - 200) / 300;
}

void paintSleeve(QPainter& p, QPointF shoulder, QPointF elbow, QPointF wrist)
{
    const qreal upper = 19;
    const qreal fore = 15;
    QPen outline(kShirtLine, 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen cloth(kWhite, 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Outline first, then the cloth, so the two parts join without a seam.
    outline.setWidthF(upper + 2);
    p.setPen(outline);
    p.drawLine(shoulder, elbow);
    outline.setWidthF(fore + 2);
    p.setPen(outline);
    p.drawLine(elbow, wrist);
    cloth.setWidthF(upper);
    p.setPen(cloth);
    p.drawLine(shoulder, elbow);
    cloth.setWidthF(fore);
    p.setPen(cloth);
    p.drawLine(elbow, wrist);
    // A fold of shade along the underside of the forearm.
    p.setPen(pen(withAlpha(kShirtShade, 0.9), 4));
    const QPointF fd = wrist - elbow;
    const qreal fl = std::max<qreal>(1, std::hypot(fd.x(), fd.y()));
    const QPointF normal(-fd.y() / fl, fd.x() / fl);
    p.drawLine(elbow + normal * 4, wrist + normal * 4 - fd / fl * 6);
    // The gold sleeve garter on the upper arm.
    const QPointF ud = elbow - shoulder;
    QPen garter(kGold, upper + 1, Qt::SolidLine, Qt::FlatCap);
    p.setPen(garter);
    p.drawLine(shoulder + ud * 0.42, shoulder + ud * 0.52);
    // The cuff with its link.
    const QPointF cuffA = wrist - fd / fl * 7;
    QPen cuff(kShirtLine, fore + 3, Qt::SolidLine, Qt::FlatCap);
    p.setPen(cuff);
    p.drawLine(cuffA, wrist);
    cuff.setColor(kWhite);
    cuff.setWidthF(fore + 1.5);
    p.setPen(cuff);
    p.drawLine(cuffA + fd / fl * 0.6, wrist - fd / fl * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse((cuffA + wrist) / 2 + normal * 4, 1.6, 1.6);
}

// One hand in its own frame: the wrist at the origin, fingers along +x; thumbSide is
// +1 or -1 (the side of +y or -y the thumb is on).
void paintHandShape(QPainter& p, const DealerHandPose& h, int thumbSide)
{
    const bool open = h.shape == DealerHandPose::Shape::Open;
    const qreal s = thumbSide;
    if (h.holds == DealerHandPose::Holds::Card) {
        paintCardBack(p, QRectF(16, -9, 24, 17).translated(0, s * 1.5));
    } else if (h.holds == DealerHandPose::Holds::Stack) {
        for (int i = 2; i >= 0; --i)
            paintCardBack(p, QRectF(14 + i * 1.4, -9 - i * 1.6, 24, 17));
    }
    // Fingers: four rounded strokes, a little fanned when the hand is open.
    const struct
    {
        qreal y, length;
    } fingers[] = {{-5.4, 11.5}, {-1.8, 13}, {1.8, 12.5}, {5.2, 10}};
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(pen(pass == 0 ? kSkinLine : (open ? kSkinLight : kSkin), pass == 0 ? 4.6 : 3.4));
        for (const auto& f : fingers) {
            const qreal y = f.y * s * (open ? 1.25 : 1);
            const QPointF base(12, y * 0.8);
            const QPointF tip(12 + f.length, y * (open ? 1.5 : 1.05));
            p.drawLine(base, tip);
        }
    }
    // Palm.
    QPainterPath palm;
    palm.addRoundedRect(QRectF(-1, -7.5, 16, 15), 6, 6);
    p.setPen(pen(kSkinLine, 0.8));
    p.setBrush(open ? kSkinLight : kSkin);
    p.drawPath(palm);
    if (open) {
        p.setPen(pen(withAlpha(kSkinShade, 0.9), 0.7));
        p.drawArc(QRectF(2, -5, 12, 10), (s > 0 ? 200 : 70) * 16, 90 * 16);
    } else {
        // Knuckle shading across the back of the hand.
        p.setPen(pen(withAlpha(kSkinShade, 0.8), 0.7));
        p.drawLine(QPointF(12.5, -5), QPointF(12.5, 5));
    }
    // Thumb.
    QPainterPath thumb;
    thumb.moveTo(3, 6.5 * s);
    thumb.quadTo(10, 11.5 * s, 17, 10 * s);
    p.setPen(pen(kSkinLine, 4.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(thumb);
    p.setPen(pen(open ? kSkinLight : kSkin, 3.6));
    p.drawPath(thumb);
}

void paintArm(QPainter& p, QPointF shoulder, const DealerHandPose& h, bool rightArm)
{
    const QPointF elbow = elbowFor(shoulder, h.wrist, rightArm);
    paintSleeve(p, shoulder, elbow, h.wrist);
    p.save();
    p.translate(h.wrist);
    p.rotate(h.angle);
    const qreal k = handScale(h.wrist);
    p.scale(k, k);
    // Palm down, the right hand's thumb is on the dealer's left: -y in the hand's frame.
    // Turned palm up, it changes side.
    const bool open = h.shape == DealerHandPose::Shape::Open;
    int thumbSide = rightArm ? -1 : 1;
    if (open)
        thumbSide = -thumbSide;
    paintHandShape(p, h, thumbSide);
    p.restore();
}

void paintGlow(QPainter& p, DealerPose::Area area, qreal strength)
{
    if (area == DealerPose::Area::None || strength <= 0)
        return;
    const bool tie = area == DealerPose::Area::Tie;
    const QColor c = tie ? kTie : area == DealerPose::Area::Banker ? kBankerLight : kPlayer;
    p.setBrush(Qt::NoBrush);
    for (int side = 0; side < 2; ++side) {
        const bool banker = side == 1;
        if (!tie && banker != (area == DealerPose::Area::Banker))
            continue;
        const QRectF box = areaBox(banker);
        for (int i = 4; i >= 1; --i) {
            p.setPen(pen(withAlpha(c, strength * 0.3), 2.5 * i));
            p.drawRoundedRect(box, 8, 8);
        }
        p.setPen(pen(withAlpha(c.lighter(140), strength), 2.2));
        p.drawRoundedRect(box, 8, 8);
        p.setPen(pen(withAlpha(kPaleGold, strength * 0.8), 0.8));
        p.drawRoundedRect(box, 8, 8);
    }
}

} // namespace

QRectF slotRect(bool banker, int n)
{
    // Player side, left to right: the third card across, then the first and second.
    const qreal thirdW = kCardH;
    const qreal total = thirdW + kCardGap + kCardW + kCardGap + kCardW;
    const qreal left = kPlayerBox.left() + (kPlayerBox.width() - total) / 2;
    QRectF r;
    switch (n) {
    case 3:
        r = QRectF(left, kSlotTop + (kCardH - kCardW) / 2, kCardH, kCardW);
        break;
    case 1:
        r = QRectF(left + thirdW + kCardGap, kSlotTop, kCardW, kCardH);
        break;
    default:
        r = QRectF(left + thirdW + kCardGap + kCardW + kCardGap, kSlotTop, kCardW, kCardH);
        break;
    }
    if (!banker)
        return r;
    // The banker's side mirrors it, but reads z1, z2, z3 from left to right.
    const int mirror = n == 1 ? 2 : n == 2 ? 1 : 3;
    return mirrored(slotRect(false, mirror));
}

QPointF shoePoint()
{
    return QPointF(kShoe.center().x(), kShoe.top() + 8);
}

QPointF discardPoint()
{
    return kDiscard.center();
}

QPointF sideCentre(bool banker)
{
    return QRectF(slotRect(banker, 1)).united(slotRect(banker, 2)).united(slotRect(banker, 3)).center();
}

DealerPose restPose()
{
    DealerPose pose;
    pose.right.wrist = QPointF(163, 210);
    pose.right.angle = 18;
    pose.left.wrist = QPointF(237, 210);
    pose.left.angle = 162;
    return pose;
}

void paintScene(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintRoom(p);
    paintBody(p);
    paintTable(p);
    p.restore();
}

void paintHead(QPainter& p, const DealerFaceState& face)
{
    const qreal joy = std::clamp(face.joy, 0.0, 1.0);
    const qreal blink = std::clamp(face.blink, 0.0, 1.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A laugh tilts the head a little.
    p.translate(200, 104);
    p.rotate(-4 * joy);
    p.translate(-200, -104);

    // Hair behind the head: a bun and the back of the head.
    p.setPen(Qt::NoPen);
    p.setBrush(kHair);
    p.drawEllipse(QPointF(200, 31), 15, 12);
    p.drawEllipse(QPointF(200, 66), 32, 36);
    // Ears with gold studs.
    p.setBrush(kSkin);
    p.setPen(pen(kSkinLine, 0.8));
    p.drawEllipse(QPointF(172, 74), 5, 8);
    p.drawEllipse(QPointF(228, 74), 5, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kLightGold);
    p.drawEllipse(QPointF(172, 83), 1.8, 1.8);
    p.drawEllipse(QPointF(228, 83), 1.8, 1.8);
    // Face.
    QPainterPath faceShape;
    faceShape.moveTo(200, 40);
    faceShape.cubicTo(217, 40, 227, 52, 227, 70);
    faceShape.cubicTo(227, 88, 214, 102, 200, 102);
    faceShape.cubicTo(186, 102, 173, 88, 173, 70);
    faceShape.cubicTo(173, 52, 183, 40, 200, 40);
    QRadialGradient skin(QPointF(194, 64), 40);
    skin.setColorAt(0, kSkinLight);
    skin.setColorAt(1, kSkin);
    p.setPen(pen(kSkinLine, 0.9));
    p.setBrush(skin);
    p.drawPath(faceShape);
    // Hair in front: a side parting with a soft sweep over the forehead.
    QPainterPath fringe;
    fringe.moveTo(171, 74);
    fringe.cubicTo(166, 48, 184, 32, 202, 33);
    fringe.cubicTo(220, 33, 234, 46, 229, 74);
    fringe.cubicTo(226, 60, 220, 52, 212, 49);
    fringe.cubicTo(200, 56, 186, 56, 176, 56);
    fringe.cubicTo(174, 62, 173, 68, 171, 74);
    fringe.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kHair);
    p.drawPath(fringe);
    p.setPen(pen(withAlpha(kHairLight, 0.9), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath shine;
    shine.moveTo(184, 42);
    shine.quadTo(196, 37, 208, 40);
    p.drawPath(shine);

    // Cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kBlush, 0.35 + 0.2 * joy));
    p.drawEllipse(QPointF(184, 84), 5.5, 3.2);
    p.drawEllipse(QPointF(216, 84), 5.5, 3.2);

    // Eyebrows, raised by a laugh.
    p.setPen(pen(kHair, 1.8));
    p.setBrush(Qt::NoBrush);
    for (int side = -1; side <= 1; side += 2) {
        const qreal cx = 200 + side * 11;
        QPainterPath brow;
        brow.moveTo(cx - 5.5, 64 - joy * 2);
        brow.quadTo(cx, 60.5 - joy * 3, cx + 5.5, 63.5 - joy * 2);
        p.drawPath(brow);
    }

    // Eyes: open, closing in a blink, or happy arcs in a laugh.
    const qreal closed = std::max(blink, std::clamp((joy - 0.35) / 0.4, 0.0, 1.0));
    for (int side = -1; side <= 1; side += 2) {
        const QPointF c(200 + side * 11, 72);
        if (closed < 0.85) {
            const qreal ry = 4.3 * (1 - closed);
            p.setPen(Qt::NoPen);
            p.setBrush(kHair);
            p.drawEllipse(c, 3.3, ry);
            if (ry > 2) {
                p.setBrush(kWhite);
                p.drawEllipse(c + QPointF(1.1, -1.4), 1.1, 1.1);
            }
            // Lashes at the outer corner.
            p.setPen(pen(kHair, 1));
            p.drawLine(c + QPointF(side * 3, -ry * 0.6), c + QPointF(side * 5, -ry * 0.9 - 0.6));
        } else if (joy > blink) {
            QPainterPath arc;
            arc.moveTo(c + QPointF(-4, 1.5));
            arc.quadTo(c + QPointF(0, -4), c + QPointF(4, 1.5));
            p.setPen(pen(kHair, 1.7));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
        } else {
            QPainterPath lid;
            lid.moveTo(c + QPointF(-4, -0.5));
            lid.quadTo(c + QPointF(0, 3), c + QPointF(4, -0.5));
            p.setPen(pen(kHair, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(lid);
        }
    }

    // Nose.
    p.setPen(pen(kSkinShade, 1.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(199, 76);
    nose.quadTo(202.5, 81, 198.5, 82.5);
    p.drawPath(nose);

    // Mouth: a closed smile that opens into a laugh.
    const qreal open = joy;
    QPainterPath mouth;
    mouth.moveTo(191, 88);
    mouth.quadTo(200, 91 + open, 209, 88);
    mouth.quadTo(200, 94 + open * 8, 191, 88);
    if (open > 0.05) {
        p.setPen(pen(kLips, 1.2));
        p.setBrush(kMouth);
        p.drawPath(mouth);
        p.save();
        p.setClipPath(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawRect(QRectF(190, 86, 20, 3.6 + open * 0.8));
        p.setBrush(QColor(0xd36a6f));
        p.drawEllipse(QPointF(200, 96 + open * 3), 5, 3);
        p.restore();
    } else {
        QPainterPath smile;
        smile.moveTo(191.5, 88);
        smile.quadTo(200, 94, 208.5, 88);
        p.setPen(pen(kLips, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
    }
    p.restore();
}

void paintHands(QPainter& p, const DealerPose& pose)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintGlow(p, pose.glowArea, pose.glow);
    paintArm(p, kRightShoulder, pose.right, true);
    paintArm(p, kLeftShoulder, pose.left, false);
    p.restore();
}

} // namespace DealerArt
