// What the menu bar and the picture's context menu hold, as the desktop's
// view window has them; the entries name commands of page-commands.js.

const Speeds = [
    {command: "speed-0", text: "AnimationSpeedMenu|As fast as possible"},
    ...[25, 10, 5].map(speed => ({command: `speed-${speed}`, text: "AnimationSpeedMenu|%1 frames a second", args: [speed]})),
];

const SpeedMenu = {text: "AnimationSpeedMenu|Animation speed", items: Speeds};

export const MenuBarMenus = [
    {text: "ViewWindow|File", items: [
        {command: "new", text: "SetupCommands|New"},
        {command: "open", text: "SetupCommands|Open…"},
        "-",
        {command: "save", text: "SetupCommands|Save"},
        {command: "saveAs", text: "SetupCommands|Save As…"},
        "-",
        {command: "savePicture", text: "ViewWindow|Save picture…"},
        {command: "print", text: "ViewHandout|Print…"},
        "-",
        {command: "shareLink", text: "Web|Share link…"},
        {command: "install", text: "Web|Install Helicoid…"},
    ]},
    {text: "ViewWindow|Edit", items: [
        {command: "undo", text: "SetupCommands|Undo"},
        {command: "redo", text: "SetupCommands|Redo"},
        "-",
        {command: "copyPicture", text: "ViewExport|Copy picture"},
    ]},
    {text: "ViewWindow|View", items: [
        {command: "redraw", text: "ViewExploration|Redraw"},
        {command: "resetView", text: "ViewExploration|Reset view"},
        {command: "togglePanel", text: "ViewExploration|Show control panel"},
        "-",
        {text: "DrawingMenu|Projection", items: [
            {command: "projection-central", text: "DrawingMenu|Central"},
            {command: "projection-parallel", text: "DrawingMenu|Parallel (axonometry)"},
            {command: "projection-monge", text: "DrawingMenu|Monge (front view and plan)"},
        ]},
        {text: "DrawingMenu|Style", items: [
            {command: "style-shaded", text: "DrawingMenu|Shaded"},
            {command: "style-shaded-lines", text: "DrawingMenu|Shaded with lines"},
            {command: "style-lines", text: "DrawingMenu|Lines"},
        ]},
        {command: "lineEvery", text: "DrawingMenu|Line every…"},
        {text: "NotationMenu|Axis", items: [
            {command: "axis-strip", text: "NotationMenu|Strip"},
            {command: "axis-line", text: "NotationMenu|Dash-dot line"},
            {command: "axis-none", text: "NotationMenu|None"},
        ]},
        {command: "sideView", text: "NotationMenu|Side view (Monge sheet)"},
        {command: "markedPoints", text: "NotationMenu|Marked points…"},
        {command: "meshSteps", text: "PictureViewCommands|Mesh steps…"},
        {command: "pictureSize", text: "Web|Picture size…"},
        {command: "fitPicture", text: "PictureViewCommands|Fit picture to window"},
        {command: "fullScreen", text: "PictureViewCommands|Full screen"},
        "-",
        SpeedMenu,
        {text: "LanguageMenu|Language", items: [
            {command: "language-cs", text: "LanguageMenu|Čeština"},
            {command: "language-en", text: "LanguageMenu|English"},
        ]},
    ]},
    {text: "ViewWindow|Help", items: [
        {command: "about", text: "ViewMenus|About Helicoid"},
    ]},
];

export const PictureMenu = [
    {command: "redraw", text: "ViewExploration|Redraw"},
    {command: "resetView", text: "ViewExploration|Reset view"},
    {command: "togglePanel", text: "ViewExploration|Show control panel"},
    "-",
    {command: "savePicture", text: "ViewWindow|Save picture…"},
    {command: "copyPicture", text: "ViewExport|Copy picture"},
    {command: "print", text: "ViewHandout|Print…"},
    "-",
    SpeedMenu,
];

// Every command the menus name, for a check that each is there.
export function commandsOf(items = MenuBarMenus) {
    return items.flatMap(item => item === "-" ? [] : item.items !== undefined ? commandsOf(item.items) : [item.command]);
}
