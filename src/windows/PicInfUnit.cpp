/*
 * Shows the seven named facts about a picture in a two-column table, names left and values right.
 * The table and its Close button are built on first need; every cell gets its item there, so Cell
 * and SetCell reach them by row. SetSprog writes the names, SetValue the values, and ShowModal
 * shows the box or hands it to ShowHook.
 */
#include "windows/PicInfUnit.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Empty until set; while empty ShowModal shows the box itself.
std::function<void(TInfForm& Box)> TInfForm::ShowHook;

TInfForm::TInfForm(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Billede information"), QStringLiteral("Picture information"))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    BuildWhenNeeded();
    // The names start in Danish.
    SetSprog(false);
}

void TInfForm::BuildControls()
{
    FinfoListe = new QTableWidget(RowCount, 2, this);
    FinfoListe->horizontalHeader()->hide();
    FinfoListe->verticalHeader()->hide();
    FinfoListe->setShowGrid(true);
    FinfoListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FinfoListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    FinfoListe->setSelectionMode(QAbstractItemView::SingleSelection);
    FinfoListe->setColumnWidth(0, 70);
    FinfoListe->horizontalHeader()->setStretchLastSection(true);
    FinfoListe->verticalHeader()->setDefaultSectionSize(FinfoListe->fontMetrics().height() + 4);
    // Every cell gets an item, so Cell and SetCell find one for rows 0 to 6 and get null, and so
    // do nothing, for any other.
    for (int Row = 0; Row < RowCount; ++Row)
        for (int Column = 0; Column < 2; ++Column)
            FinfoListe->setItem(Row, Column, new QTableWidgetItem);

    FokKnap = new QPushButton(this);
    connect(FokKnap, &QPushButton::clicked, this, &QDialog::accept);
    FokKnap->setDefault(true);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(6, 6, 6, 6);
    Layout->addWidget(FinfoListe, 1);
    Layout->addWidget(FokKnap, 0, Qt::AlignRight);
    // The seven rows without scrolling.
    const int Rows
        = RowCount * FinfoListe->verticalHeader()->defaultSectionSize() + 2 * FinfoListe->frameWidth() + 2;
    FinfoListe->setMinimumHeight(Rows);
    // At least 226 by 162, and 100 pixels wider than the layout needs.
    resize(std::max(226, minimumSizeHint().width() + 100), std::max(162, minimumSizeHint().height()));
}

void TInfForm::SetSprog(bool Engelsk)
{
    // Both tables follow the row order the values are written in; each must hold RowCount names.
    static const char* const Dansk[RowCount]
        = { "Filnavn", "Bredde", "Højde", "Palette", "Størelse", "Dato", "Klokken" };
    static const char* const English[RowCount]
        = { "Filename", "Width", "Height", "Palette", "Size", "Date", "Time" };
    TToolWindow::SetSprog(Engelsk);
    if (!Built())
        return;
    FokKnap->setText(Engelsk ? QStringLiteral("Close") : QStringLiteral("Luk"));
    for (int Row = 0; Row < RowCount; ++Row)
        SetCell(Row, 0, QString::fromUtf8(Engelsk ? English[Row] : Dansk[Row]));
}

QString TInfForm::Cell(int Row, int Column) const
{
    EnsureBuilt();
    const QTableWidgetItem* Item = FinfoListe->item(Row, Column);
    return Item ? Item->text() : QString();
}

void TInfForm::SetCell(int Row, int Column, const QString& Text)
{
    EnsureBuilt();
    // Rows or columns outside the table have no item and are skipped.
    if (QTableWidgetItem* Item = FinfoListe->item(Row, Column))
        Item->setText(Text);
}

void TInfForm::SetValue(int Row, const QString& Value)
{
    SetCell(Row, 1, Value);
}

QString TInfForm::RowName(int Row) const
{
    return Cell(Row, 0);
}

QString TInfForm::Value(int Row) const
{
    return Cell(Row, 1);
}

void TInfForm::ShowModal()
{
    // The hook gets the filled box instead of the user, and nothing is shown.
    if (ShowHook) {
        ShowHook(*this);
        return;
    }
    EnsureBuilt(); // the box is centred with its own size
    // Built first so the centring uses the box's own size.
    CentreOnMain();
    FokKnap->setFocus();
    exec();
}
