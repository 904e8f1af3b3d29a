#pragma once

class QAbstractScrollArea;
class QTabBar;

// Units to scroll for a wheel angle delta (120 per notch on every system): a notch away from the user scrolls one
// unit up, toward the user one down, truncated toward zero (240 -> -2, -120 -> 1, -60 -> 0).
int wheel_scroll_units(int angle_delta);

// Makes the view scroll one unit (a row of a tree, a line of a text view) per wheel notch. Partial notches from
// fine-grained wheels and touchpads add up until they make a whole one.
void bind_mouse_scroll(QAbstractScrollArea* widget);

// Keeps the wheel from switching tabs: a notch over the bar goes on to what holds it, as a notch over any other part
// of the page does. Where the page itself scrolls (very large text on a small screen) the bar moves under a resting
// pointer, and the next notches would otherwise turn the page into another tab; the tabs change by a click or the
// keyboard (Ctrl+Tab) alone.
void pass_wheel_over_tabs(QTabBar* bar);
