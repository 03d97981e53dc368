// Small drawing helpers shared by the picture painters: fonts, outlined text, textures, shapes.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace pw::art {

// A reproducible pseudo-random sequence, so textures look the same on every run.
class Grain {
public:
    explicit Grain(std::uint32_t seed) : m_state(seed ? seed : 1u) {}
    double next();  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t m_state;
};

enum class Face { Serif, Sans, Script, Display };
// A font of the given family kind and pixel size, with fallbacks for machines that lack the first choice.
QFont font(Face face, qreal pixelSize, bool bold = true, bool italic = false);

// A linear gradient along a line with the given stops.
QLinearGradient ramp(const QLineF& along, const QGradientStops& stops);
// Fills a path, with an outline of the given colour and width unless the colour is transparent.
void fillPath(QPainter& p, const QPainterPath& path, const QBrush& b, const QColor& line = Qt::transparent,
              qreal width = 0.6);
// Draws a path as a line with round ends and joins.
void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, qreal width);
// A filled circle.
void disc(QPainter& p, QPointF c, qreal r, const QBrush& b, const QColor& line = Qt::transparent, qreal width = 0.6);

// Text centred in a rectangle, drawn as a filled path with an outline (and an optional drop shadow).
void outlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QBrush& fill,
                  const QColor& outline, qreal outlineWidth, const QColor& shadow = Qt::transparent,
                  QPointF shadowOffset = {1.5, 1.5});
// Plain text centred in a rectangle.
void centredText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& c);

// Fine speckles over a rectangle: n dots of the colour at random places, for paper, felt and wood.
void speckle(QPainter& p, const QRectF& r, const QColor& c, int n, std::uint32_t seed, qreal maxSize = 1.2);
// Wood: a base colour with long wavy grain lines running horizontally (or vertically).
void wood(QPainter& p, const QRectF& r, const QColor& base, std::uint32_t seed, bool vertical = false);

// A leaf shape: a pointed lens from base along the angle (degrees, 0 = right, 90 = down).
QPainterPath leaf(QPointF base, qreal length, qreal width, qreal angle);
// A flower of n round petals around a centre.
QPainterPath petals(QPointF c, qreal radius, int n, qreal petalRadius, qreal rotation = 0);
// A five-pointed star.
QPainterPath star(QPointF c, qreal outer, qreal inner, qreal rotation = -90);

// Turns an image to grey (red = green = blue in every pixel), keeping its alpha.
void makeGrey(QImage& img);
// Blends a colour toward another by t (0 = a, 1 = b).
QColor mix(const QColor& a, const QColor& b, qreal t);

}  // namespace pw::art
