#include "registry/registry_row_delegate.h"

#include "registry/registry_tree_model.h"

#include <QPixmap>
#include <QWidget>

#include <utility>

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
    const auto as_icon = [](const RowPicture& drawn) {
        const QPixmap picture = QPixmap::fromImage(drawn.image);
        QIcon icon;
        // An explicit picture for selected rows keeps the style from tinting the emoji with the selection colour.
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(picture, QIcon::Selected);
        return Picture{icon, drawn.size};
    };
    if (ratio != m_pixel_ratio || font_key != m_font_key) {
        m_pictures.clear();
        m_pixel_ratio = ratio;
        m_font_key = font_key;
        if (const auto first = std::exchange(m_first, nullptr)) {
            const RowPictures drawn = first();
            if (drawn.font_key == font_key && drawn.pixel_ratio == ratio)
                for (auto it = drawn.pictures.cbegin(); it != drawn.pictures.cend(); ++it)
                    m_pictures.insert(it.key(), as_icon(*it));
        }
    }
    if (auto it = m_pictures.constFind(emoji); it != m_pictures.cend())
        return *it;
    return *m_pictures.insert(emoji, as_icon(draw_row_picture(emoji, option.font, ratio)));
}
