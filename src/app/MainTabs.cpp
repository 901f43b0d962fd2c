// The tab bar of the main window: one tab per picture window, its text the picture's name.
// Tabs and windows are matched by exact, case-sensitive equality of the text and the name;
// when names repeat, the first match wins.
#include "app/Main.h"
#include "app/VimloUnit.h"

#include <QCollator>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QTabBar>

#include <algorithm>

namespace {

// Sets the bar's tabs without the change handler taking them for the user's choice.
int FirstTab(const QTabBar& Bar, const QString& Navn)
{
    for (int I = 0; I < Bar.count(); ++I)
        if (Bar.tabText(I) == Navn)
            return I;
    return -1;
}

// The mark of a modified picture's tab: a small filled dot.
QIcon ModifiedTabIcon()
{
    QPixmap Dot(16, 16);
    Dot.fill(Qt::transparent);
    QPainter Painter(&Dot);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0xd0, 0x40, 0x20));
    Painter.drawEllipse(QRectF(4, 4, 8, 8));
    return QIcon(Dot);
}

} // namespace

void TMainform::AddTab(const QString& Navn)
{
    if (!Opt.FilBog)
        return;
    const QScopedValueRollback Updating(FTabsUpdating, true);
    TabCon->addTab(Navn);
    TabCon->setCurrentIndex(TabCon->count() - 1);
}

void TMainform::RemoveTab(const QString& Navn)
{
    if (!Opt.FilBog)
        return;
    const QScopedValueRollback Updating(FTabsUpdating, true);
    if (const int I = FirstTab(*TabCon, Navn); I >= 0)
        TabCon->removeTab(I);
}

void TMainform::TabFocus(const QString& Navn)
{
    if (!Opt.FilBog)
        return;
    const QScopedValueRollback Updating(FTabsUpdating, true);
    if (const int I = FirstTab(*TabCon, Navn); I >= 0)
        TabCon->setCurrentIndex(I);
}

void TMainform::RenameTab(const QString& Oldnavn, const QString& Newnavn)
{
    if (!Opt.FilBog)
        return;
    if (const int I = FirstTab(*TabCon, Oldnavn); I >= 0)
        TabCon->setTabText(I, Newnavn);
}

QStringList TMainform::TabTexts() const
{
    QStringList Texts;
    for (int I = 0; I < TabCon->count(); ++I)
        Texts << TabCon->tabText(I);
    return Texts;
}

TVimloform* TMainform::TabPictureWindow(int Index) const
{
    if (Index < 0 || Index >= TabCon->count())
        return nullptr;
    const QList<TVimloform*> Forms = PictureWindows();
    const QString Navn = TabCon->tabText(Index);
    const auto Found
        = std::find_if(Forms.begin(), Forms.end(), [&Navn](TVimloform* F) { return F->PNavn == Navn; });
    return Found != Forms.end() ? *Found : nullptr;
}

void TMainform::TabChanged(int Index)
{
    if (FTabsUpdating || Opstart || Index < 0)
        return;
    if (TVimloform* Form = TabPictureWindow(Index))
        ActivatePictureWindow(Form);
}

// A tab's close button closes its picture as the close command does, with the save question.
void TMainform::CloseTab(int Index)
{
    TVimloform* Form = TabPictureWindow(Index);
    if (!Form)
        return;
    if (QWidget* Frame = Form->Frame())
        Frame->close();
    else
        Form->close();
}

void TMainform::MarkTab(const QString& Navn, bool Modified)
{
    if (!Opt.FilBog)
        return;
    const int I = FirstTab(*TabCon, Navn);
    if (I < 0)
        return;
    TabCon->setTabIcon(I, Modified ? ModifiedTabIcon() : QIcon());
    TabCon->setTabToolTip(
        I, Modified ? Tekst(QStringLiteral("%1 (ændret)"), QStringLiteral("%1 (modified)")).arg(Navn) : Navn);
}

void TMainform::SortTabs()
{
    if (!Opt.FilBog)
        return;
    // The windows from the last to the first, as the sort walks them.
    QList<TVimloform*> Walk = PictureWindows();
    std::reverse(Walk.begin(), Walk.end());
    QStringList Names;
    for (TVimloform* Form : Walk)
        Names << Form->PNavn;
    QCollator Collator;
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(Names.begin(), Names.end(),
        [&Collator](const QString& A, const QString& B) { return Collator.compare(A, B) < 0; });

    TVimloform* Active = GForm.data();
    int ActiveTab = -1;
    std::vector<bool> Placed(Walk.size(), false);
    const QScopedValueRollback Updating(FTabsUpdating, true);
    while (TabCon->count() > 0)
        TabCon->removeTab(TabCon->count() - 1);
    for (const QString& Navn : Names) {
        for (qsizetype I = 0; I < Walk.size(); ++I) {
            if (Placed[I] || Walk[I]->PNavn != Navn)
                continue;
            Placed[I] = true;
            TabCon->addTab(Navn);
            if (Walk[I] == Active)
                ActiveTab = TabCon->count() - 1;
            break;
        }
    }
    if (ActiveTab >= 0)
        TabCon->setCurrentIndex(ActiveTab);
}

void TMainform::ShowTabMenu(const QPoint& Pos)
{
    QMenu Menu(this);
    Menu.addAction(Action(QStringLiteral("MSorter")));
    Menu.exec(TabCon->mapToGlobal(Pos));
}
