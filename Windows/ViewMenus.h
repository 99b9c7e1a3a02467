#pragma once

class SetupCommands;
class ViewExploration;
class ViewWindow;

// Fills the view window's menu bar with the commands that exist by now:
//   File: New, Open…, Open Recent, Save, Save As…, Save picture…, Save
//         animation…, Exit
//   Edit: Undo, Redo, Copy picture
//   View: Redraw, Reset view, Show control panel, Mesh steps…, Fit picture
//         to window, Full screen (F11), Animation speed
//   Help: Formula syntax (F1), About
// The picture's context menu keeps its own entries.
void FillViewMenus(ViewWindow& view, SetupCommands& setups, ViewExploration& exploration);
