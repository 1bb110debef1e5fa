/*
 * Keeps the spokes as computed lines and turns them with a chain of single tasks on the shared
 * clock. Size, colour and rotation changes all end in drawSpinner, which recomputes the lines and
 * asks for a repaint; paint only strokes what is stored. A restart begins a new tick schedule but
 * keeps the current angle, so the pattern carries on from where it stood.
 */
#include "MyBusyIndicator.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/display/Stage.h"
#include "runtime/ui/StyleKeys.h"

#include <QGraphicsScene>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
// Matched by index with the angles below. Spoke 0 is the faintest, at 300 degrees, and spoke 11 is
// solid, at 270, which is the top because y points down; the opacity therefore rises clockwise.
constexpr double kSpokeOpacity[12] = {0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50, 0.60, 0.70, 0.80, 0.90, 1.00};
constexpr int kSpokeAngle[12] = {300, 330, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270};
constexpr double kStepDegrees = 30;
constexpr double kOwnAlpha = 0.6;
} // namespace

MyBusyIndicator::MyBusyIndicator(QGraphicsItem* parent)
    : rt::UIComponent(parent), m_oldUnscaledWidth(std::numeric_limits<double>::quiet_NaN()),
      m_oldUnscaledHeight(std::numeric_limits<double>::quiet_NaN())
{
    setOpacity(kOwnAlpha);
    setAcceptedMouseButtons(Qt::NoButton);
    setMinWidth(DEFAULT_MINIMUM_SIZE);
    setMinHeight(DEFAULT_MINIMUM_SIZE);
    addEventListener(ADDED_TO_STAGE, this, [this](rt::Event&) {
        // canRotate reads the stored flag, which starts false, so it has to be worked out first.
        computeEffectiveVisibility();
        if (canRotate())
            startRotation();
    });
    addEventListener(REMOVED_FROM_STAGE, this, [this](rt::Event&) { stopRotation(); });
}

MyBusyIndicator::~MyBusyIndicator()
{
    // The pending tick holds a pointer to this object, so it is cancelled here.
    stopRotation();
}

double MyBusyIndicator::applicationDPIValue() const
{
    const int dpi = applicationDPI();
    return dpi ? double(dpi) : std::numeric_limits<double>::quiet_NaN();
}

double MyBusyIndicator::calculateSpinnerDiameter(double width, double height)
{
    double d = std::min(width, height);
    d = std::max(d, DEFAULT_MINIMUM_SIZE);
    // Makes a whole diameter even, so that the radius is whole too: 33 x 40 gives 32, and 10 x 10
    // is first raised to 20.
    if (std::fmod(d, 2) != 0)
        d -= 1;
    return d;
}

void MyBusyIndicator::computeEffectiveVisibility()
{
    // Own flag only: hiding an ancestor leaves the spinner running.
    m_effectiveVisibility = parentItem() ? isVisibleTo(parentItem()) : isVisible();
}

bool MyBusyIndicator::canRotate() const
{
    return m_effectiveVisibility && scene() != nullptr;
}

void MyBusyIndicator::commitProperties()
{
    // The flag starts true, so the first pass settles the rotation state even if visibility never
    // changed.
    if (m_effectiveVisibilityChanged) {
        computeEffectiveVisibility();
        if (canRotate())
            startRotation();
        else
            stopRotation();
        m_effectiveVisibilityChanged = false;
    }
}

void MyBusyIndicator::measure()
{
    const rt::ComputedStyle& s = computedStyle();
    const QVariant w = s.value(rt::style::measuredDefaultWidth);
    const QVariant h = s.value(rt::style::measuredDefaultHeight);
    setMeasuredSize(w.isValid() ? w.toDouble() : DEFAULT_MINIMUM_SIZE,
                    h.isValid() ? h.toDouble() : DEFAULT_MINIMUM_SIZE);
}

void MyBusyIndicator::updateDisplayList(qreal w, qreal h)
{
    // The old sizes start as NaN, which is unequal to everything, so the first layout draws; later
    // passes at the same size do nothing.
    if (w != m_oldUnscaledWidth || h != m_oldUnscaledHeight) {
        updateSpinner(calculateSpinnerDiameter(w, h));
        m_oldUnscaledWidth = w;
        m_oldUnscaledHeight = h;
    }
}

