#include "RememberedPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString RecentKey = QStringLiteral("recentSetupFiles");

// The program's settings, read and written in place: a QSettings is cheap
// to open and keeps nothing of its own between uses. The platform's own
// place: helicoid/helicoid.conf in the configuration folder on Linux.
QSettings Settings()
{
    return QSettings(QStringLiteral("helicoid"), QStringLiteral("helicoid"));
}

QString FolderKey(FileDialogKind kind)
{
    switch (kind) {
    case FileDialogKind::Setup: return QStringLiteral("folders/setup");
    case FileDialogKind::Picture: return QStringLiteral("folders/picture");
    case FileDialogKind::Animation: return QStringLiteral("folders/animation");
    }
    return {};
}

}  // namespace

QStringList RecentSetupFiles()
{
    return Settings().value(RecentKey).toStringList().mid(0, RecentFileLimit);
}

void AddRecentSetupFile(const QString& path)
{
    QSettings settings = Settings();
    settings.setValue(RecentKey, WithRecentFile(settings.value(RecentKey).toStringList(),
                                                QFileInfo(path).absoluteFilePath()));
}

QStringList WithRecentFile(QStringList recent, const QString& path)
{
    recent.removeAll(path);
    recent.prepend(path);
    return recent.mid(0, RecentFileLimit);
}

QString DialogStartPath(FileDialogKind kind, const QString& fileName)
{
    const QString folder = Settings().value(FolderKey(kind)).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return fileName;
    return QDir(folder).filePath(fileName);
}

void RememberDialogFolder(FileDialogKind kind, const QString& chosenFile)
{
    Settings().setValue(FolderKey(kind), QFileInfo(chosenFile).absolutePath());
}
