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

// `wanted` (window contents, without the frame) made no larger than the room `available` has inside `frame`, and
// moved as little as needed for the framed window to lie within `available`.
QRect fit_within(const QRect& wanted, const QRect& available, const QMargins& frame = {});

// The area of the screen a top-level window may take and the frame it gets: its own frame once the window manager
// has framed it, until then its owner window's (a window manager frames a window only once it is shown).
QRect available_area(const QWidget* window);
QMargins expected_frame(const QWidget* window);

// Readies a secondary window, laid out and not yet shown, for its screen: when its contents need more room than
// the screen's available area has (very large text on a laptop screen), they move into a scroll area, so that the
// window can be as small as that area and still reach everything.
void scroll_contents_if_cramped(QWidget* window);

// A dialog of the toolkit's own (a file dialog, a prompt) opens no larger than the screen's available area allows.
void keep_within_screen(QWidget* dialog);

// Gives the main window its first geometry on the screen it will open on, and places it again with its frame when a
// window manager frames it once shown.
void place_main_window(QWidget* root);

// Opens every secondary window of the main window (a top-level window it owns) centred on the main window, the
// first time it is shown, no larger than the screen's available area and within it. Owned by the main window.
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
