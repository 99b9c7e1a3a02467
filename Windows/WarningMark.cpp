#include "WarningMark.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace {

const QString MarkName = QStringLiteral("WarningMark");

// The icon's side in a field of a formula's width; a narrow number field
// gets a smaller one in its top right corner, so its few digits stay in view.
constexpr int MaxSide = 12;
constexpr int CornerSide = 8;
constexpr int NarrowWidth = 60;

QLabel* MarkLabel(const QLineEdit& field)
{
    return field.findChild<QLabel*>(MarkName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void SetWarningMark(QLineEdit& field, const QStringList& warnings)
{
    QLabel* mark = MarkLabel(field);
    if (warnings.isEmpty()) {
        if (mark != nullptr) {
            mark->hide();
            field.setTextMargins(0, 0, 0, 0);
        }
        return;
    }
    const bool narrow = field.width() < NarrowWidth;
    const int side = narrow ? CornerSide : std::clamp(field.height() - 6, 6, MaxSide);
    if (mark == nullptr) {
        mark = new QLabel(&field);
        mark->setObjectName(MarkName);
        mark->setCursor(Qt::ArrowCursor);
    }
    mark->setPixmap(field.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    if (narrow) {
        mark->setGeometry(field.width() - side - 1, 1, side, side);
        field.setTextMargins(0, 0, 2, 0);
    } else {
        mark->setGeometry(field.width() - side - 3, (field.height() - side) / 2, side, side);
        field.setTextMargins(0, 0, side + 2, 0);
    }
    mark->setToolTip(warnings.join(QLatin1Char('\n')));
    mark->show();
}

QLabel* WarningMarkOf(const QLineEdit& field)
{
    QLabel* mark = MarkLabel(field);
    return mark != nullptr && !mark->isHidden() ? mark : nullptr;
}
