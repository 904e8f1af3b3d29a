#pragma once

class QComboBox;

// Gives a combo box the accessible name set on it, and its text as its value. Qt names a combo box on Linux by its
// current text (a label's relation is meant to name it), so an editable box would otherwise be announced by
// whatever was typed into it. Call before the box is first shown or named.
void keep_accessible_name(QComboBox* box);
