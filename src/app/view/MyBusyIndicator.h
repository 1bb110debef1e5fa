#pragma once
// The waiting spinner: twelve spokes of rising opacity whose pattern turns 30
// degrees clockwise on each tick. It runs only while it is on a stage and its
// own visible flag is set (hiding an ancestor does not stop it), and stops the
// moment it leaves the stage. Styles: "rotationInterval" (ms between ticks,
// default 50, never below 16.6) and "symbolColor" (the spokes' RGB colour,
// black when unset). It measures the "measuredDefaultWidth/Height" the theme
// gives it per DPI class (ThemeDefaults: 26, 40 or 52 px for 160, 240 and
// 320), else 20. The whole spinner is drawn at 60 % opacity.

#include "runtime/core/Clock.h"
#include "runtime/ui/UIComponent.h"

#include <QColor>
#include <QLineF>

#include <array>

class MyBusyIndicator : public rt::UIComponent
{
    Q_OBJECT
public:
    static constexpr double DEFAULT_ROTATION_INTERVAL = 50;
    static constexpr double DEFAULT_MINIMUM_SIZE = 20;
    static constexpr double kMinRotationIntervalMs = 16.6;
    static constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180;
    static inline const QString ROTATION_INTERVAL = QStringLiteral("rotationInterval");

    explicit MyBusyIndicator(QGraphicsItem* parent = nullptr);
    ~MyBusyIndicator() override;

    double applicationDPIValue() const;
    bool isRotating() const { return m_rotating; }
    double currentRotation() const { return m_currentRotation; }
    int spinnerDiameter() const { return m_spinnerDiameter; }
    QRgb spokeColor() const { return m_spokeColor; }
    // The interval of the running timer in ms (0 while stopped).
    double rotationIntervalMs() const { return m_rotating ? m_intervalMs : 0; }
    int drawCount() const { return m_drawCount; }

    static double calculateSpinnerDiameter(double width, double height);

    struct Spoke
    {
        QLineF line;
        double opacity;
    };
    const std::array<Spoke, 12>& spokes() const { return m_spokes; }
    double spokeThickness() const { return m_thickness; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;
    void styleChanged(const QString& name) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void updateSpinner(double diameter);
    void drawSpinner();
    void startRotation();
    void stopRotation();
    void scheduleTick();
    void timerHandler();
    bool canRotate() const;
    void computeEffectiveVisibility();

    bool m_effectiveVisibility = false;
    bool m_effectiveVisibilityChanged = true;
    int m_spinnerDiameter = 0;
    QRgb m_spokeColor = 0;
    bool m_rotating = false;
    double m_intervalMs = DEFAULT_ROTATION_INTERVAL;
    qint64 m_timerStartMs = 0;
    qint64 m_ticks = 0;
    rt::Clock::TaskId m_task = 0;
    double m_oldUnscaledWidth;
    double m_oldUnscaledHeight;
    double m_currentRotation = 0;
    std::array<Spoke, 12> m_spokes{};
    double m_thickness = 0;
    int m_drawCount = 0;
};
