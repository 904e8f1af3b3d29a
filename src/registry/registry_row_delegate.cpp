#include "registry/registry_row_delegate.h"

#include "registry/registry_tree_model.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

void RegistryRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    for (const QString& prefix :
         {RegistryTreeModel::LGA_PREFIX, RegistryTreeModel::WARD_PREFIX, RegistryTreeModel::PU_PREFIX}) {
        if (!option->text.startsWith(prefix))
            continue;
        const Picture& picture = picture_for(prefix.chopped(1), *option);
        option->icon = picture.icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = picture.size;
        option->text.remove(0, prefix.size());
        return;
    }
}

const RegistryRowDelegate::Picture& RegistryRowDelegate::picture_for(const QString& emoji,
                                                                     const QStyleOptionViewItem& option) const
{
    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    const QString font_key = option.font.key();
    if (ratio != m_pixel_ratio || font_key != m_font_key) {
        m_pictures.clear();
        m_pixel_ratio = ratio;
        m_font_key = font_key;
    }
    if (auto it = m_pictures.constFind(emoji); it != m_pictures.cend())
        return *it;

    const QFontMetrics metrics(option.font);
    const QSize size(metrics.horizontalAdvance(emoji), metrics.height());
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(option.font);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, emoji);
    }
    QIcon icon;
    // An explicit picture for selected rows keeps the style from tinting the emoji with the selection colour.
    icon.addPixmap(picture, QIcon::Normal);
    icon.addPixmap(picture, QIcon::Selected);
    return *m_pictures.insert(emoji, {icon, size});
}
