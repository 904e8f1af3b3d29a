#include "widgets/text_shaping.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QList>

#include <algorithm>
#include <utility>

namespace {

QFont::StyleStrategy strategy_with(QFont::StyleStrategy strategy, bool shaped)
{
    return QFont::StyleStrategy(shaped ? strategy & ~QFont::PreferNoShaping : strategy | QFont::PreferNoShaping);
}

QFont with_shaping(QFont font, bool shaped)
{
    font.setStyleStrategy(strategy_with(font.styleStrategy(), shaped));
    return font;
}

// The classes a platform theme may give fonts of their own (QApplication sets them from the theme at start).
// clang-format off
constexpr const char* THEMED_CLASSES[] = {
    "QMenu", "QMenuBar", "QMenuItem", "QMessageBox", "QLabel", "QTipLabel", "QStatusBar", "QMdiSubWindowTitleBar",
    "QDockWidgetTitle", "QPushButton", "QCheckBox", "QRadioButton", "QToolButton", "QAbstractItemView", "QListView",
    "QHeaderView", "QListBox", "QComboMenuItem", "QComboLineEdit", "QSmallFont", "QMiniFont",
};
// clang-format on

} // namespace

void shape_interface_text(bool shaped)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QFont general = QApplication::font();
    if (!(general.styleStrategy() & QFont::PreferNoShaping) == shaped)
        return;
    // Setting the application's font forgets the fonts of single classes: the theme's are given back, with the
    // same choice.
    QList<std::pair<const char*, QFont>> themed;
    for (const char* name : THEMED_CLASSES)
        if (const QFont font = QApplication::font(name); font != general)
            themed.append({name, with_shaping(font, shaped)});
    QApplication::setFont(with_shaping(general, shaped));
    for (const auto& [name, font] : std::as_const(themed))
        QApplication::setFont(font, name);
}

QFont typed_text_face(QFont face)
{
    return with_shaping(std::move(face), true);
}

void shape_when_marked(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field, marked = false](const QString& text) mutable {
        const bool now_marked = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isMark(); });
        if (now_marked == marked)
            return;
        marked = now_marked;
        // Only the strategy changes: a family or size of the field's own stays, and without the mark the strategy
        // follows the interface's again.
        QFont own = field->font();
        if (marked)
            own.setStyleStrategy(strategy_with(own.styleStrategy(), true));
        else
            own.setResolveMask(own.resolveMask() & ~QFont::StyleStrategyResolved);
        field->setFont(own);
    });
}
