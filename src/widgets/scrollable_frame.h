#pragma once

#include <QFrame>

class QScrollArea;

// A frame whose inner frame scrolls inside a white canvas, vertically and, when the canvas is narrower than it,
// horizontally. The inner frame keeps its natural size. The wheel scrolls the canvas application-wide, one tenth of
// its visible height per notch, whichever widget receives it; the most recent ScrollableFrame takes that binding.
class ScrollableFrame : public QFrame
{
public:
    explicit ScrollableFrame(QWidget* container);
    ~ScrollableFrame() override;
    Q_DISABLE_COPY_MOVE(ScrollableFrame)

    QScrollArea* canvas;
    QWidget* scrollable_frame;

    // Scrolls the canvas by whole units of a tenth of its visible height; negative is up.
    void scroll_units(int units);
};
