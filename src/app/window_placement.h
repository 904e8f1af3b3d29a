#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// The main window's first geometry (its contents, without the frame): 1100 x 850 pixels where the screen's available
// area allows, otherwise as much as that area has room for inside the window's frame; the framed window is centred
// in the area.
QRect initial_main_geometry(const QRect& available, const QMargins& frame = {});

// A window of `size` centred on `owner` (both as window contents, without frames).
QRect centred_on(const QSize& size, const QRect& owner);

// Gives the main window its first geometry on the screen it will open on, and places it again with its frame when a
// window manager frames it once shown.
void place_main_window(QWidget* root);

// Opens every secondary window of the main window (a top-level window it owns) centred on the main window, the
// first time it is shown. Owned by the main window.
class SecondaryWindowPlacement : public QObject
{
public:
    explicit SecondaryWindowPlacement(QWidget* root);
    Q_DISABLE_COPY_MOVE(SecondaryWindowPlacement)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_root;
};
