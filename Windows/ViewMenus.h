#pragma once

class AnimationSpeedMenu;
class DrawingMenu;
class NotationMenu;
class PictureViewCommands;
class SetupCommands;
class ViewExploration;
class ViewExport;
class ViewHandout;
class ViewWindow;

// The commands the view window's menus offer, each owned by the window.
struct ViewCommands {
    SetupCommands& Setups;
    ViewExploration& Exploration;
    ViewExport& Export;
    ViewHandout& Handout;
    DrawingMenu& Drawing;
    NotationMenu& Notation;
    PictureViewCommands& Sizing;
    AnimationSpeedMenu& Speed;
};

// Fills the view window's menu bar with the commands:
//   File: New, Open…, Open Recent, Save, Save As…, Save picture…, Save
//         animation…, Export handout…, Print…, Print preview…, Exit
//   Edit: Undo, Redo, Copy picture
//   View: Redraw, Reset view, Show control panel, Projection, Style, Line
//         every…, Axis, Side view, Marked points…, Mesh steps…, Fit picture
//         to window, Full screen (F11), Animation speed, Language
//   Help: Formula syntax (F1), About
// The picture's context menu keeps its own entries.
void FillViewMenus(ViewWindow& view, const ViewCommands& commands);
