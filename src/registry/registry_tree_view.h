#pragma once

#include <QModelIndexList>
#include <QTreeView>

// The registry's tree view. Opening rows one by one makes the view find each row among those shown and lay its
// children out at once, which grows with every row already shown; open_rows defers all of that to one layout.
class RegistryTreeView : public QTreeView
{
public:
    using QTreeView::QTreeView;

    void open_rows(const QModelIndexList& rows)
    {
        QModelIndexList closed;
        for (const QModelIndex& row : rows)
            if (!isExpanded(row))
                closed << row;
        if (closed.isEmpty())
            return; // no layout at all when everything is open already
        scheduleDelayedItemsLayout();
        for (const QModelIndex& row : std::as_const(closed))
            expand(row);
    }
};
