#pragma once

#include <QString>

inline const QString APP_TITLE = QStringLiteral("Vantrel");
inline const QString HEADER_BG = QStringLiteral("#004d00");
inline const QString HEADER_FG = QStringLiteral("white");
inline const QString BTN_ACTIVE_BG = QStringLiteral("#006400");
inline const QString BTN_NORMAL_BG = QStringLiteral("#e0e0e0");
inline const QString LINK_COLOR = QStringLiteral("blue");

class QColor;
class QFont;
class QWidget;

// A font by family, point size and style, falling back to the platform's nearest face.
QFont app_font(const QString& family, int point_size, bool bold = false, bool italic = false);

// Arial, the face of most of the program's labels, buttons and texts.
QFont arial(int point_size, bool bold = false, bool italic = false);

// Paints the widget's own background in `colour` (palette rather than a style sheet, which costs start-up time).
void fill_background(QWidget* widget, const QColor& colour);

// Sets the colour of the widget's text.
void set_text_colour(QWidget* widget, const QColor& colour);

// Width in pixels of `chars` characters, a character being the digit "0" of the widget's font.
int char_width(const QWidget* widget, int chars);
