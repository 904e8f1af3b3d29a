#include "access/language.h"
#include "app/startup_probe.h"
#include "app/vantrel_app.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QLocale>
#include <QMainWindow>

#include <array>

namespace {

// The program's icon, read from its pictures when something first asks to draw it (on X11 the window's creation,
// for the window manager), not at start: QIcon::addFile decodes each picture at once, and its first image
// reading looks through the image-format plugins.
class IconPictures : public QIconEngine
{
public:
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        QList<QSize> sizes;
        for (const int size : SIZES)
            sizes << QSize(size, size);
        return sizes;
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new IconPictures(*this); }

private:
    static constexpr std::array<int, 3> SIZES{32, 64, 256};

    const QIcon& loaded()
    {
        if (m_icon.isNull())
            for (const int size : SIZES)
                m_icon.addFile(QStringLiteral(":/icons/vantrel-%1.png").arg(size), QSize(size, size));
        return m_icon;
    }

    QIcon m_icon;
};

} // namespace

int main(int argc, char* argv[])
{
    startup_probe::start();
    QApplication app(argc, argv);
    startup_probe::mark("application");
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setDesktopFileName(QStringLiteral("vantrel"));
    QApplication::setWindowIcon(QIcon(new IconPictures));
    // The system's language from the first frame: LANG=yo_NG.UTF-8 gives Yoruba, pcm_NG.UTF-8 Nigerian Pidgin.
    use_language(language_for(QLocale::system()));
    QMainWindow window;
    VantrelApp vantrel(&window);
    vantrel.prepare_search_after_first_paint();
    startup_probe::mark("constructed");
    startup_probe::watch_first_paint(&window);
    window.show();
    startup_probe::mark("shown");
    return QApplication::exec();
}
