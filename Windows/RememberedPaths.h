#pragma once

#include <QString>
#include <QStringList>

// What the program remembers between runs, in the user's settings
// (helicoid/helicoid.conf in the user's configuration folder): the setup
// files opened or saved most recently, and the folder each kind of file
// dialog was last used in. The start-up panel does not depend on any of it.

// The kinds of file dialog, each with a folder of its own.
enum class FileDialogKind { Setup, Picture, Animation };

// How many recent setup files are kept.
inline constexpr int RecentFileLimit = 10;

// The recent setup files, the most recent first.
QStringList RecentSetupFiles();
// Puts Path (made absolute) first among the recent files.
void AddRecentSetupFile(const QString& path);

// Recent, with Path first: no name twice, at most RecentFileLimit names.
QStringList WithRecentFile(QStringList recent, const QString& path);

// Where a dialog of Kind starts: FileName in the folder last used, or
// FileName alone (the working folder) before the first use.
QString DialogStartPath(FileDialogKind kind, const QString& fileName);
// Remembers the folder of the file a dialog of Kind was answered with.
void RememberDialogFolder(FileDialogKind kind, const QString& chosenFile);
