#include "widgets/appearance.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPalette>
#include <QWidget>
#include <QtMath>

QFont app_font(const QString& family, int point_size, bool bold, bool italic)
{
    QFont font(family, point_size, bold ? QFont::Bold : QFont::Normal, italic);
    // A face the platform lacks falls back to its nearest sans-serif, or fixed-width for Courier.
    font.setStyleHint(family == QLatin1String("Courier") ? QFont::TypeWriter : QFont::SansSerif);
    // Setting the hint sets a strategy too; the widget's is the interface's (whether its text is shaped: see
    // widgets/text_shaping.h).
    font.setResolveMask(font.resolveMask() & ~QFont::StyleStrategyResolved);
    return font;
}

QFont arial(int point_size, bool bold, bool italic)
{
    return app_font(QStringLiteral("Arial"), point_size, bold, italic);
}

void fill_background(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void set_text_colour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

int char_width(const QWidget* widget, int chars)
{
    // The advance is fractional: rounded before multiplying it would be off by up to half a pixel per character.
    // Rounded up after, `chars` characters always fit.
    return qCeil(QFontMetricsF(widget->font()).horizontalAdvance(QLatin1Char('0')) * chars);
}
