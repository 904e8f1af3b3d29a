#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

// The registry rows' leading emoji as pictures, drawn once for one font and one device pixel ratio. A colour emoji
// is a compressed bitmap that the font engine decodes again on every measurement and every drawing; a row shows
// its picture instead. Drawing them needs no window, so the first ones can be drawn on another thread while the
// window is being built.
struct RowPicture
{
    QImage image; // its device pixel ratio set
    QSize size;   // in device-independent pixels
};

struct RowPictures
{
    QString font_key;
    qreal pixel_ratio = 0;
    QHash<QString, RowPicture> pictures; // by emoji
};

// Safe on any thread.
RowPicture draw_row_picture(const QString& emoji, const QFont& font, qreal pixel_ratio);

// The three kinds of row's emoji (an LGA's, a ward's, a unit's), drawn for `font` at `pixel_ratio`.
RowPictures draw_row_pictures(const QFont& font, qreal pixel_ratio);
