#include "app/startup_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <functional>

namespace {

// An icon made when something first asks to draw it or for its sizes, not when it is set: reading a picture file
// by name looks through Qt's image-format plugins, and loads each of them, before it tries its own PNG reader.
class DeferredIcon : public QIconEngine
{
public:
    explicit DeferredIcon(std::function<QIcon()> make) : m_make(std::move(make)) {}

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& made()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

QIcon program_icon()
{
    QIcon icon;
    for (const int size : {32, 64, 256}) {
        QImageReader reader(QStringLiteral(":/icons/vantrel-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        if (const QImage picture = reader.read(); !picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace

QIcon deferred_program_icon()
{
    return QIcon(new DeferredIcon(program_icon));
}

QIcon StartupStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton &&
        which != SP_LineEditClearButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const bool right_to_left = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    return QIcon(new DeferredIcon([base = QPointer<QStyle>(baseStyle()), which, right_to_left] {
        if (!base)
            return QIcon();
        QStyleOption direction;
        direction.direction = right_to_left ? Qt::RightToLeft : Qt::LeftToRight;
        return base->standardIcon(which, &direction);
    }));
}
