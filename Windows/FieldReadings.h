#pragma once

#include "PanelField.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class Workbench;

// Says, as the user types, how the panel's formula and numeric fields are
// read. A field read otherwise than it may seem gets a warning icon
// (WarningMark.h); below the formulas, in the panel's free space, the field
// last typed in or entered shows its reading ("Read as: sin(r^2)") and its
// warnings. Fields are read again a short pause after the last keystroke.
// Nothing here changes a field or what a pass computes, and the panel's
// controls keep their places.
class FieldReadings : public QObject {
    Q_OBJECT

public:
    // Reads the setup's texts of the panel's fields; EditOf gives the line
    // edit of each field, which gets the warning mark.
    FieldReadings(QWidget& panel, const Workbench& workbench,
                  const std::function<QLineEdit*(PanelField)>& editOf);

    // How long typing must pause before the fields are read again.
    static constexpr int PauseMilliseconds = 250;

    // Reads the fields typed in since the last reading now, without the pause.
    void Refresh();

    QLabel* ReadingLine = nullptr;  // the reading of the field shown
    QLabel* WarningIcon = nullptr;
    QLabel* WarningLines = nullptr;  // its warnings, one to a line

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        PanelField Which;
        QLineEdit* Edit;
        QString Name;
        bool Formula;
    };

    void AddFields(const std::function<QLineEdit*(PanelField)>& editOf);
    void CreateLabels(QWidget& panel);
    void Typed(std::size_t field);
    void Read(std::size_t field);
    void Show(std::size_t field);

    const Workbench& workbench_;
    std::vector<Field> fields_;
    std::vector<QString> readings_;
    std::vector<QStringList> warnings_;
    std::vector<bool> pending_;
    std::size_t shown_ = 0;
    QTimer pause_;
};
