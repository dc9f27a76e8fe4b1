// The application title message boxes carry, taken from the program's file name.
#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ApplicationTitle()
{
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

QString ApplicationTitleFor(const QString &ProgramPath)
{
    QString Name = QFileInfo(ProgramPath).fileName();
    if (const qsizetype Dot = Name.indexOf(u'.'); Dot >= 0)
        Name.truncate(Dot);
    const qsizetype First = !Name.isEmpty() && Name.front().isHighSurrogate() ? 2 : 1;
    return Name.left(First) + Name.mid(First).toLower();
}
