// Controls made when first needed, inside a widget that may already be on the screen.
#pragma once

class QWidget;

// Shows at once the child widgets of Parent made while Parent is on the screen (Qt would show
// those put into a layout only on the next turn of the event loop, and the others never); the
// children hidden on purpose and the child windows stay as they are.
void ShowControlsMadeLate(QWidget& Parent);
