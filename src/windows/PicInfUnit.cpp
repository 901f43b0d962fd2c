#include "windows/PicInfUnit.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

std::function<void(TInfForm& Box)> TInfForm::ShowHook;

TInfForm::TInfForm(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Billede information"), QStringLiteral("Picture information"))
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    infoListe = new QTableWidget(RowCount, 2, this);
    infoListe->horizontalHeader()->hide();
    infoListe->verticalHeader()->hide();
    infoListe->setShowGrid(true);
    infoListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    infoListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    infoListe->setSelectionMode(QAbstractItemView::SingleSelection);
    infoListe->setColumnWidth(0, 70);
    infoListe->horizontalHeader()->setStretchLastSection(true);
    infoListe->verticalHeader()->setDefaultSectionSize(infoListe->fontMetrics().height() + 4);
    for (int Row = 0; Row < RowCount; ++Row)
        for (int Column = 0; Column < 2; ++Column)
            infoListe->setItem(Row, Column, new QTableWidgetItem);

    okKnap = new QPushButton(this);
    connect(okKnap, &QPushButton::clicked, this, &QDialog::accept);
    okKnap->setDefault(true);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(6, 6, 6, 6);
    Layout->addWidget(infoListe, 1);
    Layout->addWidget(okKnap, 0, Qt::AlignRight);
    // The seven rows without scrolling.
    const int Rows
        = RowCount * infoListe->verticalHeader()->defaultSectionSize() + 2 * infoListe->frameWidth() + 2;
    infoListe->setMinimumHeight(Rows);
    resize(std::max(226, minimumSizeHint().width() + 100), std::max(162, minimumSizeHint().height()));
    SetSprog(false);
}

void TInfForm::SetSprog(bool Engelsk)
{
    static const char* const Dansk[RowCount]
        = { "Filnavn", "Bredde", "Højde", "Palette", "Størelse", "Dato", "Klokken" };
    static const char* const English[RowCount]
        = { "Filename", "Width", "Height", "Palette", "Size", "Date", "Time" };
    TToolWindow::SetSprog(Engelsk);
    okKnap->setText(Engelsk ? QStringLiteral("Close") : QStringLiteral("Luk"));
    for (int Row = 0; Row < RowCount; ++Row)
        SetCell(Row, 0, QString::fromUtf8(Engelsk ? English[Row] : Dansk[Row]));
}

QString TInfForm::Cell(int Row, int Column) const
{
    const QTableWidgetItem* Item = infoListe->item(Row, Column);
    return Item ? Item->text() : QString();
}

void TInfForm::SetCell(int Row, int Column, const QString& Text)
{
    if (QTableWidgetItem* Item = infoListe->item(Row, Column))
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
    if (ShowHook) {
        ShowHook(*this);
        return;
    }
    CentreOnMain();
    okKnap->setFocus();
    exec();
}
