/*
 * Fills the view window's File, Edit, View and Help menus with actions that other objects already
 * made; it creates only the Help entries and a language menu itself. FillViewMenus takes the
 * actions from the ViewCommands bundle, so those objects must exist before it is called, and it
 * adds them in a fixed order with separators between groups. An action added here can also stay on
 * the picture's context menu, since Qt lets one action sit in several widgets.
 */
#include "ViewMenus.h"

#include "AboutBox.h"
#include "AnimationSpeedMenu.h"
#include "DrawingMenu.h"
#include "FormulaSyntaxDialog.h"
#include "LanguageMenu.h"
#include "NotationMenu.h"
#include "PictureViewCommands.h"
#include "SetupCommands.h"
#include "ViewExploration.h"
#include "ViewExport.h"
#include "ViewHandout.h"
#include "ViewWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// The Help menu's two entries; the syntax stays open beside the panel, so
// one dialog is made at the first request and shown again after.
void FillHelpMenu(ViewWindow& view)
{
    QAction* syntax =
        view.HelpMenu().addAction(QCoreApplication::translate("ViewMenus", "&Formula syntax"));
    syntax->setObjectName(QStringLiteral("FormulaSyntaxAction"));
    syntax->setShortcut(QKeySequence::HelpContents);
    syntax->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well, so the HelpContents shortcut works while the window is active,
    // with the menu closed.
    view.addAction(syntax);
    QObject::connect(syntax, &QAction::triggered, &view, [&view] {
        // The dialog is looked up among the view's children, so after the first request the same
        // one, owned by the view, is shown and brought to the front again.
        auto* dialog = view.findChild<FormulaSyntaxDialog*>();
        if (dialog == nullptr)
            dialog = new FormulaSyntaxDialog(&view);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
    QAction* about =
        view.HelpMenu().addAction(QCoreApplication::translate("ViewMenus", "&About Helicoid"));
    about->setObjectName(QStringLiteral("AboutAction"));
    // The About box gets the view as its parent.
    QObject::connect(about, &QAction::triggered, &view, [&view] { AboutBox::Show(&view); });
}

}  // namespace

void FillViewMenus(ViewWindow& view, const ViewCommands& commands)
{
    const SetupCommands& setups = commands.Setups;
    QMenu& file = view.FileMenu();
    // The Recent menu follows New and Open, before the Save group.
    file.addActions({setups.NewAction, setups.OpenAction});
    file.addMenu(setups.RecentMenu);
    file.addSeparator();
    file.addActions({setups.SaveAction, setups.SaveAsAction});
    file.addSeparator();
    file.addActions({&view.SavePictureAction(), commands.Export.SaveAnimationAction});
    file.addSeparator();
    file.addActions({commands.Handout.ExportHandoutAction, commands.Handout.PrintAction,
                     commands.Handout.PrintPreviewAction});
    file.addSeparator();
    file.addAction(setups.ExitAction);

    QMenu& edit = view.EditMenu();
    edit.addActions({setups.UndoAction, setups.RedoAction});
    edit.addSeparator();
    // The same Copy action whose Ctrl+C shortcut ViewExport gave to the window.
    edit.addAction(commands.Export.CopyPictureAction);

    const ViewExploration& exploration = commands.Exploration;
    QMenu& viewMenu = view.ViewMenu();
    viewMenu.addActions({exploration.RedrawAction, exploration.ResetViewAction,
                         exploration.ShowControlPanelAction});
    viewMenu.addSeparator();
    viewMenu.addMenu(commands.Drawing.ProjectionMenu);
    viewMenu.addMenu(commands.Drawing.StyleMenu);
    viewMenu.addAction(commands.Drawing.LineEveryAction);
    viewMenu.addMenu(commands.Notation.AxisMenu);
    viewMenu.addActions({commands.Notation.SideViewAction, commands.Notation.PointsAction});
    // Mesh steps, fit to window and full screen join the same group as the notation actions, with
    // no separator between them.
    viewMenu.addActions({commands.Sizing.MeshStepsAction, commands.Sizing.FitToWindowAction,
                         commands.Sizing.FullScreenAction});
    viewMenu.addSeparator();
    viewMenu.addMenu(commands.Speed.Menu);
    // The LanguageMenu is made here with the view passed to it, and only its Menu is added to the
    // View menu.
    viewMenu.addMenu((new LanguageMenu(view))->Menu);
    // The Help entries are filled last, after all other menus.
    FillHelpMenu(view);
}
