#pragma once

#include <QStringList>

class QLabel;
class QLineEdit;

// Marks a field with a warning icon inside its right edge; the icon's
// tooltip holds the warnings, one to a line. Without warnings the mark goes.
// The field keeps its place and size; its text only makes room for the icon.
void SetWarningMark(QLineEdit& field, const QStringList& warnings);

// The field's warning icon while it is shown, or null.
QLabel* WarningMarkOf(const QLineEdit& field);
