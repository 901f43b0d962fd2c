/*
 * Shows the direct child widgets of an on-screen parent at once, skipping child windows and
 * children hidden explicitly.
 */
#include "controls/LateControls.h"

#include <QWidget>

void ShowControlsMadeLate(QWidget& Parent)
{
    if (!Parent.testAttribute(Qt::WA_WState_Visible))
        return;
    for (QWidget* Child : Parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!Child->isWindow()
            && !(Child->isHidden() && Child->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            Child->show();
}
