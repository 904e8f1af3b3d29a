#pragma once

#include <QHash>
#include <QIcon>
#include <QStyledItemDelegate>

// Draws a registry row's leading emoji from a picture rendered once, then the name as text. A colour emoji is a
// compressed bitmap that the font engine decodes again on every measurement and every drawing, which made each
// repaint of the tree cost several milliseconds; the row's text itself is unchanged.
class RegistryRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    struct Picture
    {
        QIcon icon;
        QSize size; // in device-independent pixels
    };
    const Picture& picture_for(const QString& emoji, const QStyleOptionViewItem& option) const;

    // Rendered pictures, valid for one font and one device pixel ratio.
    mutable QHash<QString, Picture> m_pictures;
    mutable QString m_font_key;
    mutable qreal m_pixel_ratio = 0;
};
