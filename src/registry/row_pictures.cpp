#include "registry/row_pictures.h"

#include "registry/registry_tree_model.h"

#include <QFontMetrics>
#include <QPainter>

RowPicture draw_row_picture(const QString& emoji, const QFont& font, qreal pixel_ratio)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(emoji), metrics.height());
    QImage image(size * pixel_ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixel_ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, emoji);
    return {image, size};
}

RowPictures draw_row_pictures(const QFont& font, qreal pixel_ratio)
{
    RowPictures out{font.key(), pixel_ratio, {}};
    for (const QString& prefix :
         {RegistryTreeModel::LGA_PREFIX, RegistryTreeModel::WARD_PREFIX, RegistryTreeModel::PU_PREFIX}) {
        const QString emoji = prefix.chopped(1);
        out.pictures.insert(emoji, draw_row_picture(emoji, font, pixel_ratio));
    }
    return out;
}
