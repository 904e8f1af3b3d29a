#pragma once

class QAbstractScrollArea;

// Units to scroll for a wheel angle delta (120 per notch on every system): a notch away from the user scrolls one
// unit up, toward the user one down, truncated toward zero (240 -> -2, -120 -> 1, -60 -> 0).
int wheel_scroll_units(int angle_delta);

// Makes the view scroll one unit (a row of a tree, a line of a text view) per wheel notch. Partial notches from
// fine-grained wheels and touchpads add up until they make a whole one.
void bind_mouse_scroll(QAbstractScrollArea* widget);
