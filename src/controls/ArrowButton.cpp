/*
 * Builds an unparented square arrow button; whoever adds it owns it.
 */
#include "controls/ArrowButton.h"

#include <QToolButton>

QToolButton* NewArrowButton(Qt::ArrowType Arrow, int Side)
{
    auto* Button = new QToolButton;
    Button->setArrowType(Arrow);
    Button->setFixedSize(Side, Side);
    return Button;
}
