#pragma once

#include <QHeaderView>
#include <QIcon>
#include <QStyleOptionHeader>

// A header that measures its sections in the face it draws them with. QHeaderView measures every section in bold,
// for a table whose highlighted sections are drawn so; with highlighting off, as in a tree, that bold face is loaded
// at start for this measurement alone.
class PlainHeader : public QHeaderView
{
public:
    // Set up as QTreeView sets up its own header: movable sections, the last one stretched, text on the left.
    explicit PlainHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setSectionsMovable(true);
        setStretchLastSection(true);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

protected:
    QSize sectionSizeFromContents(int logical_index) const override
    {
        if (highlightSections() || !model())
            return QHeaderView::sectionSizeFromContents(logical_index);
        const auto header_data = [this, logical_index](int role) {
            return model()->headerData(logical_index, orientation(), role);
        };
        if (const QVariant size = header_data(Qt::SizeHintRole); size.isValid())
            return size.toSize();
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logical_index;
        const QVariant font = header_data(Qt::FontRole);
        option.fontMetrics = font.canConvert<QFont>() ? QFontMetrics(font.value<QFont>()) : fontMetrics();
        option.text = header_data(Qt::DisplayRole).toString();
        option.icon = header_data(Qt::DecorationRole).value<QIcon>();
        if (isSortIndicatorShown())
            option.sortIndicator = QStyleOptionHeader::SortDown;
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
};
