#include "offices/office_rows.h"

#include "app/vantrel_app.h"
#include "data/reference_tables.h"
#include "offices/smart_text.h"
#include "widgets/appearance.h"
#include "widgets/scrollable_frame.h"

#include <QFrame>
#include <QScrollArea>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char* HIGHLIGHT_PROPERTY = "highlighted";

void paint_row(QWidget* row, const QColor& colour)
{
    fill_background(row, colour);
    // The delimitation cell paints its own base; it follows the row.
    for (SmartText* text : row->findChildren<SmartText*>()) {
        QPalette palette = text->palette();
        palette.setColor(QPalette::Base, colour);
        text->setPalette(palette);
    }
}

} // namespace

QWidget* office_row(VantrelApp& app, int category, const QString& office, bool build)
{
    auto found = app.office_frames.find(category);
    if (found == app.office_frames.end()) {
        if (!build || category < 0 || category >= ELECTIVE_HIERARCHY.size())
            return nullptr;
        app.load_office_view(category);
        found = app.office_frames.find(category);
    }
    for (QFrame* row : found->second->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (row->property(OFFICE_ROW_PROPERTY).toString() == office)
            return row;
    return nullptr;
}

QWidget* highlighted_office_row(const VantrelApp& app)
{
    for (const auto& entry : app.office_frames)
        for (QFrame* row : entry.second->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
            if (row->property(HIGHLIGHT_PROPERTY).toBool())
                return row;
    return nullptr;
}

bool show_office_row(VantrelApp& app, int category, const QString& office)
{
    if (category < 0 || category >= ELECTIVE_HIERARCHY.size())
        return false;
    app.nb->setCurrentWidget(app.tab_offices);
    app.load_office_view(category);
    if (QWidget* previous = highlighted_office_row(app)) {
        previous->setProperty(HIGHLIGHT_PROPERTY, false);
        paint_row(previous, Qt::white);
    }
    QWidget* row = office_row(app, category, office);
    if (!row)
        return false;
    row->setProperty(HIGHLIGHT_PROPERTY, true);
    paint_row(row, QColor(u"#fff2a8"_s));
    // load_office_view has settled the layout, so the row's place in the canvas is known.
    app.container_canvas->ensureWidgetVisible(row, 0, 40);
    return true;
}
