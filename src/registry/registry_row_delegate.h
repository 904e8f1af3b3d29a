#pragma once

#include "registry/row_pictures.h"

#include <QHash>
#include <QIcon>
#include <QStyledItemDelegate>

#include <functional>

// Draws a registry row's leading emoji from a picture rendered once (row_pictures.h), then the name as text. Each
// repaint of the tree drawing the emoji themselves cost several milliseconds; the row's text itself is unchanged.
class RegistryRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Pictures drawn before the view was shown, asked for once, when the first row is drawn; used when they are of
    // the view's font and pixel ratio.
    void take_first_pictures(std::function<RowPictures()> first) { m_first = std::move(first); }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    struct Picture
    {
        QIcon icon;
        QSize size; // in device-independent pixels
    };
    const Picture& picture_for(const QString& emoji, const QStyleOptionViewItem& option) const;

    mutable std::function<RowPictures()> m_first;
    // Rendered pictures, valid for one font and one device pixel ratio.
    mutable QHash<QString, Picture> m_pictures;
    mutable QString m_font_key;
    mutable qreal m_pixel_ratio = 0;
};
