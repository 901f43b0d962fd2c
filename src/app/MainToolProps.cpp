// The tool properties window's links with the main window and the other windows.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "picture/PixelPic.h"
#include "windows/FarveBox.h"
#include "windows/ZoomUnit.h"
#include "windows/toolprops/ToolPropUnit.h"
#include "windows/toolprops/ZoomPage.h"

#include <QPointer>

void TMainform::WireToolProps()
{
    if (!Tpform)
        return;
    Tpform->BindCommands([this](const QString& Name) -> QAction* { return Action(Name); });
    Tpform->OnMagnifier = [this](TTpform*) { return ShownMagnifier(); };
    if (Farveform)
        Farveform->OnNewPixelColour = [this](TFarveform*, TColor Col) { Tpform->SetNyPixelFarve(Col); };
    Action(QStringLiteral("AfokuserObjekt"))->OnExecute = [this](TMainAction*) { Tpform->FokuserObjekt(); };
    // The object box is the focus page of the tool properties.
    Action(QStringLiteral("AObjekt"))->OnExecute = [this](TMainAction*) {
        Action(QStringLiteral("AProp"))->trigger();
        Tpform->ShowFocusPage();
    };
}

// The magnifier the active picture window shows: the zoom window's over its focus, else its
// own beside the picture; none when it shows neither.
TMagnifierLink TMainform::ShownMagnifier()
{
    const QPointer<TVimloform> Form = GForm;
    if (!Form)
        return {};
    if (Form->FocusZoom() && Zoomform) {
        const QPointer<TZoomform> Zoom = Zoomform;
        return { &Zoom->Zoomfelt->Felter(),
            [Zoom] {
                if (Zoom)
                    Zoom->MiniBitmap(true);
            },
            [Zoom] {
                if (!Zoom)
                    return TPixFelt().FeltDim();
                const TPixFelt& F = Zoom->Zoomfelt->Felter();
                return TZoomform::GetMiniDim(F.AntalV(), F.AntalL());
            } };
    }
    if (!Form->MiniPix())
        return {};
    return { &Form->MiniPic->Felter(),
        [Form] {
            if (Form)
                Form->MiniBitmap(true, false);
        },
        [Form] { return Form ? Form->GetMiniDim() : TPixFelt().FeltDim(); } };
}
