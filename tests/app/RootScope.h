// Points the program's drive root (VIMLO_ROOT) at a fresh temporary folder for the life of
// a test, and puts the old setting back afterwards.
#pragma once

#include "TestSupport.h" // WriteBytes, ReadBytes

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

class TRootScope
{
public:
    TRootScope()
        : FHad(qEnvironmentVariableIsSet("VIMLO_ROOT"))
        , FOld(qgetenv("VIMLO_ROOT"))
    {
        qputenv("VIMLO_ROOT", FRoot.path().toLocal8Bit());
    }
    ~TRootScope()
    {
        if (FHad)
            qputenv("VIMLO_ROOT", FOld);
        else
            qunsetenv("VIMLO_ROOT");
    }
    TRootScope(const TRootScope&) = delete;
    TRootScope& operator=(const TRootScope&) = delete;

    bool IsValid() const { return FRoot.isValid(); }
    QString Path() const { return FRoot.path(); }
    QString Path(const QString& Relative) const { return FRoot.path() + u'/' + Relative; }

private:
    QTemporaryDir FRoot;
    bool FHad;
    QByteArray FOld;
};