void MyBusyIndicator::styleChanged(const QString& name)
{
    rt::UIComponent::styleChanged(name);
    // An empty name or "styleName" can stand for a change of several styles, so both the interval
    // and the colour are refreshed.
    const bool all = name.isEmpty() || name == QLatin1String("styleName");
    if ((all || name == ROTATION_INTERVAL) && isRotating()) {
        // startRotation returns early while running, so the timer must stop before a new interval
        // is read.
        stopRotation();
        startRotation();
    }
    if (all || name == rt::style::symbolColor)
        updateSpinner(m_spinnerDiameter);
}

QVariant MyBusyIndicator::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemVisibleHasChanged) {
        // Only marked here; commitProperties does the starting or stopping.
        m_effectiveVisibilityChanged = true;
        invalidateProperties();
    }
    return rt::UIComponent::itemChange(change, value);
}

void MyBusyIndicator::updateSpinner(double diameter)
{
    const bool wasRotating = isRotating();
    if (wasRotating)
        stopRotation();
    m_spinnerDiameter = int(diameter);
    // Drops the alpha byte, since paint gives each spoke its own opacity.
    m_spokeColor = computedStyle().symbolColor.rgb() & 0xFFFFFF;
    drawSpinner();
    if (wasRotating)
        startRotation();
}

void MyBusyIndicator::drawSpinner()
{
    const double d = m_spinnerDiameter;
    const int r = int(d / 2);
    const double L = d / 3.7;
    const double T = (d - 2 * L) / 5;
    // Half the stroke width. Both ends are pulled in by it so that the round caps finish at r and
    // r - L: for a diameter of 26, L is about 7.03 and T 2.39, and the line runs from 11.81 to
    // 7.17 from the centre.
    const double E = T / 2;
    const double P = 0;
    m_thickness = T;
    for (int i = 0; i < 12; ++i) {
        // May pass 360, for example 330 + 300 = 630, which is harmless to sine and cosine.
        const int angle = int(m_currentRotation + kSpokeAngle[i]);
        const double a = angle * RADIANS_PER_DEGREE;
        const double outer = r - E - P;
        const double inner = r - L + E - P;
        m_spokes[size_t(i)] = {QLineF(r + outer * std::cos(a), r + outer * std::sin(a),
                                      r + inner * std::cos(a), r + inner * std::sin(a)),
                               kSpokeOpacity[i]};
    }
    ++m_drawCount;
    update();
}

void MyBusyIndicator::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The diameter is 0 until a layout has set it.
    if (m_spinnerDiameter <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const Spoke& s : m_spokes) {
        QColor c = QColor::fromRgb(m_spokeColor);
        c.setAlphaF(s.opacity);
        painter->setPen(QPen(c, m_thickness, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter->drawLine(s.line);
    }
    painter->restore();
}

void MyBusyIndicator::startRotation()
{
    if (m_rotating)
        return;
    const QVariant style = getStyle(ROTATION_INTERVAL);
    bool ok = false;
    double interval = style.isValid() ? style.toDouble(&ok) : 0;
    // ok stays false when the style is unset or not a number, so those cases and NaN take the
    // default. Low values, including 0 and negatives, are raised to the minimum instead.
    if (!ok || std::isnan(interval))
        interval = DEFAULT_ROTATION_INTERVAL;
    if (interval < kMinRotationIntervalMs)
        interval = kMinRotationIntervalMs;
    m_intervalMs = interval;
    m_rotating = true;
    m_timerStartMs = rt::Clock::current().now();
    m_ticks = 0;
    scheduleTick();
}

// At 16.6 ms the ticks fall due 17, 33, 50 and 66 ms after the start, so rounding errors do not
// add up.
void MyBusyIndicator::scheduleTick()
{
    // Fractional intervals (16.6 ms) are kept on average by timing every tick from the start.
    const qint64 due = m_timerStartMs + qint64(std::llround((m_ticks + 1) * m_intervalMs));
    m_task = rt::Clock::current().schedule(due - rt::Clock::current().now(), this, [this] {
        // This task has already run, so its id is dropped before scheduleTick stores the next one;
        // stopRotation then cancels only a pending tick.
        m_task = 0;
        ++m_ticks;
        scheduleTick();
        timerHandler();
    });
}

void MyBusyIndicator::stopRotation()
{
    if (m_task)
        rt::Clock::current().cancel(m_task);
    m_task = 0;
    m_rotating = false;
}

void MyBusyIndicator::timerHandler()
{
    m_currentRotation += kStepDegrees;
    // Steps of 30 reach exactly 360, so going back to 0 after 330 loses no angle.
    if (m_currentRotation >= 360)
        m_currentRotation = 0;
    drawSpinner();
}
